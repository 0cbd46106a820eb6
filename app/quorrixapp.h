// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/randomsource.h"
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
// Ownership: QuorrixApp owns the one Store, the random generator and every
// window; the prompts and the working folder are handed in, so that tests
// can answer the message boxes and keep their files in a temporary folder.
// The main window is built first and destroyed last.
//
// Event flow: every change starts at a menu command, a click, a key, a mouse
// event on the test display or a timer tick, runs to its end against the
// store, and says what happened: the store changed (the status bar is
// refreshed), a test was loaded, named or emptied (the caption, and the
// editor for a loaded test). The windows never call one another; wire()
// connects them, once. The OK label's click goes first to label placement,
// then to marking.
//
// Label placement: the LabelPlacer owns the labels' places while they are
// placed, and knows where each line was last drawn, a run's among them (the
// asker's questionShown is passed on to it); the display only draws what it
// is given. The placer says when placement starts and finishes, and the root
// hides the editor and shows it again; it asks for the editor's question to
// be stored just before the labels are. While labels are being placed the
// root alone refuses Run Test (never Stop Test), New Test, Open Test and a
// test chosen in an open Load Test, all with one message.
class QuorrixApp {
public:
    QuorrixApp(Prompts& prompts, const QDir& workFolder);
    ~QuorrixApp();

    // Shows the main window maximised; it becomes active, which fits it.
    void show();

    // Opens a test given from outside, on the command line or by a file
    // manager, as Open Test would: file is absolute or relative to the
    // working folder, and must lie in it. A file that cannot be loaded is
    // told in a message box over the main window and leaves the test as it
    // was.
    void openFromOutside(const QString& file);

    Store& store() { return store_; }
    RandomSource& random() { return random_; }
    MainWindow& mainWindow() { return *mainWindow_; }
    QuestionEditor& editor() { return *editor_; }
    // Save As, Load Test and Help are made when first opened, so that their
    // boxes, list, guide and logo cost nothing before the first window is
    // shown.
    SaveAsDialog& saveAsDialog();
    LoadTestDialog& loadTestDialog();
    HelpWindow& helpWindow();
    Runner& runner() { return *runner_; }
    SaveCommands& saving() { return *saving_; }
    LabelPlacer& labelPlacer() { return *labelPlacer_; }

private:
    void wire();
    void refreshStatus();
    // While labels are being placed, a command that would take the display
    // or the question being placed (Run Test, New Test, Open Test, a test
    // chosen in Load Test) is refused, told over the owner: true then.
    bool refusedWhilePlacing(QWidget* owner);
    void testLoaded(const QString& heading);

    Prompts& prompts_;
    QDir workFolder_;
    Store store_;
    RandomSource random_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<QuestionEditor> editor_; // created hidden at start-up
    std::unique_ptr<LabelPlacer> labelPlacer_;
    std::unique_ptr<NewTestCommand> newTest_;
    std::unique_ptr<Runner> runner_;
    std::unique_ptr<SaveAsDialog> saveAsDialog_; // made on first use
    std::unique_ptr<SaveCommands> saving_;
    std::unique_ptr<LoadTestDialog> loadTestDialog_; // made on first use
    std::unique_ptr<HelpWindow> helpWindow_;         // made on first use
};
