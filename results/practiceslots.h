// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/resultrows.h"

#include <cstdint>
#include <vector>

class Store;

// The slots of the test in memory that hold the questions missed, in the
// order of the test: a question is taken only where its slot still holds
// it, with the same text, among the questions a run asks. A question
// changed or moved since is left out.
std::vector<std::int16_t> practiceSlots(const Store& store,
                                        const std::vector<MissedQuestion>& missed);
