// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

class MainWindow;
class RandomSource;
class Store;
struct QuestRec;

// Asks the question in slot AskPos on the test display, or finds that the
// test is at its end.
class QuestionAsker : public QObject {
    Q_OBJECT
public:
    // Wrong choices offered at most, so that the right answer always has one
    // of the twelve choice buttons. A twelfth, which only a test file can
    // hold, is left out.
    static constexpr int MaxWrongShown = 11;

    QuestionAsker(Store& store, MainWindow& window, RandomSource& random,
                  QObject* parent = nullptr);

    // Shows Quests(AskPos), or asks for the end of the run when AskPos has
    // reached the end of the store or the slot holds no question. The
    // question's answer takes the keyboard focus.
    void showQuestion();

    // The choices of a multiple-choice question: its wrong choices up to the
    // first empty one, then the right answer, shuffled by 101 swaps.
    QStringList choicesOf(const QuestRec& quest);

signals:
    // The slot asked holds no question, or slot 999 has been asked.
    void endOfTest();
    // The question in that slot is shown and its answer has the focus.
    void questionShown(int slot);

private:
    Store& store_;
    MainWindow& window_;
    RandomSource& random_;
};
