// Reading and writing the largest test the format holds, 1000 labelling
// questions of 12 labels each, beside bare loops that only read or write the
// same file's lines: the reader and the writer should stay within twice
// their loop.
#include "model/store.h"
#include "model/testfile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::unique_ptr<Store> largestTest() {
    auto s = std::make_unique<Store>();
    for (int i = 0; i < Store::MaxQuests; ++i) {
        QuestRec& q = s->Quests[i];
        q.QType = "L";
        q.PicFile = "pictures/diagram " + std::to_string(i) + ".bmp";
        for (int k = 0; k < 12; ++k)
            q.Labels[k] = {std::int16_t(1500 + 10 * k),        3000, 2000, -1200, 1057, 3000,
                           "label number " + std::to_string(k)};
    }
    s->QuestCount = Store::MaxQuests;
    s->EditPos = Store::MaxQuests - 1;
    return s;
}

const std::string& largestFile() {
    static const std::string bytes = [] {
        std::ostringstream out;
        writeTestTo(*largestTest(), out, WriteMode::Whole);
        return out.str();
    }();
    return bytes;
}

// The file's lines, each with its line end, for the bare writing loops.
const std::vector<std::string>& largestLines() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> v;
        std::istringstream in(largestFile());
        std::string line;
        while (std::getline(in, line))
            v.push_back(line + '\n');
        return v;
    }();
    return lines;
}

// A folder of its own for the file forms, removed at exit.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("quorrix-bench-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

const fs::path& largestOnDisk() {
    static Folder folder;
    static const fs::path file = [] {
        const fs::path f = folder.path / "Largest.tst";
        std::ofstream(f, std::ios::binary) << largestFile();
        return f;
    }();
    return file;
}

void rewind(std::istringstream& in) {
    in.clear();
    in.seekg(0);
}

void BM_ReadTest(benchmark::State& state) {
    std::istringstream in(largestFile());
    auto store = std::make_unique<Store>();
    for (auto _ : state) {
        rewind(in);
        const FileResult r = readTestFrom(*store, in);
        if (!r)
            state.SkipWithError(r.reason.c_str());
        benchmark::DoNotOptimize(store->Quests[999].Labels[11].BoxLeft);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * largestFile().size());
}

void BM_BareLineLoop(benchmark::State& state) {
    std::istringstream in(largestFile());
    std::string line;
    for (auto _ : state) {
        rewind(in);
        std::size_t lines = 0;
        while (std::getline(in, line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * largestFile().size());
}

void BM_WriteTest(benchmark::State& state) {
    const auto store = largestTest();
    std::ostringstream out;
    for (auto _ : state) {
        out.str({});
        const FileResult r = writeTestTo(*store, out, WriteMode::Whole);
        if (!r)
            state.SkipWithError(r.reason.c_str());
        benchmark::DoNotOptimize(out.tellp());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * largestFile().size());
}

void BM_BareWriteLoop(benchmark::State& state) {
    const auto& lines = largestLines();
    std::ostringstream out;
    for (auto _ : state) {
        out.str({});
        for (const std::string& line : lines)
            out << line;
        benchmark::DoNotOptimize(out.tellp());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * largestFile().size());
}

void BM_ReadTestFile(benchmark::State& state) {
    const fs::path& file = largestOnDisk();
    auto store = std::make_unique<Store>();
    for (auto _ : state) {
        const FileResult r = ReadTest(*store, file);
        if (!r)
            state.SkipWithError(r.reason.c_str());
        benchmark::DoNotOptimize(store->Quests[999].Labels[11].BoxLeft);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * largestFile().size());
}

void BM_BareLineLoopFile(benchmark::State& state) {
    const fs::path& file = largestOnDisk();
    std::string line;
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        std::size_t lines = 0;
        while (std::getline(in, line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * largestFile().size());
}

// Includes flushing the file to disk before it replaces the old one, which
// is what a save costs.
void BM_WriteTestFile(benchmark::State& state) {
    static Folder folder;
    const auto store = largestTest();
    const fs::path file = folder.path / "Saved.tst";
    for (auto _ : state) {
        const FileResult r = WriteTest(*store, file, WriteMode::Whole);
        if (!r)
            state.SkipWithError(r.reason.c_str());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * largestFile().size());
}

// The same save done bare: the lines into a new file, flushed to disk, and
// the new file renamed over the old one.
void BM_BareWriteLoopFile(benchmark::State& state) {
    static Folder folder;
    const auto& lines = largestLines();
    const fs::path file = folder.path / "Saved.tst";
    const fs::path part = folder.path / "Saved.tst.new";
    for (auto _ : state) {
        {
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            for (const std::string& line : lines)
                out << line;
        }
        const int fd = ::open(part.c_str(), O_WRONLY);
        if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0 ||
            std::rename(part.c_str(), file.c_str()) != 0) {
            state.SkipWithError("The bare save failed");
            break;
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * largestFile().size());
}

} // namespace

BENCHMARK(BM_ReadTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLineLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareWriteLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadTestFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLineLoopFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteTestFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareWriteLoopFile)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
