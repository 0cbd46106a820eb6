// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fulldisk.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Makes writes fail by one of two means, settled in the constructor: a tmpfs stuffed with a filler
// file, or a file size limit of zero on the process. fill() and empty() both branch on mounted_,
// and full_ turns a repeated call into nothing. The destructor runs empty() first, so the lowered
// limit does not outlast the object.
const char* const Filler = ".filler";

// Once per process: mounts made after this are seen by this process alone.
bool ownMountNamespace() {
    static const bool own = unshare(CLONE_NEWNS) == 0 &&
                            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return own;
}

} // namespace

FullDisk::FullDisk(const QString& folder) : folder_(folder) {
    mounted_ = ownMountNamespace() && mount("tmpfs", QFile::encodeName(folder_).constData(),
                                            "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") == 0;
}

FullDisk::~FullDisk() {
    empty();
    if (mounted_)
        umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

void FullDisk::fill() {
    // Filling twice would save the zero limit as the one to restore.
    if (full_)
        return;
    full_ = true;
    if (mounted_) {
        const QByteArray path = QFile::encodeName(folder_ + QLatin1Char('/') + Filler);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        static const char block[4096] = {};
        while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {
        }
        // The last page the blocks left room for.
        while (fd >= 0 && ::write(fd, block, 1) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
        return;
    }
    getrlimit(RLIMIT_FSIZE, &limit_);
    // By default SIGXFSZ ends the process; ignored, it leaves write() to fail with EFBIG.
    sigxfsz_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = limit_;
    // Only the soft limit drops: an unprivileged process could not raise the hard one again.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
}

void FullDisk::empty() {
    if (!full_)
        return;
    full_ = false;
    if (mounted_) {
        QFile::remove(folder_ + QLatin1Char('/') + Filler);
        return;
    }
    // The limit rises before the old handler returns, so no write in between raises the signal
    // under it.
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, sigxfsz_);
}
