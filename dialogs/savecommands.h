#pragma once

#include <QDir>
#include <QObject>

class Form1;
class Form3;
class Prompts;
class QWidget;
class Store;
enum class WriteMode;

// Save Test, Save Test As, Save Incorrect Questions, the autosave option,
// the OK and Cancel of the Save As dialog, and the offer to save the wrongly
// answered questions at the end of a run. Two flags choose what the dialog's
// OK writes: SaveWrong (the option, also set by Save Incorrect Questions)
// and WrongAsked (Save Incorrect Questions not yet carried out).
class SaveCommands : public QObject {
    Q_OBJECT
public:
    SaveCommands(Store& store, Form1& form1, Form3& form3, Prompts& prompts,
                 const QDir& workFolder);

    void savetestClick();
    void saveasClick();
    void incsaveClick();
    void siqsClick();
    void form3Ok();
    void form3Cancel();
    // The last step of the stop of a run.
    void saveOffer();

    // Why a heading cannot name a test file in the working folder; empty
    // when it can. The empty heading names the file ".tst".
    static QString headingFault(const QString& heading);

private:
    // Writes the test under the heading; on failure tells the user that
    // nothing was saved and returns false.
    bool write(const QString& heading, WriteMode mode);
    void afterSave();
    // The window a failed save is told over: the Save As dialog while it is
    // open, else the main window.
    QWidget* owner() const;

    Store& store_;
    Form1& form1_;
    Form3& form3_;
    Prompts& prompts_;
    QDir workFolder_;
};
