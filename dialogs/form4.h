#pragma once

#include "dialogs/testloader.h"

#include <QDir>
#include <QWidget>

class Form1;
class Form2;
class Prompts;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class Store;

// The Load Test dialog: the tests of the working folder, listed by heading.
// Choosing one loads it, names the test after it, and sets the editor up for
// the question it was saved at.
class Form4 : public QWidget {
    Q_OBJECT
public:
    Form4(Store& store, Form1& form1, Form2& form2, Prompts& prompts, const QDir& workFolder,
          QWidget* parent = nullptr);

    // Open Test: lists the working folder's tests afresh and shows the
    // dialog modeless.
    void opentestClick();

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Cancel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void okClick();
    void load(const QString& heading);
    bool refusedDuringPlacement(QWidget* owner);

    Store& store_;
    Form1& form1_;
    Prompts& prompts_;
    QDir workFolder_;
    TestLoader loader_;
};
