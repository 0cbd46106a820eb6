// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/savesession.h"

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// When this program started. A temporary file last written before then is
// no save of this program's, and one of another copy's still being written
// is locked.
const timespec ProgramStart = [] {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

timespec now() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t;
}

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
constexpr int HashDigits = 16;
constexpr std::string_view Prefix = ".quorrix-";
constexpr std::string_view Suffix = ".tmp";

std::string hex(std::uint64_t v, int digits) {
    static const char* symbols = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < digits; ++i, v >>= 4)
        out += symbols[v & 15];
    return out;
}

bool isHex(std::string_view s, std::size_t digits) {
    return s.size() == digits && s.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// FNV-1a: the same on every run and every machine, so that the names of a
// test's temporary files do not change from one run to the next.
std::uint64_t nameHash(std::string_view name) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// A temporary file of any test, as today's saves name them:
// ".quorrix-<hash of the target's name>-<tag>.tmp".
bool isTempName(std::string_view file) {
    if (!file.starts_with(Prefix) || !file.ends_with(Suffix))
        return false;
    file.remove_prefix(Prefix.size());
    file.remove_suffix(Suffix.size());
    return file.size() == HashDigits + 1 + TagDigits && file[HashDigits] == '-' &&
           isHex(file.substr(0, HashDigits), HashDigits) &&
           isHex(file.substr(HashDigits + 1), TagDigits);
}

// The test a temporary file was for, when it has the name earlier versions
// gave them: ".<target>.<tag>.tmp".
std::optional<std::string> olderTempTarget(std::string_view file) {
    if (!file.starts_with('.') || !file.ends_with(Suffix))
        return std::nullopt;
    file.remove_prefix(1);
    file.remove_suffix(Suffix.size());
    if (file.size() < TagDigits + 2 || file[file.size() - TagDigits - 1] != '.' ||
        !isHex(file.substr(file.size() - TagDigits), TagDigits))
        return std::nullopt;
    return std::string(file.substr(0, file.size() - TagDigits - 1));
}

} // namespace

SaveSession::SaveSession() : SaveSession(now(), ::fsync) {}

SaveSession::SaveSession(Sync sync) : SaveSession(now(), std::move(sync)) {}

SaveSession::SaveSession(const timespec& start, Sync sync)
    : start_(start), sync_(std::move(sync)), engine_(seed()) {}

SaveSession& SaveSession::program() {
    static SaveSession session(ProgramStart, ::fsync);
    return session;
}

std::string SaveSession::tempName(const std::string& target) {
    // Named after a hash of the target's name, so that a name as long as
    // the folder allows still leaves room for it.
    return std::string(Prefix) + hex(nameHash(target), HashDigits) + "-" +
           hex(engine_(), TagDigits) + std::string(Suffix);
}

void SaveSession::clearLeftovers(const fs::path& folder, const std::string& target) {
    std::error_code ec;
    const fs::path where = folder.empty() ? fs::path(".") : folder;
    const fs::path real = fs::canonical(where, ec);
    const std::string key = ec ? where.lexically_normal().native() : real.native();

    if (cleared_.insert(key).second) {
        std::multimap<std::string, fs::path> older;
        for (auto it = fs::directory_iterator(where, ec); !ec && it != fs::directory_iterator();
             it.increment(ec)) {
            const fs::path path = it->path();
            const std::string name = path.filename().native();
            if (isTempName(name))
                removeIfLeftOver(path);
            else if (std::optional<std::string> test = olderTempTarget(name))
                older.emplace(std::move(*test), path);
        }
        if (!older.empty())
            older_.emplace(key, std::move(older));
    }

    const auto found = older_.find(key);
    if (found == older_.end())
        return;
    auto [it, end] = found->second.equal_range(target);
    while (it != end) {
        std::error_code gone;
        if (removeIfLeftOver(it->second) || !fs::exists(fs::symlink_status(it->second, gone)))
            it = found->second.erase(it);
        else
            ++it;
    }
}

// Whatever cannot be looked at is left alone; so is anything but a regular
// file.
bool SaveSession::removeIfLeftOver(const fs::path& file) const {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool removed = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                         before(st.st_mtim, start_) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                         ::unlink(file.c_str()) == 0;
    ::close(fd);
    return removed;
}
