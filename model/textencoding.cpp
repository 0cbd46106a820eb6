// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/textencoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace textencoding {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Windows-1252 at 0x80 to 0x9F; the rest of the upper half equals Latin-1.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Every byte in UTF-8: its bytes, padded to four, and their number (1 to
// 3), so that a byte is turned without a branch.
struct Encoded {
    char bytes[4];
    unsigned char length;
};

constexpr std::array<Encoded, 256> byteTable() {
    std::array<Encoded, 256> table{};
    for (int c = 0; c < 0x100; ++c) {
        const char16_t cp = c >= 0x80 && c < 0xA0 ? HighControls[c - 0x80] : char16_t(c);
        Encoded& e = table[std::size_t(c)];
        if (cp < 0x80)
            e = {{char(cp), 0, 0, 0}, 1};
        else if (cp < 0x800)
            e = {{char(0xC0 | (cp >> 6)), char(0x80 | (cp & 0x3F)), 0, 0}, 2};
        else
            e = {{char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)),
                  char(0x80 | (cp & 0x3F)), 0},
                 3};
    }
    return table;
}

constexpr std::array<Encoded, 256> ByteTable = byteTable();

constexpr std::uint64_t HighBits = 0x8080808080808080ULL;

std::uint64_t word8(const char* s) {
    std::uint64_t word;
    std::memcpy(&word, s, 8);
    return word;
}

// The bytes 0x80 to 0x9F of a word, which take three bytes or two, each
// marked by its high bit; a few more may be marked, never fewer.
std::uint64_t maybeHighControls(std::uint64_t word) {
    const std::uint64_t y = (word & 0xE0E0E0E0E0E0E0E0ULL) ^ HighBits;
    return (y - 0x0101010101010101ULL) & ~y & HighBits;
}

std::size_t utf8Size(std::string_view windows1252) {
    const char* s = windows1252.data();
    const char* const end = s + windows1252.size();
    std::size_t n = windows1252.size();
    // Eight bytes at a time: each byte of the upper half takes one more
    // byte, those from 0x80 to 0x9F are looked up.
    for (; end - s >= 8; s += 8) {
        const std::uint64_t word = word8(s);
        const std::uint64_t high = word & HighBits;
        if (!high)
            continue;
        if (!maybeHighControls(word)) {
            // The marks added up: one in the lowest bit of each byte.
            n += std::size_t(((high >> 7) * 0x0101010101010101ULL) >> 56);
            continue;
        }
        for (int k = 0; k < 8; ++k)
            n += ByteTable[static_cast<unsigned char>(s[k])].length - 1u;
    }
    for (; s != end; ++s)
        n += ByteTable[static_cast<unsigned char>(*s)].length - 1u;
    return n;
}

// Writes the Windows-1252 bytes as UTF-8 from out on; returns the end.
char* putUtf8(char* out, std::string_view windows1252) {
    const char* s = windows1252.data();
    const char* const end = s + windows1252.size();
    // Each byte writes four and keeps its own; while three more bytes
    // follow, what it writes too many is written over by them, within the
    // room the text takes.
    auto put = [&out](const char c) {
        const Encoded& e = ByteTable[static_cast<unsigned char>(c)];
        std::memcpy(out, e.bytes, 4);
        out += e.length;
    };
    while (end - s >= 11) {
        if (!(word8(s) & HighBits)) {
            std::memcpy(out, s, 8);
        } else {
            for (int k = 0; k < 8; ++k)
                put(s[k]);
            s += 8;
            continue;
        }
        out += 8;
        s += 8;
    }
    while (end - s > 3)
        put(*s++);
    for (; s != end; ++s) {
        const Encoded& e = ByteTable[static_cast<unsigned char>(*s)];
        std::memcpy(out, e.bytes, e.length);
        out += e.length;
    }
    return out;
}

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// Calls visit with each line and then with the line breaks after it.
template <class Visit> void forEachLine(std::string_view bytes, Visit visit) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    // The next CR and the next LF, each looked for again only once passed.
    auto find = [end](const char* from, char c) {
        const void* at = std::memchr(from, c, std::size_t(end - from));
        return at ? static_cast<const char*>(at) : end;
    };
    const char* cr = find(p, '\r');
    const char* lf = find(p, '\n');
    while (p != end) {
        if (cr < p)
            cr = find(p, '\r');
        if (lf < p)
            lf = find(p, '\n');
        const char* lineEnd = std::min(cr, lf);
        const char* next = std::find_if_not(lineEnd, end, isLineBreak);
        visit(std::string_view(p, std::size_t(lineEnd - p)),
              std::string_view(lineEnd, std::size_t(next - lineEnd)));
        p = next;
    }
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        // Most test files are plain ASCII: step over it 32 bytes at a time,
        // then eight.
        while (i + 32 <= n) {
            std::uint64_t w[4];
            std::memcpy(w, s + i, 32);
            if ((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ULL)
                break;
            i += 32;
        }
        while (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, s + i, 8);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the first continuation byte
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                lo = 0xA0; // overlong
            else if (c == 0xED)
                hi = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                lo = 0x90; // overlong
            else if (c == 0xF4)
                hi = 0x8F; // above U+10FFFF
        } else {
            return false;
        }
        if (n - i <= extra)
            return false;
        if (s[i + 1] < lo || s[i + 1] > hi)
            return false;
        for (std::size_t k = 2; k <= extra; ++k)
            if (!isContinuation(s[i + k]))
                return false;
        i += extra + 1;
    }
    return true;
}

std::size_t utf8CharacterLength(std::string_view bytes) {
    if (bytes.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(bytes.front());
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return length <= bytes.size() && isValidUtf8(bytes.substr(0, length)) ? length : 0;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out(utf8Size(bytes), '\0');
    putUtf8(out.data(), bytes);
    return out;
}

std::size_t linesUtf8Size(std::string_view bytes) {
    std::size_t size = 0;
    forEachLine(bytes, [&](std::string_view line, std::string_view breaks) {
        size += (isValidUtf8(line) ? line.size() : utf8Size(line)) + breaks.size();
    });
    return size;
}

char* putLinesAsUtf8(char* out, std::string_view bytes) {
    forEachLine(bytes, [&](std::string_view line, std::string_view breaks) {
        if (isValidUtf8(line)) {
            std::memcpy(out, line.data(), line.size());
            out += line.size();
        } else {
            out = putUtf8(out, line);
        }
        std::memcpy(out, breaks.data(), breaks.size());
        out += breaks.size();
    });
    return out;
}

// Two passes, the first for the exact size: a large file is then held only
// once more, at its final size.
std::string linesToUtf8(std::string_view bytes) {
    std::string out(linesUtf8Size(bytes), '\0');
    putLinesAsUtf8(out.data(), bytes);
    return out;
}

int wideUtfWidth(std::string_view bytes) {
    if (bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
        bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        return 32;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return 16;
    // Without a mark: the first characters, up to the first line end, each
    // with a zero byte on the same side (the header's numbers are ASCII).
    const std::size_t n = std::min<std::size_t>(bytes.size(), 64) & ~std::size_t(1);
    if (n < 4)
        return 0;
    for (const std::size_t zero : {std::size_t(0), std::size_t(1)}) {
        bool wide = true;
        for (std::size_t i = 0; i < n && wide; i += 2) {
            const char c = bytes[i + 1 - zero];
            wide = bytes[i + zero] == '\0' && c != '\0';
            if (c == '\n')
                break;
        }
        if (wide)
            return 16;
    }
    return 0;
}

} // namespace textencoding
