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

// Every byte taken as a Windows-1252 character and written in UTF-8. The
// five bytes that code page leaves undefined map to the control characters
// of the same number, as Windows itself does, so no byte is ever lost.
std::string windows1252ToUtf8(std::string_view bytes);

} // namespace textencoding
