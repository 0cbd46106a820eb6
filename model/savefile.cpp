// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/savefile.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <random>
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

// When this program started. A temporary file last written before then is
// no save of this program's, and one of another copy's still being written
// is locked.
const timespec ProgramStart = [] {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

bool before(const timespec& a, const timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

std::uint64_t seed() {
    try {
        return std::random_device{}();
    } catch (...) {
        // Without a random device the clock tells saves apart well enough.
        return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

constexpr int TagDigits = 12;

std::string hex(std::uint64_t v, int digits) {
    static const char* symbols = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < digits; ++i, v >>= 4)
        out += symbols[v & 15];
    return out;
}

std::string randomTag() {
    static std::mt19937_64 engine{seed()};
    return hex(engine(), TagDigits);
}

// FNV-1a: the same on every run and every machine, so that a later save
// finds the temporary files an earlier one left.
std::uint64_t nameHash(std::string_view name) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// The temporary files of a target are hidden, so that no listing of test
// files picks them up, and named after a hash of the target's name, so that
// a name as long as the folder allows still leaves room for them.
std::string tempPrefix(const std::string& name) {
    return ".quorrix-" + hex(nameHash(name), 16) + "-";
}
constexpr std::string_view TempSuffix = ".tmp";

bool isTag(std::string_view s) {
    return s.size() == TagDigits &&
           s.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A temporary file of the target's: the name of today's saves, or the one
// earlier versions gave them (".Maths.tst.<tag>.tmp").
bool isTempOf(std::string_view file, const std::string& name) {
    if (!file.ends_with(TempSuffix))
        return false;
    file.remove_suffix(TempSuffix.size());
    for (const std::string& prefix : {tempPrefix(name), "." + name + "."}) {
        if (file.starts_with(prefix) && isTag(file.substr(prefix.size())))
            return true;
    }
    return false;
}

// Removes what saves of the target killed part-way left: temporary files
// last written before this program started and locked by no save still
// going on. Whatever cannot be looked at is left alone.
void removeStaleTemps(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    const fs::path where = folder.empty() ? fs::path(".") : folder;
    for (auto it = fs::directory_iterator(where, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const fs::path path = it->path();
        if (!isTempOf(path.filename().native(), name))
            continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && before(st.st_mtim, ProgramStart) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        ::close(fd);
    }
}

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
void syncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

FileResult notWritten() {
    return FileResult::failure(FileReason::NotWrittenToEnd);
}

} // namespace

SaveFile::SaveFile(fs::path target, Link link) : target_(std::move(target)), link_(link) {}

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

    removeStaleTemps(folder, name);

    // Created exclusively, so two saves never share one, and locked until
    // it has replaced the target.
    int fd = -1;
    int error = 0;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp_ = folder / (tempPrefix(name) + randomTag() + std::string(TempSuffix));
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
    if (!*stream_ || std::fflush(file_) != 0 || ::fsync(fileno(file_)) != 0) {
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
    syncFolder(target_.parent_path());
    return {};
}

FileResult SaveFile::replace(const fs::path& target, std::string_view contents, Link link) {
    SaveFile save(target, link);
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
