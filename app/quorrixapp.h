#pragma once

#include "model/randomsource.h"
#include "model/store.h"

#include <QDir>

#include <memory>

class Form1;
class Form2;
class LabelPlacer;
class NewTestCommand;
class Prompts;

// The composition root.
//
// Ownership: QuorrixApp owns the one Store, the random generator and every
// window; the prompts and the working folder are handed in, so that tests
// can answer the message boxes and keep their files in a temporary folder.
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

    Store& store() { return store_; }
    RandomSource& random() { return random_; }
    Form1& form1() { return *form1_; }
    Form2& form2() { return *form2_; }
    LabelPlacer& labelPlacer() { return *labelPlacer_; }

private:
    void wire();

    Prompts& prompts_;
    QDir workFolder_;
    Store store_;
    RandomSource random_;
    std::unique_ptr<Form1> form1_;
    // The editor and what works with it; declared after the main window, so
    // destroyed before it.
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<NewTestCommand> newTest_;
    std::unique_ptr<LabelPlacer> labelPlacer_;
};
