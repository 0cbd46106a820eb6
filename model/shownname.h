// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A file name as the user is shown it. The system keeps names as bytes, and
// archives and older systems leave names that are not UTF-8 text; those
// bytes are shown as \xHH rather than as a replacement character, which
// would make "caf\xE9" and a name holding that character itself look alike.
//
// UTF-8 text without control characters is shown as it is. Any other name,
// and any name that itself holds "\x" and two hexadecimal digits, is shown
// with each byte that is not part of a UTF-8 character, and each control
// character, as \xHH (in capitals), and each backslash doubled. So a file
// really named "caf\xE9" is shown "caf\\xE9": no two names are shown alike.
std::string shownName(std::string_view name);
