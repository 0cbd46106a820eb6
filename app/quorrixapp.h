// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/recenttests.h"
#include "model/randomsource.h"
#include "model/run.h"
#include "model/store.h"

#include <QDir>

#include <memory>
#include <string>

class ExchangeCommands;
class HelpWindow;
class LabelPlacer;
class LoadTestDialog;
class MainWindow;
class NewTestCommand;
class PaperPrompts;
class PrintCommands;
class Prompts;
class QuestionEditor;
class RecoveryKeeper;
class ResultsDatabase;
class ResultsWindow;
class RunRecorder;
class TerminationSignals;
class QWidget;
class Runner;
class SaveAsDialog;
class SaveCommands;

// The composition root.
//
// Ownership: QuorrixApp owns the one Store, the Run beside it, the random
// generator (seeded at start-up) and every window; the prompts and the working folder are handed
// in, so that tests can answer the message boxes and keep their files in a temporary folder. The
// main window is built first and destroyed last.
//
// Event flow: every change starts at a menu command, a click, a key, a mouse
// event on the test display or a timer tick, runs to its end against the
// store, and says what happened. The main window says which command was
// chosen; every command that changes the test is connected through
// changing(), which refreshes the status bar once it is done, so that no
// command has to remember to. Within the editor, Previous and Next say that
// the store changed; the runner says what happened to the run (started, a
// question shown, an answer marked, the clock, stopped), and the main window
// shows it, status bar included. A test loaded, named or emptied changes
// the caption, and for a loaded test the editor. The windows never call one
// another; wire() connects them, once. The OK label's click goes first to
// label placement, then to marking.
//
// Label placement: the LabelPlacer owns the labels' places while they are
// placed, and knows where each line was last drawn, a run's among them (the
// runner's questionShown is passed on to it); the display only draws what it
// is given. The placer says when placement starts and finishes, and the root
// hides the editor and shows it again; it asks for the editor's question to
// be stored just before the labels are. The display passes the keys of
// keyboard placement on to the placer. While labels are being placed the
// root alone refuses Run Test (never Stop Test), New Test, Open Test, a
// test chosen in an open Load Test, Insert Question and Delete Question, all
// with one message.
//
// Recovery: the keeper copies the test to the user's state folder a moment
// after each change, and when the program ends by Exit, its close box, the
// end of the session or SIGTERM/SIGHUP, storing the editor's shown question
// first; a load, a save or New Test is what a copy is compared with. Copies
// left by programs that ended are offered on the main window's bar.
//
// Results: the recorder writes every run to the record of results in the
// user's data folder when the runner says it stopped, before the score is
// shown; a record that cannot be used is told once on the status bar, a
// damaged one on the bar across the top. The Results window reads the same
// record, and its "Practise these" goes to the saving commands.
// Import and export: File > Import... puts the file's questions in the store
// as a new, unnamed test, as New Test and typing them would; File >
// Export... writes the store, the editor's question stored first as a save
// stores it. Both are refused while labels are placed, an import during a
// run too.
//
// Recent Tests: every load and save puts the test first in the list kept in
// the user's settings. A test of the list in another folder is opened as
// one given at start, moving the process, and so every holder of the
// working folder ("."), with it.
class QuorrixApp {
public:
    // The dialogs of printing are the program's own unless paperPrompts
    // names others, as tests do.
    QuorrixApp(Prompts& prompts, const QDir& workFolder, PaperPrompts* paperPrompts = nullptr);
    ~QuorrixApp();

    // Shows the main window maximised (filling the screen itself where no
    // window manager would maximise it); it becomes active, which fits it.
    void show();

    // Opens a test given from outside, on the command line or by a file
    // manager, as Open Test would: file is the path's bytes as given,
    // absolute or relative to the working folder, and must lie in it. A file
    // that cannot be loaded is told in a message box over the main window,
    // leaves the test as it was and returns false.
    bool openFromOutside(const QByteArray& file);

    // Imports a file given on the command line, as File > Import... would;
    // reverse asks a vocabulary the other way round.
    bool importFromOutside(const QString& file, bool reverse);

    Store& store() { return store_; }
    Run& run() { return run_; }
    MainWindow& mainWindow() { return *mainWindow_; }
    QuestionEditor& editor() { return *editor_; }
    // Save As, Load Test and Help are made when first opened, so that their
    // boxes, list, guide and logo cost nothing before the first window is
    // shown.
    SaveAsDialog& saveAsDialog();
    LoadTestDialog& loadTestDialog();
    HelpWindow& helpWindow();
    LabelPlacer& labelPlacer() { return *labelPlacer_; }
    RecoveryKeeper& recovery() { return *recovery_; }
    PrintCommands& printing() { return *printing_; }
    // Made when first opened, as the dialogs are.
    ResultsWindow& resultsWindow();
    ResultsDatabase& resultsDatabase() { return *results_; }
    ExchangeCommands& exchange() { return *exchange_; }

private:
    void wire();
    // A command that may change the test: the status bar follows once it
    // has run.
    template <class Command> auto changing(Command command) {
        return [this, command] {
            command();
            refreshStatus();
            testChanged();
        };
    }
    void refreshStatus();
    void testChanged();
    // The next copy left by a program that ended, on the main window's bar.
    void offerUnsaved();
    void openUnsaved();
    void tellDamaged();
    // While labels are being placed, a command that would take the display
    // or the question being placed (Run Test, New Test, Open Test, a test
    // chosen in Load Test) is refused, told over the owner: true then.
    bool refusedWhilePlacing(QWidget* owner);
    void testLoaded(const QString& heading);
    // An imported test is a new one: unnamed, the editor at its first
    // question, and kept by recovery as any unsaved change.
    void testImported();
    // The working folder's path in bytes, made absolute.
    std::string absoluteWorkFolder() const;
    // The test in the store, loaded or saved under its heading, becomes the
    // newest of the Recent Tests; the submenu follows.
    void noteRecent();
    void showRecent();
    // A test of the list, opened as one given on the command line: in
    // another folder, the program moves there when it works in the
    // process's own folder. A test gone is taken off the list, told.
    void openRecent(int index);
    // Options > Student Name...: the name kept in the settings, changed
    // in an input box; Cancel keeps it.
    void chooseStudentName();
    void tellResultsDamaged(const QString& name);

    Prompts& prompts_;
    QDir workFolder_;
    Store store_;
    Run run_;
    RandomSource random_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<QuestionEditor> editor_; // created hidden at start-up
    std::unique_ptr<LabelPlacer> labelPlacer_;
    std::unique_ptr<NewTestCommand> newTest_;
    Runner* runner_ = nullptr; // a child of the main window, where its timers are found
    std::unique_ptr<SaveAsDialog> saveAsDialog_; // made on first use
    std::unique_ptr<SaveCommands> saving_;
    std::unique_ptr<LoadTestDialog> loadTestDialog_; // made on first use
    std::unique_ptr<HelpWindow> helpWindow_;         // made on first use
    std::unique_ptr<RecoveryKeeper> recovery_;
    std::unique_ptr<PaperPrompts> ownPaperPrompts_; // unless others are handed in
    std::unique_ptr<PrintCommands> printing_;
    std::unique_ptr<ExchangeCommands> exchange_;
    std::unique_ptr<TerminationSignals> terminationSignals_;
    RecentTests recent_;
    std::unique_ptr<ResultsDatabase> results_; // opened on first use
    std::unique_ptr<RunRecorder> recorder_;
    std::unique_ptr<ResultsWindow> resultsWindow_; // made on first use
};
