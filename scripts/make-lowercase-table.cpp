// SPDX-License-Identifier: GPL-3.0-or-later
// Prints model/lowercasetable.inc: the lower-case forms of Qt's Unicode
// tables as ranges, so that the model folds letters as QString::toLower does
// without linking Qt. Letters whose lower-case form is more than one letter
// are left out of the ranges; model/lettercase.cpp handles them itself, and
// this program fails if a new one appears.
#include <QList>
#include <QString>

#include <cstdio>
#include <vector>

int main() {
    struct Mapping {
        char32_t from;
        char32_t to;
    };
    std::vector<Mapping> single;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        // Built by hand: fromUcs4 would drop a byte-order mark.
        QString letter;
        if (QChar::requiresSurrogates(c))
            letter = QString(QChar(QChar::highSurrogate(c))) + QChar(QChar::lowSurrogate(c));
        else
            letter = QString(QChar(char16_t(c)));
        const QList<uint> lower = letter.toLower().toUcs4();
        if (lower.size() == 1 && lower[0] == c)
            continue;
        if (lower.size() != 1) {
            if (c != 0x130) {
                std::fprintf(stderr, "U+%04X has a lower-case form of several letters\n",
                             unsigned(c));
                return 1;
            }
            continue;
        }
        single.push_back({c, char32_t(lower[0])});
    }
    std::printf("// SPDX-License-Identifier: GPL-3.0-or-later\n"
                "// The letters that have a lower-case form other than themselves, as ranges\n"
                "// {first, last, stride, offset}: every stride-th letter from first to last\n"
                "// becomes itself plus offset. Made by scripts/make-lowercase-table.sh from\n"
                "// the Unicode tables of the Qt the program is built with, so that answers\n"
                "// are compared exactly as its text boxes fold them.\n");
    for (std::size_t i = 0; i < single.size();) {
        const long offset = long(single[i].to) - long(single[i].from);
        auto sameOffset = [&](std::size_t k) {
            return long(single[k].to) - long(single[k].from) == offset;
        };
        unsigned stride = 1;
        if (i + 1 < single.size() && sameOffset(i + 1) && single[i + 1].from - single[i].from <= 2)
            stride = single[i + 1].from - single[i].from;
        std::size_t last = i;
        while (last + 1 < single.size() && sameOffset(last + 1) &&
               single[last + 1].from - single[last].from == stride)
            ++last;
        std::printf("{0x%05X, 0x%05X, %u, %ld},\n", unsigned(single[i].from),
                    unsigned(single[last].from), stride, offset);
        i = last + 1;
    }
    return 0;
}
