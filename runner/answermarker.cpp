// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/answermarker.h"

#include "mainwin/testdisplay.h"
#include "model/kinds.h"
#include "model/run.h"

#include <string>
#include <vector>

// Takes an answer from the display to the run and the verdict back again. mark() picks the path by
// question type; in each path the run does the judging and the counting, and the display is told
// the verdict together with the right answer. The display is held by reference and must outlive
// this object.
AnswerMarker::AnswerMarker(TestDisplay& display) : display_(display) {}

bool AnswerMarker::mark(const QuestRec& quest, Run& run) {
    if (quest.QType == kinds::Direct)
        return markDirect(quest, run);
    if (quest.QType == kinds::Multiple)
        return markChoice(quest, run);
    // Any type other than Direct and Multiple ends up here, so the caller must pass only questions
    // that can be asked.
    return markLabels(quest, run);
}

bool AnswerMarker::markDirect(const QuestRec& quest, Run& run) {
    const bool right = run.markDirect(quest, display_.typedAnswer().toStdString());
    // Only the first entry of Answers is shown as the right answer, while the run is given the
    // whole question to judge by.
    display_.markDirect(right, QString::fromStdString(quest.Answers[0]));
    return right;
}

bool AnswerMarker::markChoice(const QuestRec& quest, Run& run) {
    const QString rightAnswer = QString::fromStdString(quest.RightAnswer);
    const int chosen = display_.chosenChoice();
    const bool right = run.markChoice(quest, display_.choice(chosen).toStdString());
    // The choices were shown in a mixed order, so the button with the right answer is found by its
    // text.
    display_.markChoice(chosen, right, display_.buttonOffering(rightAnswer), rightAnswer);
    return right;
}

bool AnswerMarker::markLabels(const QuestRec& quest, Run& run) {
    const int count = quest.labelCount();
    std::vector<std::string> typed;
    typed.reserve(count);
    for (int k = 0; k < count; ++k)
        typed.push_back(display_.labelAnswer(k).toStdString());
    // All boxes are read before any is marked, and the run returns one verdict per label in the
    // same order.
    const std::vector<bool> verdicts = run.markLabels(quest, typed);
    bool allRight = true;
    for (int k = 0; k < count; ++k) {
        display_.markLabel(k, verdicts[k], QString::fromStdString(quest.Labels[k].LabelText));
        // One wrong label is enough for false: right, wrong, right gives false.
        allRight = allRight && verdicts[k];
    }
    display_.tellLabelMarks();
    return allRight;
}
