// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/questionlist.h"

#include "model/kinds.h"
#include "model/store.h"
#include "model/testfile.h"
#include "model/textencoding.h"

#include <algorithm>
#include <memory>

namespace questionlist {

// Holds the steps between another format's bytes and a test in memory: decoding to UTF-8, building
// a question that a test file can hold, collecting up to a full test, and a last check of the
// whole. Refusals come back as reasons, without a row from the builders, as these see one question
// only. The size check fills a scratch store with the same function that fills the real one, so
// what is measured is what will be kept.
bool toUtf8(std::string_view bytes, std::string& text, ImportResult& fault) {
    // Asked before the UTF-8 mark is looked for: the width found goes into the refusal, and text
    // is left untouched.
    if (const int width = textencoding::wideUtfWidth(bytes)) {
        fault = ImportResult::failure(ImportReason::WideText, 0, {width});
        return false;
    }
    if (bytes.starts_with(textencoding::Utf8Bom))
        bytes.remove_prefix(textencoding::Utf8Bom.size());
    text = textencoding::isValidUtf8(bytes) ? std::string(bytes)
                                            : textencoding::linesToUtf8(bytes);
    return true;
}

// "a\r\n\tb" becomes "a b", but blanks already there stay: "a \n b" keeps three. A text of breaks
// alone becomes one blank, so what was not empty never becomes empty.
std::string oneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    bool inBreak = false;
    for (const char c : text) {
        if (c == '\r' || c == '\n' || c == '\t') {
            if (!inBreak)
                line += ' ';
            inBreak = true;
            continue;
        }
        inBreak = false;
        line += c;
    }
    return line;
}

// An empty answer is let through here, unlike in multiple().
ImportReason direct(std::string question, std::string answer, QuestRec& q) {
    if (question.empty())
        return ImportReason::NoQuestionText;
    q = QuestRec{};
    q.QType = kinds::Direct;
    q.QText = oneLine(question);
    q.Answers[0] = oneLine(answer);
    return ImportReason::None;
}

ImportReason multiple(std::string question, std::string right, std::vector<std::string> wrong,
                      QuestRec& q) {
    if (question.empty())
        return ImportReason::NoQuestionText;
    if (right.empty())
        return ImportReason::NoAnswer;
    q = QuestRec{};
    q.QType = kinds::Multiple;
    q.QText = oneLine(question);
    q.RightAnswer = oneLine(right);
    int n = 0;
    for (std::string& choice : wrong) {
        if (choice.empty())
            continue;
        // Tested only when another choice that is not empty turns up, so exactly MaxListEntries -
        // 1 pass. From here on a refusal leaves q partly filled.
        if (n == QuestRec::MaxListEntries - 1)
            return ImportReason::TooManyChoices;
        std::string text = oneLine(choice);
        // A test file ends the list of wrong choices at a line "|".
        if (text == "|")
            return ImportReason::ListEndChoice;
        q.Answers[n++] = std::move(text);
    }
    return ImportReason::None;
}

void keep(ImportResult& result, QuestRec&& q) {
    if (int(result.questions.size()) < Store::MaxQuests)
        result.questions.push_back(std::move(q));
    else
        ++result.leftOut;
}

void putInStore(Store& store, const std::vector<QuestRec>& questions) {
    // Every slot is emptied first, so nothing of an earlier test stays behind the new questions.
    store.Quests.fill(QuestRec{});
    const std::size_t n = std::min<std::size_t>(questions.size(), Store::MaxQuests);
    std::copy_n(questions.begin(), n, store.Quests.begin());
    store.QuestCount = static_cast<std::int16_t>(n);
    store.EditPos = 0;
    store.TestName.clear();
}

namespace {
// False when the questions would make a test file larger than one can be.
bool fitsTestFile(const std::vector<QuestRec>& questions) {
    const auto store = std::make_unique<Store>();
    putInStore(*store, questions);
    return testFileSize(*store, WriteMode::Whole) <= MaxTestFileBytes;
}
} // namespace

ImportResult finished(ImportResult&& result) {
    // What was kept decides, so an import with questions left out still passes.
    if (result.questions.empty())
        return ImportResult::failure(ImportReason::NoQuestions);
    if (!fitsTestFile(result.questions))
        return ImportResult::failure(ImportReason::TooLarge);
    return std::move(result);
}

} // namespace questionlist
