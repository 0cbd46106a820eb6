#include "model/savefile.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <streambuf>
#include <string>
#include <system_error>

#if __has_include(<unistd.h>)
#include <unistd.h>
#define QUORRIX_HAVE_FSYNC 1
#endif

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

std::uint64_t seed() {
    try {
        return std::random_device{}();
    } catch (...) {
        // Without a random device the clock tells saves apart well enough.
        return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

std::string randomTag() {
    static std::mt19937_64 engine{seed()};
    static const char* digits = "0123456789abcdef";
    std::uint64_t v = engine();
    std::string tag;
    for (int i = 0; i < 12; ++i, v >>= 4)
        tag += digits[v & 15];
    return tag;
}

} // namespace

SaveFile::SaveFile(fs::path target) : target_(std::move(target)) {}

SaveFile::~SaveFile() {
    discard();
}

FileResult SaveFile::open() {
    if (target_.filename().empty())
        return FileResult::failure("no file name was given");
    std::error_code ec;
    // Saving through a link replaces the file it points to, not the link.
    if (fs::is_symlink(target_, ec)) {
        const fs::path real = fs::canonical(target_, ec);
        if (!ec)
            target_ = real;
    }
    if (fs::is_directory(target_, ec))
        return FileResult::failure("there is a folder of that name in its place");
    const fs::path folder = target_.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec))
        return FileResult::failure("its folder does not exist");

    // A hidden name that no listing of test files picks up; created
    // exclusively, so two saves never share one.
    for (int attempt = 0; attempt < 16 && !file_; ++attempt) {
        temp_ = folder / ("." + target_.filename().string() + "." + randomTag() + ".tmp");
        file_ = std::fopen(temp_.c_str(), "wbx");
    }
    if (!file_) {
        temp_.clear();
        return FileResult::failure("a file cannot be created in its folder");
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
        return FileResult::failure("the file was not opened for writing");
    const FileResult notWritten =
        FileResult::failure("the file could not be written to its end (the disk may be full)");
    stream_->flush();
    if (!*stream_ || std::fflush(file_) != 0) {
        discard();
        return notWritten;
    }
#ifdef QUORRIX_HAVE_FSYNC
    if (::fsync(fileno(file_)) != 0) {
        discard();
        return notWritten;
    }
#endif
    const int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0) {
        discard();
        return notWritten;
    }

    std::error_code ec;
    // The new file keeps the old one's permissions.
    const fs::file_status old = fs::status(target_, ec);
    if (!ec && fs::exists(old))
        fs::permissions(temp_, old.permissions(), ec);

    fs::rename(temp_, target_, ec);
    if (ec) {
        discard();
        return FileResult::failure("the old file could not be replaced");
    }
    temp_.clear();
    return {};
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
