// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Letter case as the program's text boxes know it, for every script:
// "ÉCOLE" is "école" in lower case, "İ" is "i" with a dot above.
namespace lettercase {

// The UTF-8 text in lower case. A byte that begins no valid letter reads as
// U+FFFD, as text from a box would.
std::string lower(std::string_view utf8);

// The lower-case form of one letter, or the letter itself when it has none
// of a single letter (U+0130 alone lowers to two).
char32_t lowerLetter(char32_t letter);

} // namespace lettercase
