// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a spreadsheet of 1000 rows (csv::read, the bytes in memory), beside
// its floor: the same bytes split into lines and fields with memchr.
#include "exchange/csvformat.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

// Builds a header and 1000 rows ending in CR LF. With choices, each row gains three wrong answers,
// the first of them quoted because it holds the separator itself.
std::string spreadsheet(bool choices) {
    std::string file = "Question;Answer\r\n";
    for (int i = 1; i <= 1000; ++i) {
        file += "What is the word for number " + std::to_string(i) + "?;Wort " + std::to_string(i);
        if (choices)
            file += ";\"wrong; one\";wrong two;wrong three";
        file += "\r\n";
    }
    return file;
}

void importCsv(benchmark::State& state) {
    // Built before the loop, so that making the text is not timed.
    const std::string file = spreadsheet(state.range(0) != 0);
    for (auto _ : state) {
        ImportResult r = csv::read(file);
        // Exactly 1000 questions also shows that the header was not taken for one.
        if (!r || r.questions.size() != 1000)
            state.SkipWithError("the spreadsheet was not imported");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(importCsv)->ArgName("choices")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void splitFloor(benchmark::State& state) {
    const std::string file = spreadsheet(state.range(0) != 0);
    for (auto _ : state) {
        std::size_t fields = 0;
        const char* p = file.data();
        const char* end = p + file.size();
        while (p < end) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
            if (!nl)
                nl = end;
            // Quotes are not heeded, so a row with choices counts five semicolons, one of them
            // inside the quoted answer: 5001 in all with the header's, against 1001 without
            // choices.
            for (const char* c = p; c < nl; ++c)
                fields += *c == ';';
            p = nl + 1;
        }
        // Keeps the compiler from dropping a count that nothing else uses.
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(splitFloor)->ArgName("choices")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
