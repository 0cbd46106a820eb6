// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A file held in memory, with a name any open() takes, so that the
// reader's file forms are fuzzed as well as its streams, at the speed of
// memory and without a folder to clean up.
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Where it can be opened by name; empty when the system gave none.
    const std::string& path() const { return path_; }

    // From now on it holds exactly the bytes.
    bool hold(std::string_view bytes);
    // Grows it to the size, the new bytes a hole that takes no memory.
    bool grow(std::uint64_t size);

private:
    int fd_ = -1;
    std::string path_;
};
