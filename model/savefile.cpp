// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/savefile.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <streambuf>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

// An output buffer that hands everything straight to the C stream, which
// buffers on its own.
class SaveFile::Buffer : public std::streambuf {
public:
    explicit Buffer(std::FILE* file) : file_(file) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        return std::fputc(traits_type::to_char_type(c), file_) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<std::size_t>(n), file_));
    }
    int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

private:
    std::FILE* file_;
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
    if (fd >= 0 && (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !(file_ = ::fdopen(fd, "wb")))) {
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
    buffer_ = std::make_unique<Buffer>(file_);
    stream_ = std::make_unique<std::ostream>(buffer_.get());
    return {};
}

std::ostream& SaveFile::stream() {
    return *stream_;
}

FileResult SaveFile::commit() {
    if (!file_)
        return FileResult::failure(FileReason::NotOpenForWriting);
    stream_->flush();
    if (!*stream_ || std::fflush(file_) != 0 || session_.sync(fileno(file_)) != 0) {
        discard();
        return notWritten();
    }

    // The new file keeps the old one's permissions; a link's are not a
    // file's.
    struct stat old {};
    if (statOf(target_, link_, old) && !S_ISLNK(old.st_mode))
        ::fchmod(fileno(file_), old.st_mode & 07777);

    // Renamed while still locked, so that no other save takes it for one
    // left behind.
    std::error_code ec;
    fs::rename(temp_, target_, ec);
    if (ec) {
        discard();
        return FileResult::failure(FileReason::NotReplaced);
    }
    temp_.clear();
    std::fclose(file_);
    file_ = nullptr;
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
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_.empty()) {
        std::error_code ec;
        fs::remove(temp_, ec);
        temp_.clear();
    }
}
