// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runner/answermarker.h"
#include "runner/questionasker.h"

#include <QDir>
#include <QObject>

class Prompts;
class QTimer;
class QWidget;
class RandomSource;
class Run;
class Store;
class TestDisplay;

// Runs of the test: Run Test and Stop Test, asking each question in turn on
// the test display, marking the answer and, after a pause, asking the next,
// the clock, the score message and the file "rots" in the working folder.
// It owns the two timers of a run, the pause after marking and the clock,
// and says in signals what happened; the window reacts to them.
class Runner : public QObject {
    Q_OBJECT
public:
    // How long a mark stays shown before the next question, and how often
    // the clock moves on.
    static constexpr int PauseMs = 1500;
    static constexpr int ClockMs = 1000;

    // Messages are shown over the owner, the main window.
    Runner(const Store& store, Run& run, TestDisplay& display, RandomSource& random,
           Prompts& prompts, QWidget* owner, const QDir& workFolder, QObject* parent = nullptr);

    // The Run Test command: starts a run, or stops the one under way; a run
    // is refused with "No Questions" while the test is empty.
    void runTestClicked();
    // Marking, the run's part of the click of OK (or Enter in an answer
    // box, on a choice or in a label box). Does nothing outside a run or
    // once the question on display has been marked.
    void markAnswer();
    // The end of the pause after marking: the display is cleared and the
    // next question shown. The pause timer's tick.
    void advance();
    // One second of the run. The clock timer's tick.
    void clockTick();

signals:
    // A run started; its first question is about to show.
    void runStarted();
    // The question of that slot is on display, waiting for its answer.
    void questionShown(int slot);
    // The question on display was marked: right when every mark of it was.
    void answerMarked(bool right);
    // The clock moved on: the time taken, "h:m:s".
    void clockChanged(const QString& clock);
    // The run is over and the display cleared; the score message follows.
    void runStopped(const QString& score);
    // The last step of every stop, after "rots" is written: the wrongly
    // answered questions may be offered for saving.
    void saveOfferDue();

private:
    void startRun();
    void stopRun();
    void showAsked();
    // Called when a run starts or stops: no question follows, and no box or
    // choice keeps its red or green into the next run.
    void cancelPendingAdvance();
    QString scoreMessage() const;
    void writeRots();

    const Store& store_;
    Run& run_;
    TestDisplay& display_;
    Prompts& prompts_;
    QWidget* owner_;
    QDir workFolder_;
    QuestionAsker asker_;
    AnswerMarker marker_;
    QTimer* advanceTimer_ = nullptr;
    QTimer* clockTimer_ = nullptr;
    // The question on display has been marked; its pause has not yet ended.
    bool answerTaken_ = false;
    bool advanceDue_ = false;
};
