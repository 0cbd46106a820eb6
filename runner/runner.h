// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runner/answermarker.h"
#include "runner/questionasker.h"
#include "runner/runcontrol.h"

// The runner's three parts, made for one main window and linked to one
// another: the run control starts with the first question and stops through
// the marker's cancel and the clearing of the display; the end of the test
// stops the run; the marker's advance asks the next slot. The menu command,
// the timers and the Click of OK are connected by the composition root.
class Runner {
public:
    Runner(Store& store, MainWindow& window, RandomSource& random, Prompts& prompts,
           const QDir& workFolder);

    QuestionAsker& asker() { return asker_; }
    AnswerMarker& marker() { return marker_; }
    RunControl& control() { return control_; }

private:
    QuestionAsker asker_;
    AnswerMarker marker_;
    RunControl control_;
};
