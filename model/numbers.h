// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number rules shared by the store, the file format, the status bar, the
// score message and the reasons a file is refused.
namespace numbers {

// Nearest integer, a half going to the even neighbour, kept within the
// 16-bit signed range.
std::int16_t toInt16(double value);

// A number line of a test file or "rots": a blank before a number that is
// not negative, "-" before one that is.
std::string numberLine(std::int16_t value);

// A whole line read as a 16-bit signed integer, blanks around it ignored.
// Nothing when the line holds anything else.
std::optional<std::int16_t> parseNumberLine(std::string_view line);

// The status bar's percentage text of a over b (b not 0): a / b * 100 taken
// to single precision, written with up to 7 significant digits, then cut to
// its first four characters.
std::string percentText(int a, int b);

// The score message's percentage: 0 when right or done is 0; otherwise
// right / done * 100 written with up to 15 significant digits, cut to four
// characters, read back and rounded, a half going to the even neighbour.
int scorePercent(int right, int done);

// A size in megabytes of 2^20 bytes with one decimal place, cut rather
// than rounded, as the reason of a file too large gives it: "64.0" for
// 64 MB and a byte, "1024.0" for a gigabyte.
std::string megabytes(std::uint64_t bytes);

} // namespace numbers
