#include "runner/answermarker.h"

#include "mainwin/backcolour.h"
#include "mainwin/drawingarea.h"
#include "mainwin/form1.h"
#include "mainwin/lineshape.h"
#include "mainwin/twips.h"
#include "mainwin/updatestatus.h"
#include "model/kinds.h"
#include "model/store.h"
#include "runner/questiondisplay.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {
// Typed answers are right whatever their letter case; no blanks are trimmed.
bool sameAnswer(const QString& typed, const QString& expected) {
    return typed.toLower() == expected.toLower();
}
} // namespace

AnswerMarker::AnswerMarker(Store& store, Form1& form, QuestionDisplay& display, QObject* parent)
    : QObject(parent), store_(store), form_(form), display_(display) {}

void AnswerMarker::OKClick() {
    if (!store_.Running || store_.AnswerTaken)
        return;
    store_.AnswerTaken = true;
    if (store_.AskPos >= 0 && store_.AskPos < Store::MaxQuests) {
        const QuestRec& q = store_.Quests[store_.AskPos];
        if (q.QType == kinds::Direct)
            markDirect(q);
        else if (q.QType == kinds::Multiple)
            markMultiple(q);
        else if (q.QType == kinds::Labelling)
            markLabels(q);
    }
    UpdateStatus(store_, *form_.statusBar1());
    store_.AdvanceDue = true;
    form_.setAnswersLocked(true);
    form_.Timer1->start();
}

void AnswerMarker::markDirect(const QuestRec& quest) {
    twips::setTop(form_.Image3, 2760);
    twips::setLeft(form_.Image3, twips::left(form_.Text1) + twips::width(form_.Text1) + 300);
    ++store_.DoneCount;
    const QString expected = QString::fromStdString(quest.Answers[0]);
    const bool right = sameAnswer(form_.Text1->text(), expected);
    if (right) {
        ++store_.RightCount;
    } else {
        form_.Label2->setText(expected);
        // A label is announced by its name, which is its text unless one
        // is set: the answer itself, described as the right one.
        form_.Label2->setAccessibleDescription(QStringLiteral("Right answer"));
        form_.Label2->show();
        recordWrong();
    }
    announceMark(form_.Text1, right, expected);
    showMark(right, expected);
}

void AnswerMarker::markMultiple(const QuestRec& quest) {
    // Only the buttons shown for this question count: a hidden button keeps
    // the caption and the choice an earlier question left on it.
    const QString rightAnswer = QString::fromStdString(quest.RightAnswer);
    QRadioButton* chosen = nullptr;
    QRadioButton* rightButton = nullptr;
    for (QRadioButton* button : form_.Option1) {
        if (button->isHidden())
            continue;
        if (!chosen && button->isChecked())
            chosen = button;
        if (QuestionDisplay::choiceOf(button) == rightAnswer)
            rightButton = button;
    }
    if (!chosen)
        chosen = form_.Option1[0];

    twips::setLeft(form_.Image3, twips::left(chosen) + twips::width(chosen) + 300);
    twips::setTop(form_.Image3, twips::top(chosen) - 360);
    ++store_.DoneCount;
    const bool right = QuestionDisplay::choiceOf(chosen) == rightAnswer;
    if (right) {
        ++store_.RightCount;
    } else {
        if (rightButton)
            backcolour::set(rightButton, backcolour::green());
        recordWrong();
    }
    announceMark(chosen, right, rightAnswer);
    showMark(right, rightAnswer);
}

void AnswerMarker::markLabels(const QuestRec& quest) {
    bool recorded = false;
    const int count = quest.labelCount();
    for (int k = 0; k < count; ++k) {
        QLineEdit* box = form_.Text2[k];
        const QString expected = QString::fromStdString(quest.Labels[k].LabelText);
        if (sameAnswer(box->text(), expected)) {
            backcolour::set(box, backcolour::green());
            announceMark(box, true, expected);
            ++store_.RightCount;
        } else {
            backcolour::set(box, backcolour::red());
            announceMark(box, false, expected);
            // The right text covers the wrong box but for a red strip at its
            // left.
            QLineEdit* reveal = form_.Label3[k];
            twips::setTop(reveal, twips::top(box));
            twips::setLeft(reveal, twips::left(box) + 100);
            reveal->setText(expected);
            reveal->setAccessibleName(QStringLiteral("Right answer"));
            reveal->show();
            reveal->raise();
            if (!recorded) {
                recordWrong();
                recorded = true;
            }
        }
        ++store_.DoneCount;
    }
}

void AnswerMarker::announceMark(QWidget* answer, bool right, const QString& rightAnswer) {
    // The mark in words on the control that was answered, which has the
    // focus: a screen reader tells a change of the focused control's
    // description as it happens.
    answer->setAccessibleDescription(right ? QStringLiteral("Right")
                                           : QStringLiteral("Wrong, the answer is ") + rightAnswer);
}

void AnswerMarker::showMark(bool right, const QString& rightAnswer) {
    form_.Image3->setPixmap(right ? form_.Image2->pixmap() : form_.Image1->pixmap());
    form_.Image3->setAccessibleName(right ? QStringLiteral("Right") : QStringLiteral("Wrong"));
    form_.Image3->setAccessibleDescription(right ? QString()
                                                 : QStringLiteral("The answer is ") + rightAnswer);
    form_.Image3->show();
}

void AnswerMarker::recordWrong() {
    // Each slot is marked at most once in a run, so the list cannot overflow;
    // the check keeps it so whatever the store holds.
    if (store_.WrongCount < 0 || store_.WrongCount >= Store::MaxQuests)
        return;
    store_.WrongList[store_.WrongCount] = store_.AskPos;
    ++store_.WrongCount;
}

void AnswerMarker::resetColours() {
    for (int k = 0; k < Form1::ArraySize; ++k) {
        backcolour::set(form_.Text2[k], backcolour::systemWindowBackground());
        form_.Text2[k]->setAccessibleDescription(QString());
        backcolour::set(form_.Option1[k], backcolour::systemButtonFace());
        form_.Option1[k]->setAccessibleDescription(QString());
    }
    form_.Text1->setAccessibleDescription(QString());
}

void AnswerMarker::timer1Tick() {
    store_.AnswerTaken = false;
    form_.setAnswersLocked(false);
    resetColours();
    // OK stays shown through the tick.
    display_.clearQuestion();
    if (store_.AdvanceDue) {
        store_.AdvanceDue = false;
        ++store_.AskPos;
        display_.ShowQuest();
    }
    form_.Timer1->stop();
}

void AnswerMarker::cancelPendingAdvance() {
    form_.Timer1->stop();
    store_.AdvanceDue = false;
    store_.AnswerTaken = false;
    form_.setAnswersLocked(false);
    resetColours();
}
