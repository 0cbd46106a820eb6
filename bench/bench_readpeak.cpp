// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of reading a test, per byte of its file: the resident memory
// the process gains at its peak while ReadTest reads the file into an empty
// store, over the file's size. Each figure is taken in a process of its own
// on a file made by another start of this program, so that no memory freed
// before the read is reused by it.
//
//   bench_readpeak make direct|windows1252 FILE    writes the test to FILE
//   bench_readpeak read FILE      prints the peak gained by ReadTest (kB)
//                                 and the file's size (bytes)
//   bench_readpeak floor FILE     the same for the file read in one read:
//                                 the least holding the file costs
#include "model/store.h"
#include "model/testfile.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A text of about 32,000 characters, every eighth one an e with an acute
// accent in Windows-1252, as bench_testfile's 64 MB file.
std::string largeText(int i) {
    std::string t = "question " + std::to_string(i) + " ";
    t.reserve(33000);
    while (t.size() < 33000)
        t += "caf\xE9 au";
    return t;
}

int make(const char* shape, const char* file) {
    auto s = std::make_unique<Store>();
    const bool large = std::strcmp(shape, "windows1252") == 0;
    if (!large && std::strcmp(shape, "direct") != 0)
        return 2;
    for (int i = 0; i < Store::MaxQuests; ++i) {
        QuestRec& q = s->Quests[i];
        q.QType = "DC";
        if (large) {
            q.QText = largeText(i);
            q.Answers[0] = largeText(i + 1000);
        } else {
            q.QText = "What is the name of question number " + std::to_string(i) + "?";
            q.Answers[0] = "the answer to question " + std::to_string(i);
        }
    }
    s->QuestCount = Store::MaxQuests;
    s->EditPos = Store::MaxQuests - 1;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    return writeTestTo(*s, out, WriteMode::Whole) && out.flush() ? 0 : 1;
}

// A field of /proc/self/status, in kB.
long status(const char* field) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    const std::size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
            value = std::strtol(line + n + 1, nullptr, 10);
            break;
        }
    std::fclose(f);
    return value;
}

// Sets the peak resident set back to the present one.
bool resetPeak() {
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY);
    if (fd < 0)
        return false;
    const bool done = ::write(fd, "5", 1) == 1;
    ::close(fd);
    return done;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], "make") == 0)
        return make(argv[2], argv[3]);
    if (argc != 3)
        return 2;
    const bool floor = std::strcmp(argv[1], "floor") == 0;
    if (!floor && std::strcmp(argv[1], "read") != 0)
        return 2;
    struct stat st {};
    if (::stat(argv[2], &st) != 0)
        return 1;
    auto store = std::make_unique<Store>();
    std::string bytes;
    const long before = status("VmRSS");
    if (before < 0 || !resetPeak())
        return 1;
    if (floor) {
        bytes.resize(std::size_t(st.st_size));
        const int fd = ::open(argv[2], O_RDONLY);
        if (fd < 0 || ::read(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
            return 1;
        ::close(fd);
    } else if (!ReadTest(*store, argv[2])) {
        return 1;
    }
    const long peak = status("VmHWM");
    std::printf("%ld %lld\n", peak - before, static_cast<long long>(st.st_size));
    return 0;
}
