// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/resultrows.h"
#include "results/runrecord.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <vector>

class QSqlQuery;

// The record of runs: one SQLite file in the user's data folder, shared by
// every copy of the program that runs at the same time. It is kept in WAL
// mode, so that one copy reads while another writes, and each run is
// written in one transaction that waits for the other copies' writes
// rather than failing. The schema's version is the file's user_version, so
// that a later version of the program knows what it finds.
//
// The file is opened on first use. A file that is no database, or a
// damaged one, is moved aside and a fresh one started; a file that cannot
// be written, or one made by a newer version, leaves the record closed and
// every run unrecorded.
class ResultsDatabase {
public:
    static constexpr int SchemaVersion = 1;

    enum class Problem {
        None,
        CannotWrite, // the folder or the file cannot be made or written
        Newer,       // a later version of the program made the file
    };

    // The file's path; the default is results.sqlite in the folder
    // "quorrix" of the user's data folder, named afresh at each start.
    explicit ResultsDatabase(const QString& path = defaultPath());
    ~ResultsDatabase();
    ResultsDatabase(const ResultsDatabase&) = delete;
    ResultsDatabase& operator=(const ResultsDatabase&) = delete;

    static QString defaultPath();
    QString path() const { return path_; }

    // Opens the file if it is not yet open: false when it cannot be used,
    // problem() saying why.
    bool open();
    Problem problem() const { return problem_; }
    // The name a damaged file was given when it was moved aside, once: empty
    // when none was, or it was told already.
    QString takeMovedAside();

    // Writes the run whole or not at all.
    bool record(const RunRecord& run);

    // The runs of the filter, oldest first.
    std::vector<RunRow> runs(const ResultsFilter& filter);
    // The students who ran the test of the filter's file (every test without
    // one), sorted; the empty name among them when runs were recorded
    // without one.
    QStringList students(const ResultsFilter& filter);
    // The questions answered wrongly in the last runs of the filter, most
    // often first, with at most three of their wrong answers each.
    std::vector<MissedQuestion> missed(const ResultsFilter& filter, int lastRuns);

private:
    bool openFile();
    bool prepareSchema();
    void close();
    bool moveAside();
    bool exec(const QString& statement);
    // What went wrong; no error when the run was written.
    QSqlError writeRun(const RunRecord& run);
    // The filter as a WHERE clause of fixed text, its values bound by name.
    static QString where(const ResultsFilter& filter);
    static void bindFilter(QSqlQuery& query, const ResultsFilter& filter);

    QString path_;
    QString connection_;
    QSqlDatabase db_;
    bool open_ = false;
    bool busyOpening_ = false; // the last open failed only for another copy's lock
    Problem problem_ = Problem::None;
    QString movedAside_;
};
