// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

// The program's one pseudo-random generator. Start-up seeds it with the
// seconds since midnight; tests seed it with a fixed value.
class RandomSource {
public:
    void seed(float seconds);
    // The next value in [0, 1).
    double next();

private:
    std::mt19937 engine_;
};
