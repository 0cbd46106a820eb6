// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/importresult.h"

#include <string>
#include <string_view>
#include <vector>

// Moodle's GIFT text format: questions apart by blank lines, each a text and
// its answers in braces ("Capital of France? {=Paris}", "{=right ~wrong}").
namespace gift {

// Short-answer questions become direct questions (the first right answer
// is kept), multiple-choice ones with one right answer multiple-choice
// questions; true/false, matching, numerical, essay and the rest are
// counted as skipped. A question the test cannot hold refuses the whole
// file, with the line it starts on.
ImportResult read(std::string_view bytes);

// The words a labelling question's labels are asked with, each its own
// short-answer question: %1 stands for the label's number, %2 for the
// picture's file name.
struct LabelWording {
    std::string question = "Label %1 on the picture %2";
};

// The test's questions as GIFT: direct questions as short-answer
// questions, multiple choice as such, and one short-answer question for
// each label of a labelling question.
std::string write(const std::vector<QuestRec>& questions, const LabelWording& wording = {});

// The text with GIFT's special characters escaped.
std::string escaped(std::string_view text);

// The wording's question for a label, numbered from 1.
std::string labelQuestion(const LabelWording& wording, int number, std::string_view picture);

} // namespace gift
