// SPDX-License-Identifier: GPL-3.0-or-later
// The record of results: a run of 1000 questions recorded as a run's end
// records it, and the Results window opened on 10,000 recorded runs. Floors:
// the same rows written by SQLite's own statements through Qt SQL in one
// transaction of a plain table, and the same rows read back bare.
#include "model/store.h"
#include "qtbenchmain.h"
#include "benchprompts.h"
#include "results/resultsdatabase.h"
#include "results/resultswindow.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

namespace {

// A made-up run whose totals agree with its outcomes: seven of every ten answers are right, so 700
// of 1000, or 70 percent. A wrong answer is the square plus one: question 3 is answered 9,
// question 8 is answered 65.
RunRecord thousandQuestions() {
    RunRecord r;
    r.started = QDateTime::currentDateTimeUtc();
    r.ended = r.started.addSecs(600);
    r.heading = QStringLiteral("Big");
    r.file = QStringLiteral("/tests/Big.tst");
    r.student = QStringLiteral("Ann");
    r.right = 700;
    r.done = 1000;
    r.percent = 70;
    r.seconds = 600;
    for (int i = 0; i < 1000; ++i)
        r.outcomes.push_back({i, QStringLiteral("What is %1 times %1?").arg(i), i % 10 < 7,
                              QString::number(i * i + (i % 10 < 7 ? 0 : 1))});
    return r;
}

// The database is opened once, outside the timing, and the same run is added at each pass, so the
// record grows as the benchmark goes on. The folder is declared before the database and so
// outlives it.
void BM_RecordRun(benchmark::State& state) {
    QTemporaryDir dir;
    ResultsDatabase db(dir.filePath(QStringLiteral("results.sqlite")));
    const RunRecord run = thousandQuestions();
    if (!db.open())
        state.SkipWithError("the record could not be opened");
    for (auto _ : state)
        if (!db.record(run))
            state.SkipWithError("a run was not recorded");
}

// One transaction of 1000 rows of the same texts into a plain table.
void BM_RecordRunFloor(benchmark::State& state) {
    QTemporaryDir dir;
    const RunRecord run = thousandQuestions();
    {
        // The connection and its queries live in this inner block because removeDatabase below
        // needs them gone; Qt warns of a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
        db.setDatabaseName(dir.filePath(QStringLiteral("floor.sqlite")));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        // With a write-ahead log, NORMAL lets a commit return without waiting for the disk, so the
        // floor is mostly the cost of the statements.
        q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        q.exec(QStringLiteral("CREATE TABLE t (a INTEGER, b TEXT, c INTEGER, d TEXT)"));
        for (auto _ : state) {
            // Without a transaction of its own around the rows, SQLite would commit after each of
            // the 1000 inserts.
            q.exec(QStringLiteral("BEGIN"));
            QSqlQuery insert(db);
            // Prepared once for each pass and then run with new values for every row.
            insert.prepare(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?)"));
            for (const RecordedOutcome& o : run.outcomes) {
                insert.bindValue(0, o.slot);
                insert.bindValue(1, o.question);
                insert.bindValue(2, o.right ? 1 : 0);
                insert.bindValue(3, o.answer);
                insert.exec();
            }
            q.exec(QStringLiteral("COMMIT"));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("floor"));
}

// 10,000 runs of ten questions each, of one test.
QString tenThousandRuns(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("results.sqlite"));
    // Local to this function, so the database object is gone before the caller uses the file by
    // its path.
    ResultsDatabase db(path);
    RunRecord r = thousandQuestions();
    r.outcomes.resize(10);
    // The same folder and test name that BM_OpenResults gives to its window.
    r.file = QDir(dir.path()).absoluteFilePath(QStringLiteral("Big.tst"));
    for (int i = 0; i < 10000; ++i) {
        // Each run starts a minute after the one before, so no two share a start time; the
        // percentages go round from 0 to 100.
        r.started = r.started.addSecs(60);
        r.percent = i % 101;
        db.record(r);
    }
    return path;
}

// Filling the record comes before the loop and is not timed. Each pass makes a new database object
// and a new window, so nothing these two hold is carried over, and their destruction is timed too.
void BM_OpenResults(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = tenThousandRuns(dir);
    Store store;
    store.TestName = "Big";
    BenchPrompts prompts;
    for (auto _ : state) {
        ResultsDatabase db(path);
        ResultsWindow window(db, store, prompts, QDir(dir.path()));
        window.showResults();
        // Handles the events that showing the window has queued, so that their work falls within
        // the pass.
        QCoreApplication::processEvents();
        if (window.findChild<QWidget*>(QStringLiteral("runsTable")) == nullptr)
            state.SkipWithError("no table");
    }
    // A prompt during the passes would mean that something other than the plain opening was
    // measured, so its text becomes the error.
    if (!prompts.firstShown.isEmpty())
        state.SkipWithError(qPrintable(prompts.firstShown));
}

// The same runs read back bare, every column of every row.
void BM_OpenResultsFloor(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = tenThousandRuns(dir);
    for (auto _ : state) {
        {
            // The connection is made and removed within each pass, so opening the file is part of
            // this floor as well.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
            db.setDatabaseName(path);
            db.open();
            QSqlQuery q(db);
            // Lets Qt drop each row once it is passed instead of keeping all 10,000.
            q.setForwardOnly(true);
            q.exec(QStringLiteral("SELECT started, heading, student, right, done, percent, "
                                  "seconds FROM runs ORDER BY started, id"));
            int rows = 0;
            while (q.next())
                rows += q.value(3).toInt() >= 0;
            benchmark::DoNotOptimize(rows);
        }
        // Frees the name for the next pass, after the block above has ended the connection's last
        // use.
        QSqlDatabase::removeDatabase(QStringLiteral("floor"));
    }
}

} // namespace

BENCHMARK(BM_RecordRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordRunFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenResults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenResultsFloor)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return qtBenchmarkMain(argc, argv);
}
