#include "runner/runcontrol.h"

#include "mainwin/form1.h"
#include "mainwin/panelstatusbar.h"
#include "mainwin/prompts.h"
#include "mainwin/updatestatus.h"
#include "model/numbers.h"
#include "model/savefile.h"
#include "model/store.h"
#include "runner/answermarker.h"
#include "runner/questiondisplay.h"

#include <QAction>
#include <QFile>
#include <QTimer>

#include <string>

RunControl::RunControl(Store& store, Form1& form, Prompts& prompts, const QDir& workFolder,
                       QuestionDisplay& display, AnswerMarker& marker, QObject* parent)
    : QObject(parent), store_(store), form_(form), prompts_(prompts), workFolder_(workFolder),
      display_(display), marker_(marker) {
    connect(&display_, &QuestionDisplay::endOfTest, this, &RunControl::endRun);
}

void RunControl::runtestClick() {
    if (store_.QuestCount == 0) {
        prompts_.message(QStringLiteral("No Questions"), Prompts::appTitle());
        return;
    }
    const QString caption = form_.runtest->text();
    if (caption == RunCaption && (store_.AwaitAnchor || store_.DragBox)) {
        // A run and label placement use the same boxes and lines: starting
        // one over the other would store the run's answers as labels.
        prompts_.message(QStringLiteral("Labels are being placed. Click OK to finish placing "
                                        "them, then run the test."),
                         QStringLiteral("Error"));
        return;
    }
    if (caption == RunCaption)
        startRun();
    else if (caption == StopCaption)
        stopRun();
}

void RunControl::endRun() {
    // Unlike Stop Test, this never asks whether the test is empty: a test
    // emptied during its run must still come to its end.
    if (store_.Running)
        stopRun();
}

void RunControl::startRun() {
    store_.WrongCount = 0;
    store_.ClockSecs = 0;
    store_.ClockMins = 0;
    store_.ClockHours = 0;
    form_.statusBar1()->setPanelText(1, QStringLiteral("00:00:00"));
    store_.RightCount = 0;
    store_.DoneCount = 0;
    form_.runtest->setText(StopCaption);
    store_.Running = true;
    store_.AskPos = 0;
    // When slot 0 holds no question the whole stop runs inside ShowQuest.
    display_.ShowQuest();
    if (!store_.Running)
        return;
    UpdateStatus(store_, *form_.statusBar1());
    form_.testedit->setEnabled(false);
    form_.Timer2->start();
}

void RunControl::timer2Tick() {
    if (!store_.Running)
        return;
    ++store_.ClockSecs;
    if (store_.ClockSecs == 60) {
        store_.ClockSecs = 0;
        ++store_.ClockMins;
    }
    if (store_.ClockMins == 60) {
        store_.ClockMins = 0;
        ++store_.ClockHours;
    }
    form_.statusBar1()->setPanelText(1, QStringLiteral("%1:%2:%3")
                                            .arg(store_.ClockHours)
                                            .arg(store_.ClockMins)
                                            .arg(store_.ClockSecs));
}

QString RunControl::scoreMessage() const {
    return QStringLiteral("You got %1 out of %2(%3%) in %4:%5:%6")
        .arg(store_.RightCount)
        .arg(store_.DoneCount)
        .arg(numbers::scorePercent(store_.RightCount, store_.DoneCount))
        .arg(store_.ClockHours)
        .arg(store_.ClockMins)
        .arg(store_.ClockSecs);
}

void RunControl::stopRun() {
    form_.Timer2->stop();
    marker_.cancelPendingAdvance();
    form_.statusBar1()->setPanelText(1, QString());
    form_.testedit->setEnabled(true);
    form_.runtest->setText(RunCaption);
    store_.Running = false;
    store_.AskPos = 0;
    const QString score = scoreMessage();
    display_.ClSc();
    UpdateStatus(store_, *form_.statusBar1());
    prompts_.message(score, QStringLiteral("Marks"));
    writeRots();
    emit saveOfferDue();
}

void RunControl::writeRots() {
    std::string lines;
    for (int i = 0; i < store_.WrongCount && i < Store::MaxQuests; ++i)
        lines += numbers::numberLine(store_.WrongList[i]) + "\r\n";

    // Replaced only once wholly written, as a test file is: a disk that
    // fills up keeps the old file and says so.
    const FileResult written = SaveFile::replace(
        QFile::encodeName(workFolder_.filePath(QStringLiteral("rots"))).toStdString(), lines);
    if (!written)
        prompts_.message(
            QStringLiteral("The wrongly answered questions could not be written to \"rots\": %1.")
                .arg(QString::fromStdString(written.reason)),
            QStringLiteral("Error"));
}
