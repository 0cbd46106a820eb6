#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The Save As dialog: the heading of the test to save. It keeps the last
// heading typed from one showing to the next; its OK and Cancel are handled
// by the saving commands.
class Form3 : public QDialog {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);

    // Shows the dialog, modal or not, without waiting for it: the command
    // that shows it ends at once. Already on screen, it is brought to the
    // front as it stands.
    void showAs(bool modal);

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Cancel

public slots:
    // Escape and the window system's close work as Cancel.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};
