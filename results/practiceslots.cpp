// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/practiceslots.h"

#include "model/run.h"
#include "model/store.h"

#include <algorithm>

// Turns a list of missed questions into slots that a run can ask, dropping those that no longer
// fit the test.
std::vector<std::int16_t> practiceSlots(const Store& store,
                                        const std::vector<MissedQuestion>& missed) {
    const int asked = Run::questionCount(store);
    std::vector<std::int16_t> picked;
    for (const MissedQuestion& q : missed) {
        // Checked first, since the slot is used as an index into Quests next.
        if (q.slot < 0 || q.slot >= asked)
            continue;
        if (QString::fromStdString(store.Quests[q.slot].QText) != q.question)
            continue;
        picked.push_back(static_cast<std::int16_t>(q.slot));
    }
    std::sort(picked.begin(), picked.end());
    // std::unique drops only neighbours, so the sort must come before it.
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
    return picked;
}
