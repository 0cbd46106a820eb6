// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QObject>

class AnswerMarker;
class MainWindow;
class Prompts;
class QuestionAsker;
class Store;

// Run Test / Stop Test: the start and stop of a run, the run clock on panel
// 1, the score message and the file "rots" in the working folder.
class RunControl : public QObject {
    Q_OBJECT
public:
    RunControl(Store& store, MainWindow& window, Prompts& prompts, const QDir& workFolder,
               QuestionAsker& asker, AnswerMarker& marker, QObject* parent = nullptr);

    // The Run Test command: starts a run, or stops the one under way; a run
    // is refused with "No Questions" while the test is empty.
    void runTestClicked();
    // The end of the test, found when the next question is asked: always
    // stops the run, even when the test was emptied during it.
    void endRun();
    // The clock: one tick of the clock timer is one second of the run.
    void clockTick();

    // The score message for the counters and clock of the last run.
    QString scoreMessage() const;

signals:
    // A run is starting: its questions are about to show. The editor steps
    // aside, since it would show their answers.
    void runStarting();
    // The run's counters changed.
    void storeChanged();
    // The last step of every stop, after "rots" is written: the wrongly
    // answered questions may be offered for saving.
    void saveOfferDue();

private:
    void startRun();
    void stopRun();
    void writeRots();

    Store& store_;
    MainWindow& window_;
    Prompts& prompts_;
    QDir workFolder_;
    QuestionAsker& asker_;
    AnswerMarker& marker_;
};
