// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/widestheading.h"

#include <algorithm>
#include <array>

namespace {
// Letters below U+0300, where the combining marks begin, are laid side by
// side whole; a heading with any other is shaped.
constexpr char16_t SimpleLetters = 0x300;
} // namespace

int widestheading::width(const QStringList& headings, const QFontMetrics& metrics) {
    std::array<int, SimpleLetters> letterWidth;
    letterWidth.fill(-1);
    const int kerningRoom = metrics.averageCharWidth();
    int widest = 0;
    for (const QString& heading : headings) {
        int sum = 0;
        bool simple = true;
        for (const QChar c : heading) {
            if (c.unicode() >= SimpleLetters) {
                simple = false;
                break;
            }
            int& letter = letterWidth[c.unicode()];
            if (letter < 0)
                letter = metrics.horizontalAdvance(c);
            sum += letter;
        }
        widest = std::max(widest, simple ? sum + kerningRoom : metrics.horizontalAdvance(heading));
    }
    return widest;
}
