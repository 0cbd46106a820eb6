// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <sys/resource.h>

// A folder whose disk can be filled up. Where the test process may mount
// (as root), a small tmpfs is mounted over the folder, in a mount namespace
// of the process's own, so that nothing outside sees it and it goes with
// the process; fill() then fills it. Elsewhere the limit on the size of the
// files the process writes stands in for the full disk: fill() sets it to
// nothing, so that every write fails as on a full disk (with EFBIG, not
// ENOSPC).
class FullDisk {
public:
    explicit FullDisk(const QString& folder);
    // Unmounts the tmpfs, with every file written to it, or lifts the limit.
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // From now on nothing more can be written into the folder.
    void fill();
    // There is room again.
    void empty();

    bool mounted() const { return mounted_; }

private:
    QString folder_;
    bool mounted_ = false;
    bool full_ = false;
    rlimit limit_{};
    void (*sigxfsz_)(int) = nullptr;
};
