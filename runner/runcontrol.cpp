// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/runcontrol.h"

#include "mainwin/mainwindow.h"
#include "mainwin/panelstatusbar.h"
#include "mainwin/testdisplay.h"
#include "model/numbers.h"
#include "model/savefile.h"
#include "model/store.h"
#include "runner/answermarker.h"
#include "runner/questionasker.h"
#include "widgets/filereason.h"
#include "widgets/prompts.h"

#include <QAction>
#include <QFile>
#include <QTimer>

#include <string>

// Runs a test from the Run Test command to its score. The command starts a run or stops the one
// under way, and the asker's endOfTest signal leads to the same stop through endRun. The whole
// state of a run lives in the store: Running says which half of the command applies and makes late
// clock ticks and repeated ends harmless, while the counters and the clock are zeroed at the next
// start, not at the stop. Marking and asking belong to the marker and the asker, held here by
// reference.
RunControl::RunControl(Store& store, MainWindow& window, Prompts& prompts, const QDir& workFolder,
                       QuestionAsker& asker, AnswerMarker& marker, QObject* parent)
    : QObject(parent), store_(store), window_(window), prompts_(prompts), workFolder_(workFolder),
      asker_(asker), marker_(marker) {
    connect(&asker_, &QuestionAsker::endOfTest, this, &RunControl::endRun);
}

void RunControl::runTestClicked() {
    if (store_.QuestCount == 0) {
        prompts_.message(&window_, tr("No Questions"), Prompts::appTitle());
        return;
    }
    if (store_.Running) {
        stopRun();
        return;
    }
    startRun();
}

void RunControl::endRun() {
    // Unlike Stop Test, this never asks whether the test is empty: a test
    // emptied during its run must still come to its end.
    if (store_.Running)
        stopRun();
}

void RunControl::startRun() {
    // Emitted before any counter changes, while Running is still false, so listeners act before
    // the first question appears.
    emit runStarting();
    store_.WrongCount = 0;
    store_.ClockSecs = 0;
    store_.ClockMins = 0;
    store_.ClockHours = 0;
    window_.panelBar().setPanelText(1, QStringLiteral("00:00:00"));
    store_.RightCount = 0;
    store_.DoneCount = 0;
    window_.runTestAction()->setText(tr("&Stop Test"));
    // Must be set before the first question is asked: endRun ignores an end that arrives while
    // Running is false, and the run would then go on with nothing to answer.
    store_.Running = true;
    store_.AskPos = 0;
    // When slot 0 holds no question the whole stop runs inside showQuestion.
    asker_.showQuestion();
    // The stop has already restored the menu; going on would disable Edit Test and start the clock
    // with no run under way.
    if (!store_.Running)
        return;
    emit storeChanged();
    window_.editTestAction()->setEnabled(false);
    window_.clockTimer()->start();
}

void RunControl::clockTick() {
    if (!store_.Running)
        return;
    ++store_.ClockSecs;
    if (store_.ClockSecs == 60) {
        store_.ClockSecs = 0;
        ++store_.ClockMins;
    }
    // Checked after the seconds so that one tick can carry twice: 0:59:59 becomes 0:59:60, then
    // 0:60:0, then 1:0:0. Hours have no upper limit.
    if (store_.ClockMins == 60) {
        store_.ClockMins = 0;
        ++store_.ClockHours;
    }
    window_.panelBar().setPanelText(1, QStringLiteral("%1:%2:%3")
                                           .arg(store_.ClockHours)
                                           .arg(store_.ClockMins)
                                           .arg(store_.ClockSecs));
}

QString RunControl::scoreMessage() const {
    return tr("You got %1 out of %2(%3%) in %4:%5:%6")
        .arg(store_.RightCount)
        .arg(store_.DoneCount)
        .arg(numbers::scorePercent(store_.RightCount, store_.DoneCount))
        .arg(store_.ClockHours)
        .arg(store_.ClockMins)
        .arg(store_.ClockSecs);
}

void RunControl::stopRun() {
    window_.clockTimer()->stop();
    marker_.cancelPendingAdvance();
    window_.panelBar().setPanelText(1, QString());
    window_.editTestAction()->setEnabled(true);
    window_.runTestAction()->setText(tr("&Run Test"));
    store_.Running = false;
    store_.AskPos = 0;
    // Still the finished run's figures, since only startRun zeroes the counters and clock.
    const QString score = scoreMessage();
    window_.display().clearDisplay();
    emit storeChanged();
    prompts_.message(&window_, score, tr("Marks"));
    writeRots();
    emit saveOfferDue();
}

void RunControl::writeRots() {
    std::string lines;
    // The second bound caps the file at MaxQuests lines whatever WrongCount says. With no wrong
    // answers the text is empty, and the file is still replaced.
    for (int i = 0; i < store_.WrongCount && i < Store::MaxQuests; ++i)
        lines += numbers::numberLine(store_.WrongList[i]) + "\r\n";

    // Replaced only once wholly written, as a test file is: a disk that
    // fills up keeps the old file and says so.
    const FileResult written = SaveFile::replace(
        QFile::encodeName(workFolder_.filePath(QStringLiteral("rots"))).toStdString(), lines);
    if (!written)
        prompts_.message(&window_,
                         tr("The wrongly answered questions could not be written to \"rots\": %1.")
                             .arg(filereason::text(written)),
                         tr("Error"));
}
