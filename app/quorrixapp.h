#pragma once

#include "model/randomsource.h"
#include "model/store.h"

#include <QDir>

#include <memory>

class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class LabelPlacer;
class NewTestCommand;
class Prompts;
class Runner;
class SaveCommands;

// The composition root.
//
// Ownership: QuorrixApp owns the one Store, the random generator and every
// window; the prompts and the working folder are handed in, so that tests
// can answer the message boxes and keep their files in a temporary folder.
// The main window is built first and destroyed last.
//
// Event flow: every change starts at a menu command, a click, a key, a mouse
// event on the main window or a timer tick, runs to its end against the
// store, and refreshes the status bar where the counters changed. The OK
// label's click goes first to label placement, then to marking.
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
    Form1& form1() { return *form1_; }
    Form2& form2() { return *form2_; }
    Form3& form3() { return *form3_; }
    // Load Test and Help are made when first opened, so that their list,
    // guide and logo cost nothing before the first window is shown.
    Form4& form4();
    Form5& form5();
    Runner& runner() { return *runner_; }
    SaveCommands& saving() { return *saving_; }
    LabelPlacer& labelPlacer() { return *labelPlacer_; }

private:
    void wire();

    Prompts& prompts_;
    QDir workFolder_;
    Store store_;
    RandomSource random_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form2> form2_; // the editor, created hidden at start-up
    std::unique_ptr<NewTestCommand> newTest_;
    std::unique_ptr<LabelPlacer> labelPlacer_;
    std::unique_ptr<Runner> runner_;
    std::unique_ptr<Form3> form3_; // Save As
    std::unique_ptr<SaveCommands> saving_;
    std::unique_ptr<Form4> form4_; // Load Test, made on first use
    std::unique_ptr<Form5> form5_; // Help, made on first use
};
