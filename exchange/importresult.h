// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/fileresult.h"
#include "model/questrec.h"

#include <string>
#include <vector>

// Why a file of another program could not be imported, as a code: the words
// are the windows' (importreason::text), in the language shown. `row` is the
// row of a spreadsheet or the line of a text file where the fault is, from 1.
enum class ImportReason {
    None,
    OneColumn,       // a row with a question and no answer
    TooManyChoices,  // more than 12 choices; args[0]: how many
    ListEndChoice,   // a wrong choice just "|", which a test file cannot hold
    NoQuestionText,  // an answer with no question
    NoAnswer,        // a question with no right answer
    UnclosedQuote,   // a quoted field that never ends
    UnclosedAnswers, // a GIFT question whose "{" is never closed
    WideText,        // UTF-16 or UTF-32; args[0]: 16 or 32
    NoQuestions,     // nothing the program can hold was found
    NotKvtml,        // no <kvtml> vocabulary
    DamagedXml,      // the XML reader's own words go with it
    TooLarge,        // the test would be larger than a test file can be
    UnknownFormat,   // neither the name nor the contents tell the format
    FileNotRead,     // the file itself: `file` says why
};

// What an import gives: the questions, in order, at most the slots of a test,
// and what was left behind.
struct ImportResult {
    ImportReason reason = ImportReason::None;
    int row = 0;
    FileResult::Args args{};
    FileResult file;    // for FileNotRead
    std::string detail; // for DamagedXml: the XML reader's words, in English
    std::vector<QuestRec> questions;
    int leftOut = 0; // questions after the first 1000
    int skipped = 0; // questions of kinds a test cannot hold

    bool ok() const { return reason == ImportReason::None; }
    explicit operator bool() const { return ok(); }

    static ImportResult failure(ImportReason why, int atRow = 0, FileResult::Args numbers = {}) {
        ImportResult r;
        r.reason = why;
        r.row = atRow;
        r.args = numbers;
        return r;
    }
};

// The code's name as it is spelt above, for the logs of tests and the fuzzer.
const char* codeName(ImportReason reason);
