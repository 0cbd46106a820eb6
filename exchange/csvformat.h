// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/importresult.h"

#include <string>
#include <string_view>
#include <vector>

// Spreadsheets saved as CSV or as tab-separated text: one question a row.
// Two columns are a direct question (question, answer); three or more a
// multiple-choice question (question, right answer, wrong answers). Fields
// may be quoted as spreadsheets quote them ("a ""b""", line breaks inside),
// and unquoted ones lose the blanks around them.
namespace csv {

// Reads the file's bytes (UTF-8 or Windows-1252, with a byte-order mark or
// without). The separator is told from the rows (a tab, a semicolon or a
// comma), and a first row of column headings is skipped. A row the test
// cannot hold refuses the whole file, with its row number.
ImportResult read(std::string_view bytes);

// The separator the rows use: '\t', ';' or ','.
char separatorOf(std::string_view text);

// The direct and multiple-choice questions as CSV (UTF-8 with a byte-order
// mark, commas, CR LF) in the columns read() takes, headings first; other
// kinds are left out.
std::string write(const std::vector<QuestRec>& questions);

} // namespace csv
