// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/lettercase.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {
// Every stride-th letter from first to last folds to itself plus offset.
struct Range {
    char32_t first;
    char32_t last;
    std::uint32_t stride;
    std::int32_t offset;
};
// A letter that folds to several ("ß" to "ss"), in UTF-8.
struct Several {
    char32_t letter;
    const char* folded;
};

#include "model/casefoldtable.inc"

constexpr char32_t Replacement = 0xFFFD;

// The letter that begins at text[at], and how many bytes it takes; a byte
// that begins no valid sequence is one replacement letter.
char32_t decode(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    length = 1;
    if (lead < 0x80)
        return lead;
    std::size_t size = 0;
    char32_t letter = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2, letter = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3, letter = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4, letter = lead & 0x07, least = 0x10000;
    } else {
        return Replacement;
    }
    if (at + size > text.size())
        return Replacement;
    for (std::size_t k = 1; k < size; ++k) {
        if ((byte(k) & 0xC0) != 0x80)
            return Replacement;
        letter = (letter << 6) | (byte(k) & 0x3F);
    }
    if (letter < least || letter > 0x10FFFF || (letter >= 0xD800 && letter <= 0xDFFF))
        return Replacement;
    length = size;
    return letter;
}

void encode(char32_t letter, std::string& out) {
    if (letter < 0x80) {
        out += static_cast<char>(letter);
    } else if (letter < 0x800) {
        out += static_cast<char>(0xC0 | (letter >> 6));
        out += static_cast<char>(0x80 | (letter & 0x3F));
    } else if (letter < 0x10000) {
        out += static_cast<char>(0xE0 | (letter >> 12));
        out += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (letter & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (letter >> 18));
        out += static_cast<char>(0x80 | ((letter >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (letter & 0x3F));
    }
}

// The folding of one letter that folds to one letter, or the letter.
char32_t foldLetter(char32_t letter) {
    const Range* after = std::upper_bound(std::begin(FoldRanges), std::end(FoldRanges), letter,
                                          [](char32_t l, const Range& r) { return l < r.first; });
    if (after == std::begin(FoldRanges))
        return letter;
    const Range& r = *(after - 1);
    if (letter > r.last || (letter - r.first) % r.stride != 0)
        return letter;
    return static_cast<char32_t>(static_cast<std::int64_t>(letter) + r.offset);
}

const char* foldsToSeveral(char32_t letter) {
    const Several* found =
        std::lower_bound(std::begin(FoldSeveral), std::end(FoldSeveral), letter,
                         [](const Several& s, char32_t l) { return s.letter < l; });
    return found != std::end(FoldSeveral) && found->letter == letter ? found->folded : nullptr;
}
} // namespace

std::string lettercase::fold(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) {
            out += static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + 32 : lead);
            ++at;
            continue;
        }
        std::size_t length = 1;
        const char32_t letter = decode(utf8, at, length);
        at += length;
        if (const char* several = foldsToSeveral(letter))
            out += several;
        else
            encode(foldLetter(letter), out);
    }
    return out;
}
