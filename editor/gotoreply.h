// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The reply to Goto's input box read as a question number: blanks and tabs
// are skipped wherever they stand ("1 2" reads 12, " 1 . 5" reads 1.5), the
// number the reply begins with is taken (a sign, digits, a decimal point and
// more digits) and rounded to the nearest whole number, an
// exact half going to the even neighbour. A reply that does not begin with a
// number reads as 0. Numbers beyond the range of int are kept at its nearest
// end, so a huge reply can never overflow.
int readGotoReply(std::string_view reply);
