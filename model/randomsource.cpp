// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/randomsource.h"

#include <bit>
#include <cstdint>

void RandomSource::seed(float seconds) { engine_.seed(std::bit_cast<std::uint32_t>(seconds)); }

double RandomSource::next() {
    // 32 random bits over 2^32: never reaches 1.
    return static_cast<double>(engine_()) / 4294967296.0;
}
