// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shownname.h"

#include "model/textencoding.h"

namespace {

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// "\x" and two hexadecimal digits at i, in either case: what a byte shown
// as \xHH looks like.
bool looksEscaped(std::string_view name, std::size_t i) {
    // The length is checked before the later bytes are looked at, so a name ending in "\x4" is
    // refused without reading past its end.
    return name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
           isHexDigit(name[i + 2]) && isHexDigit(name[i + 3]);
}

bool shownAsItIs(std::string_view name) {
    if (!textencoding::isValidUtf8(name))
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (isControl(static_cast<unsigned char>(name[i])) || looksEscaped(name, i))
            return false;
    }
    return true;
}

} // namespace

std::string shownName(std::string_view name) {
    if (shownAsItIs(name))
        return std::string(name);
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(name.size() + 8);
    std::size_t i = 0;
    while (i < name.size()) {
        const auto c = static_cast<unsigned char>(name[i]);
        const std::size_t length = textencoding::utf8CharacterLength(name.substr(i));
        // Once a name needs escaping, every backslash is doubled, even one that looksEscaped()
        // would pass, so a single backslash in the result can only start a \xHH.
        if (c == '\\') {
            shown += "\\\\";
        } else if (length == 0 || isControl(c)) {
            shown += "\\x";
            // The high half comes first: 0xE9 gives 14 and 9, shown as \xE9.
            shown += Digits[c >> 4];
            shown += Digits[c & 0xF];
        } else {
            // A whole character is copied and i moves past it; the other branches use up one byte
            // each.
            shown.append(name, i, length);
            i += length;
            continue;
        }
        ++i;
    }
    return shown;
}
