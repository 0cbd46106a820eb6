// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

// The outcome of writing or reading a test file. A failure carries a reason
// in plain words, written to follow "could not be saved: " or "could not be
// loaded: " in a message box, and for the reader the line at fault.
struct FileResult {
    bool ok = true;
    std::string reason; // e.g. "line 17 should hold a whole number"
    int line = 0;       // 1-based line of the fault when there is one, else 0

    explicit operator bool() const { return ok; }

    static FileResult failure(std::string why, int atLine = 0) {
        return FileResult{false, std::move(why), atLine};
    }
};
