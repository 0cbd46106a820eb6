// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

// What the saves of one run of the program share: the names of their
// temporary files, when the run started, the folders already cleared of
// what saves killed part-way left, and how a written file is flushed to
// disk.
//
// A temporary file left behind is removed only when it was last written
// before the run started and no save holds its lock, for another copy of
// the program may still be writing it. The first save in a folder clears
// the folder of the temporary files of every test, once in the run, so
// that later saves need not look through a folder of thousands of tests.
//
// Every save of the program shares program(); a test makes its own to
// stand for another run of the program, or for a disk that cannot be
// flushed.
class SaveSession {
public:
    // Flushes an open file to disk as fsync does: 0, or -1 with errno set.
    using Sync = std::function<int(int fd)>;

    // A run starting now, flushing with fsync.
    SaveSession();
    // The same, flushing with sync.
    explicit SaveSession(Sync sync);
    SaveSession(const SaveSession&) = delete;
    SaveSession& operator=(const SaveSession&) = delete;

    // The program's own, started with the program.
    static SaveSession& program();

    // A new name, hidden and of the same length whatever the target's, for
    // a temporary file of the target (a file name, without its folder).
    std::string tempName(const std::string& target);

    // Removes the temporary files left in the folder, every test's on the
    // first call for the folder in the run; on later calls only those that
    // earlier versions left for the target, already listed then.
    void clearLeftovers(const std::filesystem::path& folder, const std::string& target);

    int sync(int fd) const { return sync_(fd); }

private:
    SaveSession(const timespec& start, Sync sync);

    bool removeIfLeftOver(const std::filesystem::path& file) const;

    timespec start_;
    Sync sync_;
    std::mt19937_64 engine_;
    // Folders cleared in this run, their paths with links resolved.
    std::set<std::string> cleared_;
    // The temporary files found there under the names earlier versions gave
    // them (".Maths.tst.<tag>.tmp"), by folder and by the test they were
    // for: names of that form are common to many programs, so one is taken
    // for a save's only when its test is saved.
    std::map<std::string, std::multimap<std::string, std::filesystem::path>> older_;
};
