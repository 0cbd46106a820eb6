// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/terminationsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// Carries a signal from its handler into the event loop: the constructor opens a pipe, watches its
// read end and installs the handlers, handle() writes the signal's number as one byte, and
// readPipe() emits it as received().
int TerminationSignals::writeEnd_ = -1;

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writeEnd_ = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
    struct sigaction action {};
    action.sa_handler = &TerminationSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &oldTerm_);
    sigaction(SIGHUP, &action, &oldHup_);
}

TerminationSignals::~TerminationSignals() {
    if (pipe_[0] < 0)
        return;
    sigaction(SIGTERM, &oldTerm_, nullptr);
    sigaction(SIGHUP, &oldHup_, nullptr);
    // Cleared before the pipe closes, so that no later write goes to a closed descriptor.
    writeEnd_ = -1;
    delete notifier_;
    close(pipe_[0]);
    close(pipe_[1]);
}

void TerminationSignals::handle(int signal) {
    // write() may change errno, which the interrupted code may still need.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    if (writeEnd_ >= 0) [[maybe_unused]]
        const ssize_t n = write(writeEnd_, &byte, 1);
    errno = saved;
}

void TerminationSignals::readPipe() {
    unsigned char byte = 0;
    // The read end does not block, so the loop ends once the pipe is empty.
    while (read(pipe_[0], &byte, 1) == 1)
        emit received(byte);
}
