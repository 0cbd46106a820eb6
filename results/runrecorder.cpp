// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/runrecorder.h"

#include "model/run.h"
#include "model/shownname.h"
#include "model/store.h"
#include "results/resultsdatabase.h"
#include "results/studentname.h"

#include <QFile>

// Turns a run that has ended into a RunRecord and hands it to the results database. runStarted()
// notes the time; runStopped() builds the record from the store and the run as they stand at that
// moment, so both must still hold the finished run's values, and tells the result by signals. The
// store, run and database are held by reference and must outlive this object.
RunRecorder::RunRecorder(const Store& store, const Run& run, ResultsDatabase& database,
                         const QDir& workFolder, QObject* parent)
    : QObject(parent), store_(store), run_(run), database_(database), workFolder_(workFolder) {}

void RunRecorder::runStarted() {
    started_ = QDateTime::currentDateTimeUtc();
}

QString RunRecorder::testFile(const Store& store, const QDir& workFolder) {
    if (store.TestName.empty())
        return QString();
    // A TestName that is already an absolute path comes back without the work folder in front.
    return workFolder.absoluteFilePath(
        QFile::decodeName(QByteArray::fromStdString(store.TestName + ".tst")));
}

RunRecord RunRecorder::record() const {
    RunRecord r;
    r.ended = QDateTime::currentDateTimeUtc();
    // With no start noted, the run is taken to start when it ended, so the record still has a
    // valid time.
    r.started = started_.isValid() ? started_ : r.ended;
    if (!store_.TestName.empty())
        r.heading = QString::fromStdString(shownName(store_.TestName));
    r.file = testFile(store_, workFolder_);
    r.student = StudentName::get();
    r.right = run_.RightCount;
    r.done = run_.DoneCount;
    r.percent = run_.scorePercent();
    // 1 hour, 2 minutes and 5 seconds on the clock give 3600 + 120 + 5 = 3725.
    r.seconds = run_.ClockHours * 3600 + run_.ClockMins * 60 + run_.ClockSecs;
    r.outcomes.reserve(run_.Outcomes.size());
    for (const Run::Outcome& o : run_.Outcomes)
        r.outcomes.push_back({o.slot, QString::fromStdString(o.question), o.right,
                              QString::fromStdString(o.answer)});
    return r;
}

bool RunRecorder::runStopped() {
    // Nothing marked counts as success: true is returned, but recorded() is not emitted.
    if (run_.DoneCount <= 0)
        return true;
    const bool kept = database_.record(record());
    // Asked before the result is acted on, so a record moved aside is told even when this run was
    // not kept.
    const QString aside = database_.takeMovedAside();
    if (!aside.isEmpty())
        emit damagedMovedAside(aside);
    if (kept)
        emit recorded();
    // After the first failure told_ stays set, so later ones return false without a second
    // notRecorded().
    if (kept || told_)
        return kept;
    told_ = true;
    const QString file = QDir::toNativeSeparators(database_.path());
    if (database_.problem() == ResultsDatabase::Problem::Newer)
        emit notRecorded(tr("Your results are not being kept: %1 was made by a newer version "
                            "of Quorrix.")
                             .arg(file));
    else
        emit notRecorded(tr("Your results are not being kept: %1 cannot be written.").arg(file));
    return false;
}
