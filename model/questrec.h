// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/labelrec.h"

#include <array>
#include <string>

// One question slot. Lists (wrong choices, labels) end at their first empty
// entry; index 12 of each is never used.
struct QuestRec {
    static constexpr int ListSize = 13;
    // Entries a list can hold, and so the choice buttons, label boxes and
    // label lines a question can show.
    static constexpr int MaxListEntries = 12;

    std::string QType; // kind code; empty marks a free slot
    std::string QText;
    std::array<std::string, ListSize> Answers; // DC: Answers[0]; MC: the wrong choices
    std::string RightAnswer;
    std::array<LabelRec, ListSize> Labels;
    std::string PicFile;

    // The labels before the first one whose text is empty (0 to 12).
    int labelCount() const {
        int n = 0;
        while (n < MaxListEntries && !Labels[n].LabelText.empty())
            ++n;
        return n;
    }

    bool operator==(const QuestRec&) const = default;
};
