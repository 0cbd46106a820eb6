// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoryfile.h"

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

// Keeps one descriptor of a file without a folder entry and names it through /proc, so the path
// works only while the object lives.
MemoryFile::MemoryFile() : fd_(::memfd_create("quorrix-test", MFD_CLOEXEC)) {
    if (fd_ >= 0)
        path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool MemoryFile::hold(std::string_view bytes) {
    // Cutting to nothing first also drops a tail left by grow().
    if (fd_ < 0 || ::ftruncate(fd_, 0) != 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        // May write less than asked, hence the loop.
        const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

bool MemoryFile::grow(std::uint64_t size) {
    return fd_ >= 0 && ::ftruncate(fd_, off_t(size)) == 0;
}
