// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/csvtable.h"
#include "results/resultsdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Checks the results record against real SQLite files in temporary folders, and the CSV writer by
// itself. One helper builds runs with fixed times; the tests pass them to a ResultsDatabase and
// read them back through its queries, or through a separate plain SQL connection that sees the
// file as any other program would. The tests that touch files each make their own folder, so
// nothing passes from one to the next. Several close their ResultsDatabase, by ending its block,
// before the file is probed or its permissions are changed.
RunRecord run(const QString& file, const QString& student, int right, int done,
              std::vector<RecordedOutcome> outcomes = {}) {
    RunRecord r;
    // The fixed UTC start lets a test compare the stored text exactly, in whatever time zone it
    // runs. Every run built here shares it, so the start cannot tell two runs apart.
    r.started = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
    r.ended = r.started.addSecs(65);
    // Drops the folder and the last suffix: "/t/Arithmetic.tst" gives "Arithmetic".
    r.heading = QFileInfo(file).completeBaseName();
    r.file = file;
    r.student = student;
    r.right = right;
    r.done = done;
    // Whole-number division cuts the fraction, so 1 of 2 gives 50 and 2 of 3 would give 66. A run
    // with nothing done gets 0 instead of a division by zero.
    r.percent = done ? right * 100 / done : 0;
    r.seconds = 65;
    r.outcomes = std::move(outcomes);
    return r;
}

// A query on the file by a connection of the test's own.
QVariant scalar(const QString& path, const QString& statement) {
    // Stays invalid when the file cannot be opened, the statement fails or it yields no row.
    QVariant value;
    {
        // The inner block ends the connection object and its query before removeDatabase is
        // called; Qt warns of a connection still in use otherwise. Removing it frees the name
        // "probe" for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(statement) && q.next())
                value = q.value(0);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return value;
}

} // namespace

class TestResultsDatabase : public QObject {
    Q_OBJECT
private slots:
    // A fresh record is made with the schema's version, in WAL mode, and
    // gives back what was recorded, each answer as given.
    void freshRecordKeepsRuns() {
        QTemporaryDir dir;
        // The folder "quorrix" does not exist yet, so it has to be made along with the file.
        const QString path = dir.filePath(QStringLiteral("quorrix/results.sqlite"));
        {
            ResultsDatabase db(path);
            // An outcome gives the slot, the question's text, whether it was right, and the
            // answer.
            QVERIFY(db.record(run("/t/Arithmetic.tst", "Ann", 1, 2,
                                  {{0, "2+2", true, "4"}, {1, "3+3", false, "8, or \"9\""}})));
            QVERIFY(db.record(run("/t/Arithmetic.tst", "", 2, 2)));
            QVERIFY(db.record(run("/t/Spelling.tst", "Ann", 0, 1)));
            // The filter is a file and a student; a field left empty does not restrict.
            const std::vector<RunRow> rows = db.runs({QStringLiteral("/t/Arithmetic.tst"), {}});
            QCOMPARE(rows.size(), 2u);
            QCOMPARE(rows[0].student, QStringLiteral("Ann"));
            QCOMPARE(rows[0].percent, 50);
            QCOMPARE(rows[0].started, QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
            QCOMPARE(rows[1].student, QString());
            // Ann has one run of each test, so without a file both are found.
            QCOMPARE(db.runs({{}, QStringLiteral("Ann")}).size(), 2u);
            // The run without a name counts as a student too, and comes first although Ann's was
            // recorded earlier.
            QCOMPARE(db.students({QStringLiteral("/t/Arithmetic.tst"), {}}),
                     (QStringList{QString(), QStringLiteral("Ann")}));
            const std::vector<MissedQuestion> missed = db.missed({}, 5);
            QCOMPARE(missed.size(), 1u);
            QCOMPARE(missed[0].question, QStringLiteral("3+3"));
            QCOMPARE(missed[0].answers.first().text, QStringLiteral("8, or \"9\""));
        }
        QCOMPARE(scalar(path, "PRAGMA user_version").toInt(), ResultsDatabase::SchemaVersion);
        // WAL mode is kept in the database file, so a new connection reports it as well.
        QCOMPARE(scalar(path, "PRAGMA journal_mode").toString(), QStringLiteral("wal"));
        // Dates are kept in one fixed form, whatever the language.
        QCOMPARE(scalar(path, "SELECT started FROM runs ORDER BY id LIMIT 1").toString(),
                 QStringLiteral("2026-03-02T10:00:00.000Z"));
    }

    // The questions missed most count only the last runs asked for, and a
    // question whose text changed since is another question.
    void missedCountsTheLastRuns() {
        QTemporaryDir dir;
        ResultsDatabase db(dir.filePath(QStringLiteral("results.sqlite")));
        const QString file = QStringLiteral("/t/A.tst");
        // The oldest run, whose slot 3 holds "old". It must drop out of the last three runs and
        // come back with the last four.
        QVERIFY(db.record(run(file, "", 0, 1, {{3, "old", false, "x"}})));
        for (int i = 0; i < 3; ++i)
            QVERIFY(db.record(run(file, "", 1, 3,
                                  {{0, "Q1", false, i < 2 ? "a" : "b"},
                                   {1, "Q2", i == 0 ? false : true, "c"},
                                   {3, "new", true, ""}})));
        // Q1 was missed in all three runs, Q2 in the first of them, and "new" never, which leaves
        // two entries.
        std::vector<MissedQuestion> missed = db.missed({file, {}}, 3);
        QCOMPARE(missed.size(), 2u);
        QCOMPARE(missed[0].slot, 0);
        QCOMPARE(missed[0].wrongCount, 3);
        // Equal answers are grouped and the commoner comes first: "a" twice, then "b" once.
        QCOMPARE(missed[0].answers.size(), 2);
        QCOMPARE(missed[0].answers[0].text, QStringLiteral("a"));
        QCOMPARE(missed[0].answers[0].count, 2);
        QCOMPARE(missed[1].slot, 1);
        missed = db.missed({file, {}}, 4);
        QCOMPARE(missed.size(), 3u);
        QCOMPARE(missed[2].question, QStringLiteral("old"));
        // Q2 was missed three runs back, so the last two runs leave Q1 alone.
        QCOMPARE(db.missed({file, {}}, 2).size(), 1u);
    }

    // Garbage where the record should be is moved aside, once, and a fresh
    // record started in its place.
    void damagedRecordIsMovedAside() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.sqlite"));
        QFile garbage(path);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, '\x5a'));
        garbage.close();
        ResultsDatabase db(path);
        QVERIFY(db.record(run("/t/A.tst", "", 1, 1)));
        // Gives the file's name without its folder, and gives it once: the second call returns
        // nothing.
        const QString aside = db.takeMovedAside();
        QVERIFY2(aside.startsWith(QStringLiteral("results.sqlite.damaged-")), qPrintable(aside));
        QCOMPARE(db.takeMovedAside(), QString());
        QFile kept(dir.filePath(aside));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray(4096, '\x5a'));
        QCOMPARE(db.runs({}).size(), 1u);
    }

    // A record made by a newer version is left as it is, and nothing is
    // written to it.
    void newerRecordIsLeftAlone() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.sqlite"));
        QCOMPARE(scalar(path, "PRAGMA user_version=7").isValid(), false);
        QCOMPARE(scalar(path, "PRAGMA user_version").toInt(), 7);
        ResultsDatabase db(path);
        QVERIFY(!db.record(run("/t/A.tst", "", 1, 1)));
        QCOMPARE(db.problem(), ResultsDatabase::Problem::Newer);
        QCOMPARE(db.takeMovedAside(), QString());
        // No table may appear in the file, not even from opening it.
        QCOMPARE(scalar(path, "SELECT COUNT(*) FROM sqlite_master").toInt(), 0);
    }

    // A folder that cannot be made (a file holds its name, which stops
    // even a test run as root): the run is refused, and nothing is moved.
    void folderCannotBeMade() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("quorrix")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ResultsDatabase db(dir.filePath(QStringLiteral("quorrix/results.sqlite")));
        QVERIFY(!db.record(run("/t/A.tst", "", 1, 1)));
        QCOMPARE(db.problem(), ResultsDatabase::Problem::CannotWrite);
        QCOMPARE(db.takeMovedAside(), QString());
        QVERIFY(db.runs({}).empty());
        // The folder still holds just the blocking file, with nothing moved aside or left over.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("quorrix")});
    }

    // A record the program may only read (opened read-only, as a file
    // without write permission is opened): the run is refused.
    void readOnlyRecord() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.sqlite"));
        {
            // The record is made and closed while it can still be written, so the later refusal
            // comes from the permissions and not from a missing file.
            ResultsDatabase db(path);
            QVERIFY(db.record(run("/t/A.tst", "", 1, 1)));
        }
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        if (QFileInfo(path).isWritable())
            QSKIP("the test runs as root, for whom no file is read-only");
        ResultsDatabase db(path);
        QVERIFY(!db.record(run("/t/A.tst", "", 1, 1)));
        QCOMPARE(db.problem(), ResultsDatabase::Problem::CannotWrite);
        QCOMPARE(db.takeMovedAside(), QString());
    }

    // Two programs record at the same time, each on its own connection and
    // thread: no run is lost, none is refused as locked.
    void twoWritersAtOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("results.sqlite"));
        constexpr int Runs = 150;
        std::atomic<int> refused{0};
        // Each thread builds its own ResultsDatabase, since a Qt SQL connection may be used only
        // in the thread that made it. Refusals are counted in an atomic because a failed QVERIFY
        // would merely leave this lambda.
        auto writer = [&](const QString& student) {
            ResultsDatabase db(path);
            std::vector<RecordedOutcome> outcomes;
            for (int k = 0; k < 20; ++k)
                outcomes.push_back({k, QStringLiteral("Q%1").arg(k), k % 2 == 0, "a"});
            for (int i = 0; i < Runs; ++i)
                if (!db.record(run("/t/A.tst", student, 10, 20, outcomes)))
                    ++refused;
        };
        std::thread first(writer, QStringLiteral("Ann"));
        std::thread second(writer, QStringLiteral("Ben"));
        first.join();
        second.join();
        QCOMPARE(refused.load(), 0);
        ResultsDatabase db(path);
        QCOMPARE(db.runs({{}, QStringLiteral("Ann")}).size(), std::size_t(Runs));
        QCOMPARE(db.runs({{}, QStringLiteral("Ben")}).size(), std::size_t(Runs));
        // 2 writers, 150 runs and 20 outcomes make 6000 rows, so no run was stored without its
        // answers.
        QCOMPARE(scalar(path, "SELECT COUNT(*) FROM outcomes").toInt(), 2 * Runs * 20);
    }

    // A field is quoted when it holds a comma, a quote or a line break; a blank, as in "b c", is
    // no reason.
    void csvQuoting_data() {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << QStringList{"a", "b c"} << QByteArray("a,b c\r\n");
        QTest::newRow("comma") << QStringList{"4,5", "x"} << QByteArray("\"4,5\",x\r\n");
        QTest::newRow("quote") << QStringList{"say \"hi\""} << QByteArray("\"say \"\"hi\"\"\"\r\n");
        QTest::newRow("newline") << QStringList{"two\nlines", ""} << QByteArray("\"two\nlines\",\r\n");
        QTest::newRow("carriage return") << QStringList{"a\rb"} << QByteArray("\"a\rb\"\r\n");
        // The literal is split after \x9f because the "e" that follows would be read as another
        // hex digit.
        QTest::newRow("utf-8") << QStringList{"Straße", "ñ"} << QByteArray("Stra\xc3\x9f" "e,\xc3\xb1\r\n");
    }
    void csvQuoting() {
        QFETCH(QStringList, row);
        QFETCH(QByteArray, line);
        // The byte order mark goes ahead of the first row, so a spreadsheet takes the text as
        // UTF-8.
        QCOMPARE(csvtable::write({row}), QByteArray("\xEF\xBB\xBF") + line);
    }
};

// No widgets are used here, so the tests run without a display.
QTEST_GUILESS_MAIN(TestResultsDatabase)
#include "tst_resultsdatabase.moc"
