// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The Save As dialog: the heading of the test to save. It keeps the last
// heading typed from one showing to the next; its OK and Cancel are handled
// by the saving commands, through the signals of its buttons.
class SaveAsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SaveAsDialog(QWidget* parent = nullptr);

    // Shows the dialog, modal or not, without waiting for it: the command
    // that shows it ends at once. Already on screen, it is brought to the
    // front as it stands.
    void showAs(bool modal);

    // The heading typed.
    QString heading() const;
    // Puts a heading in the box, all of it selected, so that typing
    // replaces it.
    void suggestHeading(const QString& heading);

    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

public slots:
    // Escape and the window system's close work as Cancel.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* headingCaption_ = nullptr;
    QLineEdit* headingBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
