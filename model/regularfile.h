// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/fileresult.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// A file opened for reading only when it is a regular file once links are
// followed. It is opened without waiting and then checked on the open
// descriptor, so a named pipe or a device under a test's or a picture's
// name is refused at once instead of holding the program, and nothing can
// be swapped in between the check and the reading.
class RegularFile {
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // On failure the reason says what the name leads to instead.
    FileResult open(const std::filesystem::path& file);

    int descriptor() const { return fd_; }
    std::uint64_t size() const { return size_; }

    // Bytes read whole into a buffer that is not filled with zeros first,
    // for a file of many megabytes.
    struct Bytes {
        Bytes() = default;
        ~Bytes();
        Bytes(const Bytes&) = delete;
        Bytes& operator=(const Bytes&) = delete;

        char* data = nullptr;
        std::size_t size = 0;
        std::size_t capacity = 0;

        // Room for n bytes in all, the bytes held kept.
        void reserve(std::size_t n);
        std::string_view view() const { return {data, size}; }

    private:
        static void release(char* data, std::size_t capacity);
    };

    // The whole file, if it can be read to its end and holds at most limit
    // bytes (it may have grown since it was opened).
    bool readAll(std::string& bytes, std::size_t limit);
    bool readAll(Bytes& bytes, std::size_t limit);

private:
    void close();

    int fd_ = -1;
    std::uint64_t size_ = 0;
};
