// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/questionasker.h"

#include "mainwin/testdisplay.h"
#include "model/kinds.h"
#include "model/run.h"

QuestionAsker::QuestionAsker(TestDisplay& display, RandomSource& random)
    : display_(display), random_(random) {}

void QuestionAsker::show(const QuestRec& q, int number, int count) {
    if (q.QType == kinds::Direct) {
        display_.showDirect(QString::fromStdString(q.QText));
    } else if (q.QType == kinds::Multiple) {
        QStringList choices;
        for (const std::string& choice : Run::choicesOf(q, random_))
            choices << QString::fromStdString(choice);
        display_.showChoices(QString::fromStdString(q.QText), choices);
    } else {
        // A picture that cannot be loaded leaves the plain window: the lines
        // and boxes still show and the student can still answer them.
        display_.showPicture(QString::fromStdString(q.PicFile));
        const int count = q.labelCount();
        for (int k = 0; k < count; ++k)
            display_.showLabel(k, q.Labels[k]);
    }
    display_.showOk();
    display_.tellQuestion(number, count);
    display_.focusFirstAnswer();
}
