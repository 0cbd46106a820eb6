// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <thread>

// A named pipe with a writer waiting behind it. A reader that opens the pipe
// the blocking way is let in and given the bytes, so the program that
// should have refused the pipe visibly reads them instead of hanging the
// test; a reader that refuses the pipe leaves the bytes unread.
class PipeFeeder {
public:
    // Makes the pipe at path and starts the writer.
    PipeFeeder(std::string path, std::string bytes);
    // Lets the writer through if nobody opened the pipe, and waits for it.
    ~PipeFeeder();
    PipeFeeder(const PipeFeeder&) = delete;
    PipeFeeder& operator=(const PipeFeeder&) = delete;

    bool made() const { return made_; }

private:
    std::string path_;
    bool made_ = false;
    std::thread writer_;
};
