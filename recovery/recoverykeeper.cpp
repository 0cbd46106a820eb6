// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/recoverykeeper.h"

#include "model/savefile.h"
#include "model/store.h"
#include "model/testfile.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

#include <sstream>

namespace {
// Keeps a copy of the unsaved test in the user's state folder and finds copies left by programs
// that have ended. A change starts a timer, and when it runs out the test's bytes are compared
// with those last saved: a difference is written, a match removes the copy. A lock file beside the
// copy tells other programs that its keeper still runs. An orphan found is held together with its
// lock until releaseOrphan lets both go.
const QString Prefix = QStringLiteral("unsaved-");
const QString CopySuffix = QStringLiteral(".copy");

QString lockPathFor(const QString& copy) {
    // "unsaved-1.copy" gives "unsaved-1.lock". The path must end in CopySuffix, as that many
    // characters are cut unchecked.
    return copy.chopped(CopySuffix.size()) + QStringLiteral(".lock");
}
} // namespace

QString RecoveryKeeper::stateFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset variable reads as empty, which is not an absolute path, so it takes the default
    // like a relative one.
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/quorrix");
}

RecoveryKeeper::RecoveryKeeper(Store& store, const QDir& workFolder, QObject* parent)
    : QObject(parent), store_(store), workFolder_(workFolder), folder_(stateFolder()),
      id_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    timer_.setObjectName(QStringLiteral("recoveryTimer"));
    timer_.setSingleShot(true);
    timer_.setInterval(QuietInterval);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::tick);
    // The test as it stands at the start counts as saved.
    baseline_ = testBytes();
    // The folder holds the user's own state: it is theirs alone.
    QDir().mkpath(folder_);
    QFile::setPermissions(folder_,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    lock_ = std::make_unique<QLockFile>(lockPathFor(copyPath()));
    // Asked for before a copy can be written, so that another program's search meets the lock as
    // soon as there is a copy. It does not wait.
    lock_->tryLock(0);
}

// Leaves an undecided orphan's file on disk, to be found by a later search.
RecoveryKeeper::~RecoveryKeeper() {
    releaseOrphan();
}

QString RecoveryKeeper::copyPath() const {
    return folder_ + QLatin1Char('/') + Prefix + id_ + CopySuffix;
}

std::string RecoveryKeeper::testBytes() const {
    std::ostringstream out;
    writeTestTo(store_, out, WriteMode::Whole);
    return std::move(out).str();
}

void RecoveryKeeper::noteChange() {
    // Starting a running timer begins its interval anew, so the copy waits for a pause in the
    // changes.
    timer_.start();
}

void RecoveryKeeper::tick() {
    timer_.stop();
    if (beforeWrite_)
        beforeWrite_();
    // What the hook stored is in this copy; it calls for no other.
    timer_.stop();
    writeCopy();
}

void RecoveryKeeper::writeNow() {
    tick();
}

void RecoveryKeeper::markSaved() {
    timer_.stop();
    baseline_ = testBytes();
    removeCopy();
}

void RecoveryKeeper::writeCopy() {
    const std::string bytes = testBytes();
    // Changes taken back to the saved state need no copy.
    if (bytes == baseline_) {
        removeCopy();
        return;
    }
    if (bytes == written_)
        return;
    RecoveryCopy copy;
    copy.heading = store_.TestName;
    copy.folder = QFile::encodeName(workFolder_.absolutePath());
    copy.written = QDateTime::currentDateTime();
    copy.test = QByteArray::fromStdString(bytes);
    const QByteArray all = copy.encode();
    QDir().mkpath(folder_);
    // A copy that cannot be written leaves the last one in place; the next
    // change tries again, and the user is told once.
    const FileResult result =
        SaveFile::replace(QFile::encodeName(copyPath()).toStdString(),
                          std::string_view(all.constData(), std::size_t(all.size())));
    // Since written_ changes on success alone, a failed copy is tried again even if the test has
    // not changed.
    if (result) {
        written_ = bytes;
    } else if (!failureTold_) {
        failureTold_ = true;
        emit copyNotWritten(result);
    }
}

void RecoveryKeeper::removeCopy() {
    // Removing a file that does not exist fails too, so its absence is checked as well. Clearing
    // written_ lets the same bytes be written again.
    if (QFile::remove(copyPath()) || !QFile::exists(copyPath()))
        written_.clear();
}

// Takes the first free name: ".damaged", then ".damaged-2", ".damaged-3". These do not match the
// pattern of copies, so a search does not meet them again.
void RecoveryKeeper::setAside(const QString& path) {
    const QString base = path.chopped(CopySuffix.size());
    QString aside = base + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = base + QStringLiteral(".damaged-%1").arg(n);
    if (QFile::rename(path, aside))
        damagedName_ = aside;
    else {
        // A file that cannot be renamed is remembered, or the next search would stop at it again.
        passed_.insert(path);
        damagedName_ = path;
    }
}

void RecoveryKeeper::releaseOrphan() {
    if (orphanLock_)
        orphanLock_->unlock();
    orphanLock_.reset();
    orphanPath_.clear();
    orphan_ = RecoveryCopy{};
}

RecoveryKeeper::Found RecoveryKeeper::findOrphan() {
    releaseOrphan();
    const QDir dir(folder_);
    // Directories are listed as well; one with a copy's name fails the isFile test and is set
    // aside.
    const QStringList names =
        dir.entryList({Prefix + QLatin1Char('*') + CopySuffix},
                      QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        if (path == copyPath() || passed_.contains(path))
            continue;
        // A lock whose program still runs is held; one left by a program
        // that ended, however it ended, can be taken at once.
        auto lock = std::make_unique<QLockFile>(lockPathFor(path));
        // Zero turns off expiry by age, so a program running for days keeps its lock.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue;
        QFile file(path);
        std::optional<RecoveryCopy> copy;
        if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
            copy = RecoveryCopy::decode(file.readAll());
        if (copy) {
            // The whole test is read now, so that a damaged one is told
            // before it is offered, never loaded half.
            auto check = std::make_unique<Store>();
            std::istringstream in(copy->test.toStdString());
            if (!readTestFrom(*check, in))
                copy.reset();
        }
        if (!copy) {
            // Closed first because some systems refuse to rename an open file. The lock is held
            // until the file is set aside, and the search ends here; another call goes on to the
            // remaining copies.
            file.close();
            setAside(path);
            lock->unlock();
            return Found::Damaged;
        }
        orphanLock_ = std::move(lock);
        orphanPath_ = path;
        orphan_ = *copy;
        return Found::Offer;
    }
    return Found::None;
}

bool RecoveryKeeper::restoreOrphan() {
    if (orphanPath_.isEmpty())
        return false;
    std::istringstream in(orphan_.test.toStdString());
    if (!readTestFrom(store_, in)) {
        setAside(orphanPath_);
        releaseOrphan();
        return false;
    }
    // Set before writeCopy, which takes the new copy's heading from it.
    store_.TestName = orphan_.heading;
    timer_.stop();
    // This program keeps the test from now on, before the old copy goes.
    writeCopy();
    discardOrphan();
    return true;
}

// The file is removed while its lock is still held, so that no other program can pick it up in
// between.
void RecoveryKeeper::discardOrphan() {
    if (!orphanPath_.isEmpty())
        QFile::remove(orphanPath_);
    releaseOrphan();
}
