#pragma once

#include "runner/answermarker.h"
#include "runner/questiondisplay.h"
#include "runner/runcontrol.h"

// The runner's three parts, made for one main window and linked to one
// another: the run control starts with ShowQuest and stops through the
// marker's cancel and ClSc; ShowQuest's end of the test stops the run; the
// marker's advance asks ShowQuest for the next slot. The menu item, the
// timers and the Click of OK are connected by the composition root.
class Runner {
public:
    Runner(Store& store, Form1& form, RandomSource& random, Prompts& prompts,
           const QDir& workFolder);

    AnswerMarker& marker() { return marker_; }
    RunControl& control() { return control_; }

private:
    QuestionDisplay display_;
    AnswerMarker marker_;
    RunControl control_;
};
