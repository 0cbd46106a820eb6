// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filereason.h"

#include <array>
#include <cstdint>

// The outcome of writing or reading a test file. A failure carries its
// reason as a code with the numbers it names, to be put in words after
// "could not be saved: " or "could not be loaded: " in a message box
// (filereason::text), and for the reader the line at fault.
struct FileResult {
    using Args = std::array<std::int64_t, 2>;

    bool ok = true;
    FileReason reason = FileReason::None; // e.g. FileReason::NotWholeNumber
    Args args{};  // the numbers the reason names besides the line, as FileReason says
    int line = 0; // 1-based line of the fault when there is one, else 0

    explicit operator bool() const { return ok; }
    bool operator==(const FileResult&) const = default;

    static FileResult failure(FileReason why, Args numbers = {}) {
        return FileResult{false, why, numbers, 0};
    }
    // A fault of the reader at a line of the file.
    static FileResult failureAt(int atLine, FileReason why, Args numbers = {}) {
        return FileResult{false, why, numbers, atLine};
    }
};
