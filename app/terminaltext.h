// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Text laid out for a terminal of 80 columns, as the help is.
namespace terminaltext {
// The characters a line holds, with the cursor after them.
constexpr qsizetype Width = 79;

// The text with every line fitted within Width: an option whose
// description has grown too long ("  --lang <CODE>  Shows ...") is laid out
// again, broken at blanks under the column of its description; any other
// line too long is broken at a blank. What fits is left as it is written.
QString fit(const QString& text);
} // namespace terminaltext
