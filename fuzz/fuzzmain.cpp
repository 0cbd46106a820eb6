// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer's entry: any input must end in a loaded test or a refusal with a
// reason; anything else stops the run with the input saved.
#include "readtestcheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem = checkReadTest(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "readTestFrom: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
