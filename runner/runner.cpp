// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/runner.h"

#include "mainwin/testdisplay.h"
#include "model/numbers.h"
#include "model/run.h"
#include "model/savefile.h"
#include "model/store.h"
#include "widgets/filereason.h"
#include "widgets/prompts.h"

#include <QFile>
#include <QTimer>

#include <string>

Runner::Runner(const Store& store, Run& run, TestDisplay& display, RandomSource& random,
               Prompts& prompts, QWidget* owner, const QDir& workFolder, QObject* parent)
    : QObject(parent), store_(store), run_(run), display_(display), prompts_(prompts),
      owner_(owner), workFolder_(workFolder), asker_(display, random), marker_(display) {
    advanceTimer_ = new QTimer(this);
    advanceTimer_->setObjectName(QStringLiteral("advanceTimer"));
    advanceTimer_->setInterval(PauseMs);
    connect(advanceTimer_, &QTimer::timeout, this, &Runner::advance);
    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("clockTimer"));
    clockTimer_->setInterval(ClockMs);
    connect(clockTimer_, &QTimer::timeout, this, &Runner::clockTick);
}

void Runner::runTestClicked() {
    if (store_.QuestCount == 0) {
        prompts_.message(owner_, tr("No Questions"), Prompts::appTitle());
        return;
    }
    if (run_.Running)
        stopRun();
    else
        startRun();
}

void Runner::startRun() {
    run_.start();
    emit runStarted();
    showAsked();
    if (run_.Running)
        clockTimer_->start();
}

void Runner::showAsked() {
    // The end of the test always stops the run, even one whose test was
    // emptied during it.
    const QuestRec* quest = run_.asked(store_);
    if (!quest) {
        stopRun();
        return;
    }
    asker_.show(*quest, run_.AskPos + 1, Run::questionCount(store_));
    emit questionShown(run_.AskPos);
}

void Runner::markAnswer() {
    if (!run_.Running || answerTaken_)
        return;
    answerTaken_ = true;
    bool right = true;
    if (const QuestRec* quest = run_.asked(store_))
        right = marker_.mark(*quest, run_);
    advanceDue_ = true;
    display_.setAnswersLocked(true);
    emit answerMarked(right);
    advanceTimer_->start();
}

void Runner::advance() {
    answerTaken_ = false;
    display_.setAnswersLocked(false);
    display_.clearMarks();
    // OK stays shown through the advance.
    display_.clearQuestion();
    advanceTimer_->stop();
    if (advanceDue_) {
        advanceDue_ = false;
        run_.next();
        showAsked();
    }
}

void Runner::cancelPendingAdvance() {
    advanceTimer_->stop();
    advanceDue_ = false;
    answerTaken_ = false;
    display_.setAnswersLocked(false);
    display_.clearMarks();
}

void Runner::clockTick() {
    if (!run_.Running)
        return;
    run_.tick();
    emit clockChanged(QString::fromStdString(run_.clockText()));
}

QString Runner::scoreMessage() const {
    return tr("You got %1 out of %2(%3%) in %4:%5:%6")
        .arg(run_.RightCount)
        .arg(run_.DoneCount)
        .arg(run_.scorePercent())
        .arg(run_.ClockHours)
        .arg(run_.ClockMins)
        .arg(run_.ClockSecs);
}

void Runner::stopRun() {
    clockTimer_->stop();
    cancelPendingAdvance();
    run_.stop();
    const QString score = scoreMessage();
    display_.clearDisplay();
    emit runStopped(score);
    prompts_.message(owner_, score, tr("Marks"));
    writeRots();
    emit saveOfferDue();
}

void Runner::writeRots() {
    std::string lines;
    for (const std::int16_t slot : run_.wrongSlots())
        lines += numbers::numberLine(slot) + "\r\n";

    // Replaced only once wholly written, as a test file is: a disk that
    // fills up keeps the old file and says so. The file is written at every
    // run's end without anyone choosing it, in a folder a class may share,
    // so a link in its place is replaced itself: what the link points to,
    // another test or a file outside the folder, is never written.
    const FileResult written = SaveFile::replace(
        QFile::encodeName(workFolder_.filePath(QStringLiteral("rots"))).toStdString(), lines,
        SaveFile::Link::Replace);
    if (!written)
        prompts_.message(owner_,
                         tr("The wrongly answered questions could not be written to \"rots\": %1.")
                             .arg(filereason::text(written)),
                         tr("Error"));
}
