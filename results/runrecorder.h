// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/runrecord.h"

#include <QDateTime>
#include <QDir>
#include <QObject>

class ResultsDatabase;
class Run;
class Store;

// Records every run in the record of results when it ends, at the end of
// the test or by Stop Test: the test, the student, the score, the time and
// what became of each question. A run in which no question was marked
// leaves nothing to record. A record that cannot be used is told once, and
// never holds up the run.
class RunRecorder : public QObject {
    Q_OBJECT
public:
    RunRecorder(const Store& store, const Run& run, ResultsDatabase& database,
                const QDir& workFolder, QObject* parent = nullptr);

    // The run's start: its time is noted.
    void runStarted();
    // The run's end: it is recorded. False when it could not be.
    bool runStopped();

    // The run as it would be recorded now.
    RunRecord record() const;

    // The absolute path of the test file of the test in memory, by which its
    // runs are found; empty for a test never named.
    static QString testFile(const Store& store, const QDir& workFolder);

signals:
    // A run was recorded.
    void recorded();
    // The record cannot be used, told once: runs go unrecorded.
    void notRecorded(const QString& why);
    // A damaged record was moved aside under that name and a fresh one
    // started.
    void damagedMovedAside(const QString& name);

private:
    const Store& store_;
    const Run& run_;
    ResultsDatabase& database_;
    QDir workFolder_;
    QDateTime started_;
    bool told_ = false;
};
