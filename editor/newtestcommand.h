#pragma once

class Form1;
class Form2;
class Prompts;
class Store;

// File > New Test: empties the test so that a new one can be written, leaves
// it unnamed, and puts the main window, the editor and the status bar back to
// the state of an empty test. A run under way goes on: none of its counters,
// its clock or its caption is touched. Refused while labels are being
// placed, since the placement would store its labels into the new test.
class NewTestCommand {
public:
    NewTestCommand(Store& store, Form1& form1, Form2& form2, Prompts& prompts);

    void run();

private:
    Store& store_;
    Form1& form1_;
    Form2& form2_;
    Prompts& prompts_;
};
