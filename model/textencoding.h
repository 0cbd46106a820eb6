// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Text of test files is UTF-8; files written by older programs on Windows
// are single-byte Windows-1252 and are turned into UTF-8 when read.
namespace textencoding {

// The three bytes some editors put at the start of a UTF-8 file.
inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// True when the bytes are well-formed UTF-8: no stray continuation bytes,
// no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// The length of the well-formed UTF-8 character the bytes start with; 0
// when they start with none, or are empty.
std::size_t utf8CharacterLength(std::string_view bytes);

// Every byte taken as a Windows-1252 character and written in UTF-8. The
// five bytes that code page leaves undefined map to the control characters
// of the same number, as Windows itself does, so no byte is ever lost.
std::string windows1252ToUtf8(std::string_view bytes);

// The text with each line that is not well-formed UTF-8 taken as
// Windows-1252, and every other line kept as it is: one stray byte turns
// only its own line, never the correct UTF-8 of the rest of the file. Lines
// end at any CR or LF, which are the same bytes in both encodings.
std::string linesToUtf8(std::string_view bytes);

// The same in two steps, for text that goes straight into its place: the
// size linesToUtf8 gives the bytes, and the bytes written so from out on
// (which has that room), returning the end.
std::size_t linesUtf8Size(std::string_view bytes);
char* putLinesAsUtf8(char* out, std::string_view bytes);

// 16 or 32 when the bytes are UTF-16 or UTF-32 text, told by its
// byte-order mark or, for UTF-16 without one, by the zero byte beside every
// character of the first line; 0 otherwise.
int wideUtfWidth(std::string_view bytes);

} // namespace textencoding
