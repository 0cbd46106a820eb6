#pragma once

#include <QDir>
#include <QString>

class Form1;
class Form2;
class Prompts;
class QWidget;
class Store;

// Loads a test of the working folder by its heading, as Open Test does: the
// store, the test's name, the status bar, the editor set up for the
// question the test was saved at, and the caption. A test that cannot be
// loaded changes nothing and is told in an "Error" message box.
class TestLoader {
public:
    TestLoader(Store& store, Form1& form1, Form2& form2, Prompts& prompts, const QDir& workFolder);

    // Reads "<heading>.tst" into the store and names the test after it;
    // false, after the message owned by owner, when it cannot be read.
    bool read(QWidget* owner, const QString& heading);
    // Shows the test just read: status bar, editor and caption.
    void showLoaded(const QString& heading);
    // Both in turn.
    bool load(QWidget* owner, const QString& heading);

    // The message of a test that could not be loaded from file, for reason.
    void tellNotLoaded(QWidget* owner, const QString& heading, const QString& file,
                       const QString& reason);

private:
    Store& store_;
    Form1& form1_;
    Form2& form2_;
    Prompts& prompts_;
    QDir workFolder_;
};
