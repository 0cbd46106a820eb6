// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QObject>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class Prompts;
class SaveAsDialog;
class QWidget;
class Run;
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
    // The Save As dialog is asked of makeDialog when a command first needs
    // it, so that it costs nothing before then; it is called once.
    // The wrongly answered questions are the last run's; every save starts
    // their list afresh.
    SaveCommands(Store& store, Run& run, std::function<SaveAsDialog&()> makeDialog,
                 Prompts& prompts, const QDir& workFolder, QWidget* mainWindow);

    void saveTest();
    void saveTestAs();
    void saveWrong();           // Save Incorrect Questions
    void autosaveWrongChosen(); // the option Autosave incorrect questions
    // The Save As dialog, made and connected on first use.
    SaveAsDialog& dialog();
    void dialogOk();
    void dialogCancel();
    // The last step of the stop of a run.
    void saveOffer();
    // Save As for a test of the questions of those slots, in that order, as
    // for the wrongly answered ones: the questions to practise that the
    // Results window chose. Any other save forgets them.
    void savePractice(const std::vector<std::int16_t>& picked);

    // Why a heading typed cannot name a test file in the working folder;
    // empty when it can. The empty heading names the file ".tst".
    static QString headingFault(const QString& heading);

signals:
    // The test was saved whole under that heading, as shown: the caption
    // follows.
    void testNamed(const QString& heading);
    // A file was written whole: the user is told so.
    void saved(const QString& fileName);
    // A save started the list of wrong answers afresh: the autosave option
    // shows no check mark.
    void autosaveWrongOff();

private:
    // Writes the test under the name (its file's without ".tst", as the
    // system keeps it); on failure tells the user that nothing was saved and
    // returns false.
    bool write(const std::string& name, WriteMode mode, std::span<const std::int16_t> picked);
    // Refuses a heading typed in the Save As dialog for the mode, with a
    // message that says why: true then.
    bool refused(const QString& heading, WriteMode mode);
    void afterSave();
    // Shows Save As for the wrongly answered questions, with a heading of
    // their own after the test's where none other was typed.
    void showWrongAs();
    // The window a failed save is told over: the Save As dialog while it is
    // open, else the main window.
    QWidget* owner() const;

    Store& store_;
    Run& run_;
    std::function<SaveAsDialog&()> makeDialog_;
    SaveAsDialog* dialog_ = nullptr;
    Prompts& prompts_;
    QDir workFolder_;
    QWidget* mainWindow_;
    // The slots of "Practise these", while its Save As is open.
    std::vector<std::int16_t> practice_;
    bool practising_ = false;
};
