// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the largest tests the format holds, beside their
// floors: 1000 labelling questions of 12 labels with short label texts (held
// in a string's own inline buffer) and with long ones (40 characters, which
// are not), 1000 direct questions and 1000 multiple choice questions of 11
// wrong choices; and the largest file the reader takes, 64 MB of long
// direct questions, in ASCII and in Windows-1252.
//
// Reading is set beside a std::getline loop over the same lines and, lower,
// a bare memchr split of the same bytes (read from the file, for a file);
// writing beside the same lines streamed out, and a save beside one write
// of the same bytes, fsync, rename and the folder's fsync, in a folder of
// its own and in one that holds 50,000 tests. Goals: reading within twice
// the memchr split, a save within 1.3 times the single write.
#include "model/store.h"
#include "model/testfile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

enum Shape { ShortLabels, LongLabels, Direct, Multiple, LargeAscii, LargeWindows1252 };

// A text of 40 characters, past any inline buffer of std::string.
std::string longText(int k) {
    std::string t = "the left anterior descending artery " + std::to_string(k);
    t.resize(40, '.');
    return t;
}

// A text of about 32,000 characters, every eighth one an e with an acute
// accent when it is to be Windows-1252 (a byte that is no UTF-8).
std::string largeText(int i, bool windows1252) {
    std::string t = "question " + std::to_string(i) + " ";
    t.reserve(33000);
    while (t.size() < 33000)
        t += windows1252 ? "caf\xE9 au" : "cafe au ";
    return t;
}

std::unique_ptr<Store> largestTest(Shape shape) {
    auto s = std::make_unique<Store>();
    for (int i = 0; i < Store::MaxQuests; ++i) {
        QuestRec& q = s->Quests[i];
        if (shape == LargeAscii || shape == LargeWindows1252) {
            q.QType = "DC";
            q.QText = largeText(i, shape == LargeWindows1252);
            q.Answers[0] = largeText(i + 1000, shape == LargeWindows1252);
            continue;
        }
        if (shape == Multiple) {
            q.QType = "MC";
            q.QText = "Which of these is the answer to question " + std::to_string(i) + "?";
            q.RightAnswer = "the right choice " + std::to_string(i);
            for (int k = 0; k < 11; ++k)
                q.Answers[k] = "wrong choice " + std::to_string(k);
            continue;
        }
        if (shape == Direct) {
            q.QType = "DC";
            q.QText = "What is the name of question number " + std::to_string(i) + "?";
            q.Answers[0] = "the answer to question " + std::to_string(i);
            continue;
        }
        q.QType = "L";
        q.PicFile = "pictures/diagram " + std::to_string(i) + ".bmp";
        for (int k = 0; k < 12; ++k)
            q.Labels[k] = {std::int16_t(1500 + 10 * k),
                           3000,
                           2000,
                           -1200,
                           1057,
                           3000,
                           shape == LongLabels ? longText(k) : "label number " + std::to_string(k)};
    }
    s->QuestCount = Store::MaxQuests;
    s->EditPos = Store::MaxQuests - 1;
    return s;
}

const std::string& largestFile(Shape shape) {
    static std::map<Shape, std::string> files;
    std::string& bytes = files[shape];
    if (bytes.empty()) {
        std::ostringstream out;
        writeTestTo(*largestTest(shape), out, WriteMode::Whole);
        bytes = out.str();
    }
    return bytes;
}

// The file's lines, each with its line end, for the bare writing loops.
const std::vector<std::string>& largestLines(Shape shape) {
    static std::map<Shape, std::vector<std::string>> all;
    std::vector<std::string>& v = all[shape];
    if (v.empty()) {
        std::istringstream in(largestFile(shape));
        std::string line;
        while (std::getline(in, line))
            v.push_back(line + '\n');
    }
    return v;
}

// A folder of its own for the file forms, removed at exit.
struct Folder {
    fs::path path;
    explicit Folder(const std::string& tag)
        : path(fs::temp_directory_path() / ("quorrix-bench-" + tag + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

Folder& folder() {
    static Folder f("");
    return f;
}

// A folder that holds 50,000 tests, as a school's shared folder may.
Folder& fullFolder() {
    static Folder f("full-");
    static const bool filled = [] {
        for (int i = 0; i < 50000; ++i) {
            const fs::path name = f.path / ("Test " + std::to_string(i) + ".tst");
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0)
                ::close(fd);
        }
        // The new entries flushed now, not by the system's writeback in the
        // middle of the first saves measured there.
        const int dir = ::open(f.path.c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            ::syncfs(dir);
            ::close(dir);
        }
        return true;
    }();
    benchmark::DoNotOptimize(filled);
    return f;
}

const fs::path& folderOf(const benchmark::State& state) {
    return state.range(1) ? fullFolder().path : folder().path;
}

// The folder's new entry flushed to disk, as a save does.
bool syncFolder(const fs::path& where) {
    const int fd = ::open(where.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Flushed to disk once written: 64 MB left to the system's own writeback
// would be written out in the middle of the saves measured after them.
fs::path largestOnDisk(Shape shape) {
    const fs::path f = folder().path / ("Largest " + std::to_string(shape) + ".tst");
    if (!fs::exists(f)) {
        std::ofstream(f, std::ios::binary) << largestFile(shape);
        const int fd = ::open(f.c_str(), O_RDONLY);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    return f;
}

Shape shapeOf(const benchmark::State& state) {
    return static_cast<Shape>(state.range(0));
}

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(std::int64_t(state.iterations()) * largestFile(shapeOf(state)).size());
}

void rewind(std::istringstream& in) {
    in.clear();
    in.seekg(0);
}

void BM_ReadTest(benchmark::State& state) {
    std::istringstream in(largestFile(shapeOf(state)));
    auto store = std::make_unique<Store>();
    for (auto _ : state) {
        rewind(in);
        const FileResult r = readTestFrom(*store, in);
        if (!r)
            state.SkipWithError(codeName(r.reason));
        benchmark::DoNotOptimize(store->Quests[999].Labels[11].BoxLeft);
    }
    setBytes(state);
}

void BM_BareLineLoop(benchmark::State& state) {
    std::istringstream in(largestFile(shapeOf(state)));
    std::string line;
    for (auto _ : state) {
        rewind(in);
        std::size_t lines = 0;
        while (std::getline(in, line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    setBytes(state);
}

// The least reading can cost: the bytes split into lines in memory, each
// line's text copied out as a reader must keep it.
void BM_BareSplit(benchmark::State& state) {
    const std::string& bytes = largestFile(shapeOf(state));
    std::string line;
    for (auto _ : state) {
        const char* at = bytes.data();
        const char* const end = at + bytes.size();
        std::size_t lines = 0;
        while (at < end) {
            const char* eol = static_cast<const char*>(std::memchr(at, '\n', end - at));
            if (!eol)
                eol = end;
            line.assign(at, eol);
            benchmark::DoNotOptimize(line.data());
            ++lines;
            at = eol + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
    setBytes(state);
}

void BM_WriteTest(benchmark::State& state) {
    const auto store = largestTest(shapeOf(state));
    std::ostringstream out;
    for (auto _ : state) {
        out.str({});
        const FileResult r = writeTestTo(*store, out, WriteMode::Whole);
        if (!r)
            state.SkipWithError(codeName(r.reason));
        benchmark::DoNotOptimize(out.tellp());
    }
    setBytes(state);
}

void BM_BareWriteLoop(benchmark::State& state) {
    const auto& lines = largestLines(shapeOf(state));
    std::ostringstream out;
    for (auto _ : state) {
        out.str({});
        for (const std::string& line : lines)
            out << line;
        benchmark::DoNotOptimize(out.tellp());
    }
    setBytes(state);
}

void BM_ReadTestFile(benchmark::State& state) {
    const fs::path file = largestOnDisk(shapeOf(state));
    auto store = std::make_unique<Store>();
    for (auto _ : state) {
        const FileResult r = ReadTest(*store, file);
        if (!r)
            state.SkipWithError(codeName(r.reason));
        benchmark::DoNotOptimize(store->Quests[999].Labels[11].BoxLeft);
    }
    setBytes(state);
}

void BM_BareLineLoopFile(benchmark::State& state) {
    const fs::path file = largestOnDisk(shapeOf(state));
    std::string line;
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        std::size_t lines = 0;
        while (std::getline(in, line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    setBytes(state);
}

// The least reading a file can cost: its bytes read in one piece, split
// into lines, each line's text copied out.
void BM_BareReadSplitFile(benchmark::State& state) {
    const fs::path file = largestOnDisk(shapeOf(state));
    std::string bytes;
    std::string line;
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            state.SkipWithError("The bare read failed");
            break;
        }
        bytes.resize(std::size_t(st.st_size));
        const bool whole = ::read(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
        ::close(fd);
        if (!whole) {
            state.SkipWithError("The bare read failed");
            break;
        }
        const char* at = bytes.data();
        const char* const end = at + bytes.size();
        std::size_t lines = 0;
        while (at < end) {
            const char* eol = static_cast<const char*>(std::memchr(at, '\n', end - at));
            if (!eol)
                eol = end;
            line.assign(at, eol);
            benchmark::DoNotOptimize(line.data());
            ++lines;
            at = eol + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
    setBytes(state);
}

// Includes flushing the file to disk before it replaces the old one, which
// is what a save costs.
void BM_WriteTestFile(benchmark::State& state) {
    const auto store = largestTest(shapeOf(state));
    const fs::path file = folderOf(state) / "Saved.tst";
    for (auto _ : state) {
        const FileResult r = WriteTest(*store, file, WriteMode::Whole);
        if (!r)
            state.SkipWithError(codeName(r.reason));
    }
    setBytes(state);
}

// The same save done bare: the lines into a new file, flushed to disk, the
// new file renamed over the old one and the folder flushed.
void BM_BareWriteLoopFile(benchmark::State& state) {
    const auto& lines = largestLines(shapeOf(state));
    const fs::path file = folderOf(state) / "Saved.tst";
    const fs::path part = folderOf(state) / "Saved.tst.new";
    for (auto _ : state) {
        {
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            for (const std::string& line : lines)
                out << line;
        }
        const int fd = ::open(part.c_str(), O_WRONLY);
        if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0 ||
            std::rename(part.c_str(), file.c_str()) != 0 || !syncFolder(folderOf(state))) {
            state.SkipWithError("The bare save failed");
            break;
        }
    }
    setBytes(state);
}

// The least a save can cost: the whole file in one write to a new file,
// flushed to disk, renamed over the old one, and the folder flushed.
void BM_BareSingleWriteFile(benchmark::State& state) {
    const std::string& bytes = largestFile(shapeOf(state));
    const fs::path file = folderOf(state) / "Saved.tst";
    const fs::path part = folderOf(state) / "Saved.tst.new";
    for (auto _ : state) {
        const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(part.c_str(), file.c_str()) != 0 ||
            !syncFolder(folderOf(state))) {
            state.SkipWithError("The bare save failed");
            break;
        }
    }
    setBytes(state);
}
} // namespace

// Each figure for the four shapes of test, named by the argument: 0 short
// labels, 1 long labels, 2 direct questions, 3 multiple choice; reading a
// file also for 4, 64 MB of ASCII, and 5, the same in Windows-1252. A save
// has a second argument: 0 in a folder of its own, 1 in one of 50,000
// tests.
#define SHAPES(name) BENCHMARK(name)->Unit(benchmark::kMicrosecond)->DenseRange(0, 3)
#define READ_SHAPES(name) BENCHMARK(name)->Unit(benchmark::kMicrosecond)->DenseRange(0, 5)
#define SAVE_SHAPES(name)                                                                          \
    BENCHMARK(name)->Unit(benchmark::kMicrosecond)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
SHAPES(BM_ReadTest);
SHAPES(BM_BareLineLoop);
SHAPES(BM_BareSplit);
SHAPES(BM_WriteTest);
SHAPES(BM_BareWriteLoop);
READ_SHAPES(BM_ReadTestFile);
READ_SHAPES(BM_BareReadSplitFile);
SHAPES(BM_BareLineLoopFile);
SAVE_SHAPES(BM_WriteTestFile);
SAVE_SHAPES(BM_BareWriteLoopFile);
SAVE_SHAPES(BM_BareSingleWriteFile);

BENCHMARK_MAIN();
