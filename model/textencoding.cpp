// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/textencoding.h"

#include <algorithm>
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

char16_t codePoint(unsigned char c) {
    return c >= 0x80 && c < 0xA0 ? HighControls[c - 0x80] : char16_t(c);
}

std::size_t utf8Size(std::string_view windows1252) {
    std::size_t n = 0;
    for (const char ch : windows1252) {
        const char16_t cp = codePoint(static_cast<unsigned char>(ch));
        n += cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
    }
    return n;
}

// Writes the Windows-1252 bytes as UTF-8 from out on; returns the end.
char* putUtf8(char* out, std::string_view windows1252) {
    for (const char ch : windows1252) {
        const char16_t cp = codePoint(static_cast<unsigned char>(ch));
        if (cp < 0x80) {
            *out++ = static_cast<char>(cp);
        } else if (cp < 0x800) {
            *out++ = static_cast<char>(0xC0 | (cp >> 6));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *out++ = static_cast<char>(0xE0 | (cp >> 12));
            *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        }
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
    while (p != end) {
        const char* lineEnd = std::find_if(p, end, isLineBreak);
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
        // Most test files are plain ASCII: step over it eight bytes at a time.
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

// Two passes, the first for the exact size: a large file is then held only
// once more, at its final size.
std::string linesToUtf8(std::string_view bytes) {
    std::size_t size = 0;
    forEachLine(bytes, [&](std::string_view line, std::string_view breaks) {
        size += (isValidUtf8(line) ? line.size() : utf8Size(line)) + breaks.size();
    });
    std::string out(size, '\0');
    char* to = out.data();
    forEachLine(bytes, [&](std::string_view line, std::string_view breaks) {
        to = isValidUtf8(line) ? std::copy(line.begin(), line.end(), to) : putUtf8(to, line);
        to = std::copy(breaks.begin(), breaks.end(), to);
    });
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
