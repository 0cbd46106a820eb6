// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// One label of a labelling question: a line from a point of the picture to an
// answer box. Positions are twips from the top-left corner of the main
// window's drawing area.
struct LabelRec {
    std::int16_t X1 = 0; // anchor point, where the line starts
    std::int16_t X2 = 0; // the line's other end, beside the box
    std::int16_t Y1 = 0;
    std::int16_t Y2 = 0;
    std::int16_t BoxTop = 0;
    std::int16_t BoxLeft = 0;
    std::string LabelText; // the expected answer; empty ends the label list

    bool operator==(const LabelRec&) const = default;
};
