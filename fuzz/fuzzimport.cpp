// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer's entry for the CSV and GIFT readers: any input must end in an
// import the program can keep or a refusal; anything else stops the run
// with the input saved.
#include "exchangecheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem = checkImport(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "import: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
