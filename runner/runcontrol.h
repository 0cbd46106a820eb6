#pragma once

#include <QDir>
#include <QObject>

class AnswerMarker;
class Form1;
class Prompts;
class QuestionDisplay;
class Store;

// Run Test / Stop Test: the start and stop of a run, the run clock on panel
// 1, the score message and the file "rots" in the working folder.
class RunControl : public QObject {
    Q_OBJECT
public:
    static inline const QString RunCaption = QStringLiteral("&Run Test");
    static inline const QString StopCaption = QStringLiteral("&Stop Test");

    RunControl(Store& store, Form1& form, Prompts& prompts, const QDir& workFolder,
               QuestionDisplay& display, AnswerMarker& marker, QObject* parent = nullptr);

    // The Click of runtest: starts or stops a run by its caption; refused
    // with "No Questions" while the test is empty.
    void runtestClick();
    // The end of the test, found by ShowQuest: always stops the run, even
    // when the test was emptied during it.
    void endRun();
    // The clock: one tick of Timer2 is one second of the run.
    void timer2Tick();

    // The score message for the counters and clock of the last run.
    QString scoreMessage() const;

signals:
    // A run is starting: its questions are about to show. The editor steps
    // aside, since it would show their answers.
    void runStarting();
    // The last step of every stop, after "rots" is written: the wrongly
    // answered questions may be offered for saving.
    void saveOfferDue();

private:
    void startRun();
    void stopRun();
    void writeRots();

    Store& store_;
    Form1& form_;
    Prompts& prompts_;
    QDir workFolder_;
    QuestionDisplay& display_;
    AnswerMarker& marker_;
};
