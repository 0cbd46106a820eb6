// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/savefile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <streambuf>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

// An output buffer over the temporary file's descriptor. Small pieces are
// gathered; a piece as large as the buffer goes to the file at once, so
// that a test formatted in one piece leaves in one write.
class SaveFile::Buffer : public std::streambuf {
public:
    explicit Buffer(int fd) : fd_(fd), space_(new char[Size]) {
        setp(space_.get(), space_.get() + Size);
    }

protected:
    int_type overflow(int_type c) override {
        if (!drain())
            return traits_type::eof();
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (n <= epptr() - pptr()) {
            std::memcpy(pptr(), s, std::size_t(n));
            pbump(int(n));
            return n;
        }
        if (!drain())
            return 0;
        if (n >= std::streamsize(Size))
            return writeAll(s, std::size_t(n)) ? n : 0;
        std::memcpy(pptr(), s, std::size_t(n));
        pbump(int(n));
        return n;
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    static constexpr std::size_t Size = 64 * 1024;

    bool drain() {
        const std::size_t n = std::size_t(pptr() - pbase());
        setp(space_.get(), space_.get() + Size);
        return n == 0 || writeAll(space_.get(), n);
    }

    bool writeAll(const char* s, std::size_t n) {
        while (n > 0) {
            const ssize_t done = ::write(fd_, s, n);
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0)
                return false;
            s += done;
            n -= std::size_t(done);
        }
        return true;
    }

    int fd_;
    std::unique_ptr<char[]> space_;
};

namespace {

// The target as it is in its folder, a link there itself when the link is
// to be replaced; false when there is none.
bool statOf(const fs::path& file, SaveFile::Link link, struct stat& st) {
    return (link == SaveFile::Link::Replace ? ::lstat(file.c_str(), &st)
                                            : ::stat(file.c_str(), &st)) == 0;
}

// The user may not write the file: the system says so, or, for an
// administrator whom the system lets write anything, the file has no write
// permission for anyone, as a file made read-only on purpose has. A link
// to be replaced is only a name in the folder, which is for the folder to
// refuse.
bool isReadOnly(const fs::path& file, SaveFile::Link link) {
    struct stat st {};
    if (!statOf(file, link, st) || S_ISLNK(st.st_mode))
        return false;
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
        return true;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The new name of the file is on disk only once its folder is: without this
// a power cut soon after the save could bring back the old file. A folder
// that cannot be flushed (some file systems refuse) is left as the system
// keeps it; the file itself is already in place.
void syncFolder(const fs::path& folder, const SaveSession& session) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    session.sync(fd);
    ::close(fd);
}

FileResult notWritten() {
    return FileResult::failure(FileReason::NotWrittenToEnd);
}

} // namespace

SaveFile::SaveFile(fs::path target, Link link, SaveSession& session)
    : target_(std::move(target)), link_(link), session_(session) {}

SaveFile::~SaveFile() {
    discard();
}

std::size_t SaveFile::longestName(const fs::path& folder) {
    const long n = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return n > 0 ? std::size_t(n) : 255;
}

FileResult SaveFile::open() {
    if (target_.filename().empty())
        return FileResult::failure(FileReason::NoFileName);
    std::error_code ec;
    if (link_ == Link::Follow && fs::is_symlink(target_, ec)) {
        const fs::path real = fs::canonical(target_, ec);
        if (!ec)
            target_ = real;
    }
    const fs::file_status inPlace =
        link_ == Link::Follow ? fs::status(target_, ec) : fs::symlink_status(target_, ec);
    if (fs::is_directory(inPlace))
        return FileResult::failure(FileReason::FolderInItsPlace);
    const fs::path folder = target_.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec))
        return FileResult::failure(FileReason::NoFolder);
    const std::string name = target_.filename().native();
    if (const std::size_t longest = longestName(folder); name.size() > longest)
        return FileResult::failure(FileReason::NameTooLong, {static_cast<std::int64_t>(longest)});
    if (isReadOnly(target_, link_))
        return FileResult::failure(FileReason::ReadOnly);

    session_.clearLeftovers(folder, name);

    // Created exclusively, so two saves never share one, and locked until
    // it has replaced the target.
    int fd = -1;
    int error = 0;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp_ = folder / session_.tempName(name);
        fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        error = errno;
        if (fd < 0 && error != EEXIST)
            break;
    }
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        ::unlink(temp_.c_str());
        fd = -1;
    }
    if (fd < 0) {
        temp_.clear();
        if (error == ENOSPC || error == EDQUOT)
            return FileResult::failure(FileReason::DiskFull);
        return FileResult::failure(FileReason::CannotCreate);
    }
    fd_ = fd;
    buffer_ = std::make_unique<Buffer>(fd_);
    stream_ = std::make_unique<std::ostream>(buffer_.get());
    return {};
}

std::ostream& SaveFile::stream() {
    return *stream_;
}

FileResult SaveFile::commit() {
    if (fd_ < 0)
        return FileResult::failure(FileReason::NotOpenForWriting);
    stream_->flush();
    if (!*stream_ || session_.sync(fd_) != 0) {
        discard();
        return notWritten();
    }

    // The new file keeps the old one's permissions; a link's are not a
    // file's.
    struct stat old {};
    if (statOf(target_, link_, old) && !S_ISLNK(old.st_mode))
        ::fchmod(fd_, old.st_mode & 07777);

    // Renamed while still locked, so that no other save takes it for one
    // left behind.
    std::error_code ec;
    fs::rename(temp_, target_, ec);
    if (ec) {
        discard();
        return FileResult::failure(FileReason::NotReplaced);
    }
    temp_.clear();
    ::close(fd_);
    fd_ = -1;
    syncFolder(target_.parent_path(), session_);
    return {};
}

FileResult SaveFile::replace(const fs::path& target, std::string_view contents, Link link,
                             SaveSession& session) {
    SaveFile save(target, link, session);
    if (FileResult r = save.open(); !r)
        return r;
    save.stream().write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return save.commit();
}

void SaveFile::discard() {
    stream_.reset();
    buffer_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        std::error_code ec;
        fs::remove(temp_, ec);
        temp_.clear();
    }
}
