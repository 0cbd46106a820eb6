// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/importresult.h"

// Turns a reason into its fixed English name, spelt like the enumerator, so a new reason needs a
// case here too. The strings are literals, which the caller must not free; a number that is none
// of the reasons gives "?" and not a null pointer.
const char* codeName(ImportReason reason) {
    switch (reason) {
    case ImportReason::None: return "None";
    case ImportReason::OneColumn: return "OneColumn";
    case ImportReason::TooManyChoices: return "TooManyChoices";
    case ImportReason::ListEndChoice: return "ListEndChoice";
    case ImportReason::NoQuestionText: return "NoQuestionText";
    case ImportReason::NoAnswer: return "NoAnswer";
    case ImportReason::UnclosedQuote: return "UnclosedQuote";
    case ImportReason::UnclosedAnswers: return "UnclosedAnswers";
    case ImportReason::WideText: return "WideText";
    case ImportReason::NoQuestions: return "NoQuestions";
    case ImportReason::NotKvtml: return "NotKvtml";
    case ImportReason::DamagedXml: return "DamagedXml";
    case ImportReason::TooLarge: return "TooLarge";
    case ImportReason::UnknownFormat: return "UnknownFormat";
    case ImportReason::FileNotRead: return "FileNotRead";
    }
    return "?";
}
