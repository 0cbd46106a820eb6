// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/lettercase.h"

#include "model/textencoding.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {
// Every stride-th letter from first to last folds to itself plus offset.
struct Range {
    char32_t first;
    char32_t last;
    // A stride of 2 suits alphabets where capitals and small letters alternate: from 0x100 with
    // offset 1, 0x100 folds to 0x101, and 0x101 is passed over.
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

// The letter of a well-formed UTF-8 sequence.
char32_t letterOf(std::string_view sequence) {
    // Indexed by the sequence's length, 1 to 4, to strip the length marker from the lead byte. For
    // "é", C3 A9, the lead leaves 3, and 3 shifted by 6 with 0x29 added gives 0xE9.
    constexpr unsigned char LeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t letter = static_cast<unsigned char>(sequence[0]) & LeadBits[sequence.size()];
    for (std::size_t k = 1; k < sequence.size(); ++k)
        letter = (letter << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3F);
    return letter;
}

// The reverse of letterOf: 0xE9 is written as C3 A9. It does no check of its own that the letter
// is a valid one.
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
    // Finds the first range that starts beyond the letter, so only the one before it can hold the
    // letter. This needs FoldRanges sorted by first, without overlaps.
    const Range* after = std::upper_bound(std::begin(FoldRanges), std::end(FoldRanges), letter,
                                          [](char32_t l, const Range& r) { return l < r.first; });
    if (after == std::begin(FoldRanges))
        return letter;
    const Range& r = *(after - 1);
    // Inside the range, a letter between two strides is not one that folds, and stays as it is.
    if (letter > r.last || (letter - r.first) % r.stride != 0)
        return letter;
    return static_cast<char32_t>(static_cast<std::int64_t>(letter) + r.offset);
}

const char* foldsToSeveral(char32_t letter) {
    // The binary search needs FoldSeveral sorted by letter. A null result sends the caller on to
    // foldLetter.
    const Several* found =
        std::lower_bound(std::begin(FoldSeveral), std::end(FoldSeveral), letter,
                         [](const Several& s, char32_t l) { return s.letter < l; });
    return found != std::end(FoldSeveral) && found->letter == letter ? found->folded : nullptr;
}
} // namespace

std::string lettercase::fold(std::string_view utf8) {
    std::string out;
    // Only a first estimate: a folded letter can take more bytes than the original, and the string
    // then grows.
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[at]);
        // ASCII needs no table: "A", 65, becomes "a", 97.
        if (lead < 0x80) {
            out += static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + 32 : lead);
            ++at;
            continue;
        }
        // A byte that begins no well-formed letter reads as one replacement
        // letter.
        const std::size_t length = textencoding::utf8CharacterLength(utf8.substr(at));
        // A length of 0 marks a malformed start. Just one byte is then skipped, so the loop still
        // advances and the next byte gets its own try: C3 followed by "A" gives U+FFFD and "a".
        const char32_t letter = length ? letterOf(utf8.substr(at, length)) : Replacement;
        at += length ? length : 1;
        // Asked first, so a letter with a folding to several never reaches the one-letter table.
        if (const char* several = foldsToSeveral(letter))
            out += several;
        else
            encode(foldLetter(letter), out);
    }
    return out;
}
