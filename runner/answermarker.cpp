// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/answermarker.h"

#include "mainwin/mainwindow.h"
#include "mainwin/testdisplay.h"
#include "model/kinds.h"
#include "model/store.h"
#include "runner/questionasker.h"

#include <QTimer>

namespace {
// Typed answers are right whatever their letter case; no blanks are trimmed.
bool sameAnswer(const QString& typed, const QString& expected) {
    return typed.toLower() == expected.toLower();
}
} // namespace

AnswerMarker::AnswerMarker(Store& store, MainWindow& window, QuestionAsker& asker, QObject* parent)
    : QObject(parent), store_(store), window_(window), asker_(asker) {}

void AnswerMarker::markAnswer() {
    if (!store_.Running || answerTaken_)
        return;
    answerTaken_ = true;
    if (store_.AskPos >= 0 && store_.AskPos < Store::MaxQuests) {
        const QuestRec& q = store_.Quests[store_.AskPos];
        if (q.QType == kinds::Direct)
            markDirect(q);
        else if (q.QType == kinds::Multiple)
            markMultiple(q);
        else if (q.QType == kinds::Labelling)
            markLabels(q);
    }
    emit storeChanged();
    advanceDue_ = true;
    window_.display().setAnswersLocked(true);
    window_.advanceTimer()->start();
}

void AnswerMarker::markDirect(const QuestRec& quest) {
    ++store_.DoneCount;
    const QString expected = QString::fromStdString(quest.Answers[0]);
    const bool right = sameAnswer(window_.display().typedAnswer(), expected);
    if (right)
        ++store_.RightCount;
    else
        recordWrong();
    window_.display().markDirect(right, expected);
}

void AnswerMarker::markMultiple(const QuestRec& quest) {
    const TestDisplay& display = window_.display();
    const QString rightAnswer = QString::fromStdString(quest.RightAnswer);
    const int chosen = display.chosenChoice();
    ++store_.DoneCount;
    const bool right = display.choice(chosen) == rightAnswer;
    if (right)
        ++store_.RightCount;
    else
        recordWrong();
    window_.display().markChoice(chosen, right, display.buttonOffering(rightAnswer), rightAnswer);
}

void AnswerMarker::markLabels(const QuestRec& quest) {
    TestDisplay& display = window_.display();
    bool recorded = false;
    const int count = quest.labelCount();
    for (int k = 0; k < count; ++k) {
        const QString expected = QString::fromStdString(quest.Labels[k].LabelText);
        const bool right = sameAnswer(display.labelAnswer(k), expected);
        display.markLabel(k, right, expected);
        if (right) {
            ++store_.RightCount;
        } else if (!recorded) {
            recordWrong();
            recorded = true;
        }
        ++store_.DoneCount;
    }
}

void AnswerMarker::recordWrong() {
    // Each slot is marked at most once in a run, so the list cannot overflow;
    // the check keeps it so whatever the store holds.
    if (store_.WrongCount < 0 || store_.WrongCount >= Store::MaxQuests)
        return;
    store_.WrongList[store_.WrongCount] = store_.AskPos;
    ++store_.WrongCount;
}

void AnswerMarker::advance() {
    answerTaken_ = false;
    TestDisplay& display = window_.display();
    display.setAnswersLocked(false);
    display.clearMarks();
    // OK stays shown through the advance.
    display.clearQuestion();
    if (advanceDue_) {
        advanceDue_ = false;
        ++store_.AskPos;
        asker_.showQuestion();
    }
    window_.advanceTimer()->stop();
}

void AnswerMarker::cancelPendingAdvance() {
    window_.advanceTimer()->stop();
    advanceDue_ = false;
    answerTaken_ = false;
    window_.display().setAnswersLocked(false);
    window_.display().clearMarks();
}
