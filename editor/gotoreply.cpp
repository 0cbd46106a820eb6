// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/gotoreply.h"

#include <limits>
#include <string>

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

int readGotoReply(std::string_view typed) {
    std::string reply;
    reply.reserve(typed.size());
    for (const char c : typed) {
        if (c != ' ' && c != '\t')
            reply += c;
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < reply.size() && (reply[i] == '+' || reply[i] == '-')) {
        negative = reply[i] == '-';
        ++i;
    }

    // The whole part, kept just above the range of int once it grows beyond it.
    constexpr long long cap = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long whole = 0;
    while (i < reply.size() && isDigit(reply[i])) {
        whole = whole * 10 + (reply[i] - '0');
        if (whole > cap)
            whole = cap;
        ++i;
    }

    // The fraction decides the rounding exactly, digit by digit, so that 2.5
    // is a true half and 2.5000001 is not.
    if (i < reply.size() && reply[i] == '.') {
        ++i;
        int first = -1;
        bool restNonZero = false;
        while (i < reply.size() && isDigit(reply[i])) {
            if (first < 0)
                first = reply[i] - '0';
            else if (reply[i] != '0')
                restNonZero = true;
            ++i;
        }
        const bool up = first > 5 || (first == 5 && (restNonZero || whole % 2 == 1));
        if (up && whole < cap)
            ++whole;
    }

    const long long value = negative ? -whole : whole;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
