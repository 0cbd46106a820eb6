// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/regularfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a file that is not a regular one is.
FileReason kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return FileReason::IsFolder;
    if (S_ISFIFO(mode))
        return FileReason::IsNamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileReason::IsDevice;
    if (S_ISSOCK(mode))
        return FileReason::IsSocket;
    return FileReason::NotRegular;
}

FileResult notA(mode_t mode) {
    return FileResult::failure(kindOf(mode));
}

} // namespace

RegularFile::~RegularFile() {
    close();
}

FileResult RegularFile::open(const std::filesystem::path& file) {
    close();
    // What is plainly no regular file is not even opened: opening a device
    // can set it going.
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return notA(st.st_mode);
    // O_NONBLOCK: opening a named pipe would otherwise wait for a writer,
    // and a serial device for its line; a regular file ignores the flag.
    // The name may have changed since the look above; the open file is
    // checked again below.
    int fd;
    do
        fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return FileResult::failure(FileReason::NoSuchFile);
        if (error == EACCES || error == EPERM)
            return FileResult::failure(FileReason::NotAllowedToRead);
        return FileResult::failure(FileReason::NotOpened);
    }
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return FileResult::failure(FileReason::NotOpened);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return notA(st.st_mode);
    }
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(st.st_size);
    return {};
}

bool RegularFile::readAll(std::string& bytes, std::size_t limit) {
    bytes.clear();
    if (fd_ < 0 || size_ > limit)
        return false;
    // One byte more than the file held when it was opened shows at once
    // whether it has grown.
    bytes.resize(static_cast<std::size_t>(size_) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (bytes.size() > limit)
                break;
            bytes.resize(std::min(limit + 1, bytes.size() + bytes.size() / 2 + 4096));
        }
        const ssize_t n = ::read(fd_, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            bytes.clear();
            return false;
        }
        if (n == 0)
            break;
        have += static_cast<std::size_t>(n);
    }
    bytes.resize(have);
    return have <= limit;
}

namespace {

// From this size on a buffer is mapped on its own, in huge pages where the
// system gives them: a file of many megabytes is then read without a
// fault for every 4 KB of it.
constexpr std::size_t MappedFrom = std::size_t(4) << 20;

} // namespace

RegularFile::Bytes::~Bytes() {
    release(data, capacity);
}

void RegularFile::Bytes::release(char* data, std::size_t capacity) {
    if (!data)
        return;
    if (capacity >= MappedFrom)
        ::munmap(data, capacity);
    else
        delete[] data;
}

void RegularFile::Bytes::reserve(std::size_t n) {
    if (n <= capacity)
        return;
    char* more;
    if (n >= MappedFrom) {
        void* at = ::mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (at == MAP_FAILED)
            throw std::bad_alloc();
        ::madvise(at, n, MADV_HUGEPAGE);
        more = static_cast<char*>(at);
    } else {
        more = new char[n];
    }
    if (size)
        std::memcpy(more, data, size);
    release(data, capacity);
    data = more;
    capacity = n;
}

bool RegularFile::readAll(Bytes& bytes, std::size_t limit) {
    bytes.size = 0;
    if (fd_ < 0 || size_ > limit)
        return false;
    // One byte more than the file held when it was opened shows at once
    // whether it has grown.
    bytes.reserve(static_cast<std::size_t>(size_) + 1);
    for (;;) {
        if (bytes.size == bytes.capacity) {
            if (bytes.size > limit)
                break;
            bytes.reserve(std::min(limit + 1, bytes.capacity + bytes.capacity / 2 + 4096));
        }
        const ssize_t n = ::read(fd_, bytes.data + bytes.size, bytes.capacity - bytes.size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            bytes.size = 0;
            return false;
        }
        if (n == 0)
            break;
        bytes.size += static_cast<std::size_t>(n);
    }
    return bytes.size <= limit;
}

void RegularFile::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    size_ = 0;
}
