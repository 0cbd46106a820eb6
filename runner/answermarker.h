// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class MainWindow;
class QuestionAsker;
class Store;
struct QuestRec;

// Marks the answer to the question on display when OK is clicked (or Enter
// pressed in an answer box, on a choice or in a label box), and after the
// pause of the advance timer clears the display and asks the next slot.
class AnswerMarker : public QObject {
    Q_OBJECT
public:
    AnswerMarker(Store& store, MainWindow& window, QuestionAsker& asker, QObject* parent = nullptr);

    // Marking, the run's part of the Click of OK. Does nothing outside a run
    // or once the question on display has been marked.
    void markAnswer();
    // The end of the pause: clears the display and shows the next question.
    void advance();
    // Called when a run starts or stops: no question follows, and no box or
    // choice keeps its red or green into the next run.
    void cancelPendingAdvance();

    // The question on display has been marked; its pause has not yet ended.
    bool answerTaken() const { return answerTaken_; }

signals:
    // The run's counters changed.
    void storeChanged();

private:
    void markDirect(const QuestRec& quest);
    void markMultiple(const QuestRec& quest);
    void markLabels(const QuestRec& quest);
    void recordWrong();

    Store& store_;
    MainWindow& window_;
    QuestionAsker& asker_;
    bool answerTaken_ = false;
    bool advanceDue_ = false;
};
