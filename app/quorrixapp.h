// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/randomsource.h"
#include "model/run.h"
#include "model/store.h"

#include <QDir>

#include <memory>

class HelpWindow;
class LabelPlacer;
class LoadTestDialog;
class MainWindow;
class NewTestCommand;
class Prompts;
class QuestionEditor;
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
// be stored just before the labels are. While labels are being placed the
// root alone refuses Run Test (never Stop Test), New Test, Open Test and a
// test chosen in an open Load Test, all with one message.
class QuorrixApp {
public:
    QuorrixApp(Prompts& prompts, const QDir& workFolder);
    ~QuorrixApp();

    // Shows the main window maximised (filling the screen itself where no
    // window manager would maximise it); it becomes active, which fits it.
    void show();

    // Opens a test given from outside, on the command line or by a file
    // manager, as Open Test would: file is absolute or relative to the
    // working folder, and must lie in it. A file that cannot be loaded is
    // told in a message box over the main window and leaves the test as it
    // was.
    void openFromOutside(const QString& file);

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

private:
    void wire();
    // A command that may change the test: the status bar follows once it
    // has run.
    template <class Command> auto changing(Command command) {
        return [this, command] {
            command();
            refreshStatus();
        };
    }
    void refreshStatus();
    // While labels are being placed, a command that would take the display
    // or the question being placed (Run Test, New Test, Open Test, a test
    // chosen in Load Test) is refused, told over the owner: true then.
    bool refusedWhilePlacing(QWidget* owner);
    void testLoaded(const QString& heading);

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
};
