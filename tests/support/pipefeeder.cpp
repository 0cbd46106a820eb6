// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/pipefeeder.h"

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

PipeFeeder::PipeFeeder(std::string path, std::string bytes) : path_(std::move(path)) {
    made_ = ::mkfifo(path_.c_str(), 0644) == 0;
    if (!made_)
        return;
    writer_ = std::thread([path = path_, bytes = std::move(bytes)] {
        // A reader that closes at once makes the write fail; that is a
        // refusal, not a reason to end the test process.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        if (::write(fd, bytes.data(), bytes.size()) < 0) {
            // Refused: the reader had gone.
        }
        ::close(fd);
    });
}

PipeFeeder::~PipeFeeder() {
    if (!made_)
        return;
    // The writer waits in open() until some reader comes; be that reader.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer_.join();
    if (fd >= 0)
        ::close(fd);
    ::unlink(path_.c_str());
}
