// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/resultsdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <atomic>

namespace {

// SQLite's result codes that say the file is no database of its own.
const QString Corrupt = QStringLiteral("11");
const QString NotADatabase = QStringLiteral("26");
const QString Busy = QStringLiteral("5");
const QString Locked = QStringLiteral("6");

// How long a write waits for another copy's to end, in milliseconds, and
// how often it tries again after that.
constexpr int BusyTimeoutMs = 5000;
constexpr int WriteAttempts = 4;

// Dates are kept in UTC, in ISO 8601 with milliseconds.
QString storedDate(const QDateTime& when) {
    // This form sorts as text in the order of time, which ORDER BY started relies on.
    return when.toUTC().toString(Qt::ISODateWithMs);
}

// A text that is empty is stored as one, never as NULL.
QString text(const QString& value) {
    // Qt binds a null QString as NULL, which the NOT NULL columns refuse and which = in a filter
    // never matches.
    return value.isNull() ? QStringLiteral("") : value;
}

bool damaged(const QSqlError& error) {
    return error.nativeErrorCode() == Corrupt || error.nativeErrorCode() == NotADatabase;
}

bool busy(const QSqlError& error) {
    return error.nativeErrorCode() == Busy || error.nativeErrorCode() == Locked;
}

} // namespace

// Qt finds connections by name across the whole program, so each object takes a number of its own;
// removing one's connection then leaves the others' alone.
ResultsDatabase::ResultsDatabase(const QString& path) : path_(path) {
    static std::atomic<int> count{0};
    connection_ = QStringLiteral("quorrix-results-%1").arg(++count);
}

ResultsDatabase::~ResultsDatabase() {
    close();
}

QString ResultsDatabase::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/quorrix/results.sqlite");
}

// The order matters: Qt wants no QSqlDatabase left holding the connection when it is removed, so
// db_ is replaced by an empty one first. problem_ is kept, as open() relies on it afterwards.
void ResultsDatabase::close() {
    if (!db_.isValid())
        return;
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
    open_ = false;
}

QString ResultsDatabase::takeMovedAside() {
    return std::exchange(movedAside_, QString());
}

// For statements that bind nothing and whose rows are not needed. The error goes with the query,
// so a caller learns just whether it worked.
bool ResultsDatabase::exec(const QString& statement) {
    QSqlQuery query(db_);
    return query.exec(statement);
}

// Tries the file, tries again while another copy holds it, and starts a fresh one in place of a
// damaged one. openFile() tells these apart by what it leaves behind: busyOpening_ for a lock,
// problem_ still None for damage.
bool ResultsDatabase::open() {
    if (open_)
        return true;
    // A problem found once stays for the life of the program: each run
    // would only find it again.
    if (problem_ != Problem::None)
        return false;
    // Another copy making the file, or turning on its journal, holds it
    // for a moment.
    bool opened = openFile();
    // Up to three more tries, after 20, 40 and 60 ms, on top of SQLite's own wait.
    for (int attempt = 1; !opened && busyOpening_ && attempt < WriteAttempts; ++attempt) {
        QThread::msleep(20 * attempt);
        // A lock was noted as CannotWrite, and openFile() does not clear it.
        problem_ = Problem::None;
        opened = openFile();
    }
    if (opened)
        return true;
    // None after a failure means damage. A file that is Newer or cannot be written stays where it
    // is.
    if (problem_ == Problem::None && moveAside() && openFile())
        return true;
    if (problem_ == Problem::None)
        problem_ = Problem::CannotWrite;
    close();
    return false;
}

bool ResultsDatabase::openFile() {
    close();
    busyOpening_ = false;
    // SQLite makes the file but not the folder it is in.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        problem_ = Problem::CannotWrite;
        return false;
    }
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db_.setDatabaseName(path_);
    // Options are read when the connection opens, so they are set before open().
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db_.open()) {
        problem_ = Problem::CannotWrite;
        return false;
    }
    QSqlQuery wal(db_);
    if (!wal.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !wal.next() ||
        wal.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) {
        busyOpening_ = busy(wal.lastError());
        // Damage leaves problem_ at None, the sign for open() to move the file aside.
        if (!damaged(wal.lastError()))
            problem_ = Problem::CannotWrite;
        return false;
    }
    wal.finish();
    // A run lost in a power cut is the last one at worst; each commit need
    // not wait for the disk.
    exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // This belongs to the connection, not the file, so it is set at each opening; ON DELETE
    // CASCADE works only with it.
    exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    if (!prepareSchema())
        return false;
    open_ = true;
    return true;
}

// Compares the file's user_version with SchemaVersion: equal is ready, higher is refused, lower
// gets the tables. A file just made reads 0.
bool ResultsDatabase::prepareSchema() {
    QSqlQuery version(db_);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
        busyOpening_ = busy(version.lastError());
        if (!damaged(version.lastError()))
            problem_ = Problem::CannotWrite;
        return false;
    }
    const int found = version.value(0).toInt();
    version.finish();
    if (found == SchemaVersion)
        return true;
    if (found > SchemaVersion) {
        problem_ = Problem::Newer;
        return false;
    }
    // A fresh file. Two copies may make it at once: the immediate
    // transaction lets one make it and the other find it made.
    QSqlQuery begin(db_);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        busyOpening_ = busy(begin.lastError());
        problem_ = Problem::CannotWrite;
        return false;
    }
    // Both copies may have read 0 before either began. The second then runs the same statements
    // after the first commits, and IF NOT EXISTS leaves the tables as they are. The version is set
    // in the same transaction, so it is not seen without its tables.
    const bool made =
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS runs ("
                            "id INTEGER PRIMARY KEY, started TEXT NOT NULL, ended TEXT NOT NULL, "
                            "heading TEXT NOT NULL, file TEXT NOT NULL, student TEXT NOT NULL, "
                            "right INTEGER NOT NULL, done INTEGER NOT NULL, "
                            "percent INTEGER NOT NULL, seconds INTEGER NOT NULL)")) &&
        exec(QStringLiteral("CREATE INDEX IF NOT EXISTS runs_by_file ON runs (file, started)")) &&
        exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS outcomes ("
            "run INTEGER NOT NULL REFERENCES runs (id) ON DELETE CASCADE, "
            "position INTEGER NOT NULL, slot INTEGER NOT NULL, question TEXT NOT NULL, "
            "right INTEGER NOT NULL, answer TEXT NOT NULL, PRIMARY KEY (run, position)) "
            "WITHOUT ROWID")) &&
        exec(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion));
    if (!made || !exec(QStringLiteral("COMMIT"))) {
        exec(QStringLiteral("ROLLBACK"));
        problem_ = Problem::CannotWrite;
        return false;
    }
    return true;
}

bool ResultsDatabase::moveAside() {
    close();
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path_ + QStringLiteral(".damaged-") + stamp;
    // A second file set aside within the same second ends in -2, a third in -3.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path_ + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path_, aside))
        return false;
    // Its journal belongs to it, not to the fresh file.
    for (const QString& tail : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        // SQLite looks for a journal under the database's name plus the tail, so the renamed files
        // still fit together.
        if (QFileInfo::exists(path_ + tail))
            QFile::rename(path_ + tail, aside + tail);
    }
    movedAside_ = QFileInfo(aside).fileName();
    return true;
}

bool ResultsDatabase::record(const RunRecord& run) {
    if (!open())
        return false;
    // Another copy's long write may outlast the busy timeout: the run is
    // tried again a few times before it is given up.
    for (int attempt = 1; attempt <= WriteAttempts; ++attempt) {
        // Each try is a transaction of its own, rolled back when it fails, so trying again does
        // not store the run twice.
        const QSqlError why = writeRun(run);
        if (!why.isValid())
            return true;
        // Only a lock is worth waiting for.
        if (!busy(why))
            break;
        // The waits are 20, 40, 60 and 80 ms after the four tries; the calling thread sleeps
        // meanwhile.
        QThread::msleep(20 * attempt);
    }
    return false;
}

QSqlError ResultsDatabase::writeRun(const RunRecord& run) {
    // The write lock is taken at the start, so that the wait for another
    // copy's write is SQLite's busy timeout, not a failure part-way.
    QSqlQuery begin(db_);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return begin.lastError();
    // The first error is kept here, and once it is set the later steps are skipped down to the
    // ROLLBACK.
    QSqlError why;
    {
        // This block ends both queries before COMMIT, so that neither is still active then.
        QSqlQuery insert(db_);
        insert.prepare(QStringLiteral(
            "INSERT INTO runs (started, ended, heading, file, student, right, done, percent, "
            "seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        insert.addBindValue(storedDate(run.started));
        insert.addBindValue(storedDate(run.ended));
        insert.addBindValue(text(run.heading));
        insert.addBindValue(text(run.file));
        insert.addBindValue(text(run.student));
        insert.addBindValue(run.right);
        insert.addBindValue(run.done);
        insert.addBindValue(run.percent);
        insert.addBindValue(run.seconds);
        if (!insert.exec())
            why = insert.lastError();
        const qlonglong id = insert.lastInsertId().toLongLong();
        QSqlQuery outcome(db_);
        if (!why.isValid() &&
            !outcome.prepare(QStringLiteral("INSERT INTO outcomes (run, position, slot, question, "
                                            "right, answer) VALUES (?, ?, ?, ?, ?, ?)")))
            why = outcome.lastError();
        for (std::size_t i = 0; !why.isValid() && i < run.outcomes.size(); ++i) {
            const RecordedOutcome& o = run.outcomes[i];
            outcome.bindValue(0, id);
            outcome.bindValue(1, qlonglong(i));
            outcome.bindValue(2, o.slot);
            outcome.bindValue(3, text(o.question));
            outcome.bindValue(4, o.right ? 1 : 0);
            outcome.bindValue(5, text(o.answer));
            if (!outcome.exec())
                why = outcome.lastError();
        }
    }
    if (!why.isValid()) {
        QSqlQuery commit(db_);
        if (commit.exec(QStringLiteral("COMMIT")))
            return QSqlError();
        why = commit.lastError();
    }
    // Also reached after a failed COMMIT: a transaction left open would make the next BEGIN fail.
    exec(QStringLiteral("ROLLBACK"));
    return why;
}

// With both set this gives " WHERE file = :file AND student = :student", with none an empty text,
// so that it fits behind FROM runs in either case.
QString ResultsDatabase::where(const ResultsFilter& filter) {
    QStringList terms;
    if (filter.file)
        terms << QStringLiteral("file = :file");
    if (filter.student)
        terms << QStringLiteral("student = :student");
    return terms.isEmpty() ? QString()
                           : QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

// Must follow the same conditions as where(): a name is bound exactly when its term is in the
// statement.
void ResultsDatabase::bindFilter(QSqlQuery& query, const ResultsFilter& filter) {
    if (filter.file)
        query.bindValue(QStringLiteral(":file"), text(*filter.file));
    if (filter.student)
        query.bindValue(QStringLiteral(":student"), text(*filter.student));
}

// A record that cannot be opened or read gives an empty list, as one without runs does.
std::vector<RunRow> ResultsDatabase::runs(const ResultsFilter& filter) {
    std::vector<RunRow> rows;
    if (!open())
        return rows;
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // The id settles the order of runs begun in the same millisecond.
    query.prepare(QStringLiteral("SELECT started, heading, student, right, done, percent, "
                                 "seconds FROM runs") +
                  where(filter) + QStringLiteral(" ORDER BY started, id"));
    bindFilter(query, filter);
    if (!query.exec())
        return rows;
    while (query.next()) {
        RunRow row;
        row.started = QDateTime::fromString(query.value(0).toString(), Qt::ISODateWithMs);
        row.heading = query.value(1).toString();
        row.student = query.value(2).toString();
        row.right = query.value(3).toInt();
        row.done = query.value(4).toInt();
        row.percent = query.value(5).toInt();
        row.seconds = query.value(6).toInt();
        rows.push_back(std::move(row));
    }
    return rows;
}

QStringList ResultsDatabase::students(const ResultsFilter& filter) {
    QStringList names;
    if (!open())
        return names;
    // Filtered by file alone: with the student in it the list would hold just the one chosen.
    ResultsFilter byFile;
    byFile.file = filter.file;
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT DISTINCT student FROM runs") + where(byFile) +
                  QStringLiteral(" ORDER BY student"));
    bindFilter(query, byFile);
    if (!query.exec())
        return names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

// The inner SELECT takes the newest lastRuns runs of the filter, the outer one counts equal wrong
// answers in them, and the loop gathers these counts by question.
std::vector<MissedQuestion> ResultsDatabase::missed(const ResultsFilter& filter, int lastRuns) {
    std::vector<MissedQuestion> list;
    // SQLite reads a negative LIMIT as no limit, so such a number is stopped here.
    if (!open() || lastRuns <= 0)
        return list;
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT slot, question, answer, COUNT(*) FROM outcomes "
                                 "WHERE right = 0 AND run IN (SELECT id FROM runs") +
                  where(filter) +
                  QStringLiteral(" ORDER BY started DESC, id DESC LIMIT :last) "
                                 "GROUP BY slot, question, answer"));
    bindFilter(query, filter);
    query.bindValue(QStringLiteral(":last"), lastRuns);
    if (!query.exec())
        return list;
    // A question is its slot and its text together: a question changed
    // since is another question.
    QHash<QPair<int, QString>, int> index;
    while (query.next()) {
        const int slot = query.value(0).toInt();
        const QString question = query.value(1).toString();
        const int count = query.value(3).toInt();
        const auto key = qMakePair(slot, question);
        auto found = index.find(key);
        if (found == index.end()) {
            // Places in the list are kept, not pointers, as push_back() may move the items.
            found = index.insert(key, int(list.size()));
            list.push_back({slot, question, 0, {}});
        }
        MissedQuestion& q = list[std::size_t(*found)];
        // The sum covers all answers, also those cut below: counts of 4, 2, 1 and 1 give 8, with
        // 4, 2 and 1 kept.
        q.wrongCount += count;
        q.answers.append({query.value(2).toString(), count});
    }
    for (MissedQuestion& q : list) {
        std::stable_sort(q.answers.begin(), q.answers.end(),
                         [](const auto& a, const auto& b) { return a.count > b.count; });
        if (q.answers.size() > 3)
            q.answers.resize(3);
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a.wrongCount != b.wrongCount ? a.wrongCount > b.wrongCount : a.slot < b.slot;
    });
    return list;
}
