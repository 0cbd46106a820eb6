// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/importresult.h"

#include <string>
#include <string_view>
#include <vector>

class Store;

// What every reader of another format shares: the text its bytes hold, the
// rules a question must keep to be written to a test file, and the test
// that an import leaves in memory.
namespace questionlist {

// The bytes as UTF-8 text: a byte-order mark dropped, and each line that is
// no UTF-8 taken as Windows-1252, as spreadsheets on Windows save. False,
// with the reason in fault, for UTF-16 and UTF-32 text.
bool toUtf8(std::string_view bytes, std::string& text, ImportResult& fault);

// A text value of a test file stands on one line: each run of line breaks
// and tabs becomes one blank.
std::string oneLine(std::string_view text);

// The direct question, or the multiple-choice question of a right answer and
// its wrong ones; empty wrong choices are left out, as a test cannot hold
// them. Refused with the reason (row unset) when a test file could not
// hold it.
ImportReason direct(std::string question, std::string answer, QuestRec& q);
ImportReason multiple(std::string question, std::string right, std::vector<std::string> wrong,
                      QuestRec& q);

// Keeps a question that was read: up to the slots of a test, counted as
// left out beyond them.
void keep(ImportResult& result, QuestRec&& q);

// The imported questions as a new test in memory, as New Test and then
// typing them would leave it: unnamed, counted, the editor at the first.
void putInStore(Store& store, const std::vector<QuestRec>& questions);

// What every reader gives at its end: the questions read, or a refusal when
// none could be kept or when they would make too large a test file.
ImportResult finished(ImportResult&& result);

} // namespace questionlist
