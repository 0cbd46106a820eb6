// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <string>
#include <unistd.h>

// The process in a folder for as long as it lives, as the program started
// there; then back where it was. The folder is named by its bytes, which
// need not be UTF-8.
class StartedIn {
public:
    explicit StartedIn(const std::string& folder)
        : before_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          entered_(before_ >= 0 && ::chdir(folder.c_str()) == 0) {}
    ~StartedIn() {
        if (before_ < 0)
            return;
        [[maybe_unused]] const int back = ::fchdir(before_);
        ::close(before_);
    }
    StartedIn(const StartedIn&) = delete;
    StartedIn& operator=(const StartedIn&) = delete;
    bool entered() const { return entered_; }

private:
    int before_;
    bool entered_;
};
