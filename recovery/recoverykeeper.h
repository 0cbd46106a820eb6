// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/fileresult.h"
#include "recovery/recoverycopy.h"

#include <QDir>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

class QLockFile;
class Store;

// Keeps a copy of the test in memory in the user's state folder while it
// differs from what was last loaded, saved or emptied, so that Exit, a crash
// or a logout loses at most the last moments of writing.
//
// "Differs" is decided on the bytes Save would write: a change counter would
// have to be bumped by every path that touches the store, and a change
// undone would still count; writing a test of 1000 questions into memory
// costs far less than the quiet interval.
//
// Each program names its copy by an id of its own and holds a lock file
// beside it while it runs, so that two programs keep apart and a copy is
// offered only once the program that wrote it has ended. Copies are written
// whole or not at all.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // How long after the last change the copy is written.
    static constexpr int QuietInterval = 2000;

    // $XDG_STATE_HOME/quorrix, or ~/.local/state/quorrix when it is unset or
    // not absolute, as the desktop's base folders are.
    static QString stateFolder();

    RecoveryKeeper(Store& store, const QDir& workFolder, QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    // Run before the copy is written at a tick or at the end, so that what
    // is shown but not yet stored is in it.
    void setBeforeWrite(std::function<void()> hook) { beforeWrite_ = std::move(hook); }

    // The test changed: the copy follows once changes stop for a moment.
    void noteChange();
    // The quiet timer's handler.
    void tick();
    // The program ends: the copy follows at once.
    void writeNow();
    // The test in memory was loaded, saved or emptied: it is what a copy is
    // compared with, and this program's copy goes.
    void markSaved();

    QString copyPath() const;
    QTimer& timer() { return timer_; }

    // A copy left by a program no longer running, taken so that no other
    // program offers it meanwhile. Damaged: it could not be read and was set
    // aside under damagedName().
    enum class Found { None, Offer, Damaged };
    Found findOrphan();
    const RecoveryCopy& orphan() const { return orphan_; }
    QString damagedName() const { return damagedName_; }
    // Puts the copy offered into the store as it was, heading included, and
    // keeps it as this program's copy. False, with the copy set aside and
    // the store untouched, when its test cannot be read.
    bool restoreOrphan();
    // Removes the copy offered.
    void discardOrphan();

signals:
    // The copy could not be written, for the first time in this program:
    // the work is safe only once it is saved.
    void copyNotWritten(const FileResult& why);

private:
    std::string testBytes() const;
    void writeCopy();
    void removeCopy();
    void setAside(const QString& path);
    void releaseOrphan();

    Store& store_;
    QDir workFolder_;
    QString folder_;
    QString id_;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    std::function<void()> beforeWrite_;
    std::string baseline_;
    std::string written_; // the test part of this program's copy; empty: none
    bool failureTold_ = false;
    std::unique_ptr<QLockFile> orphanLock_;
    QString orphanPath_;
    RecoveryCopy orphan_;
    QString damagedName_;
    QSet<QString> passed_; // copies that could be neither read nor set aside
};
