// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class Store;
struct QuestRec;

// The questions of a printout, numbered as a run numbers them: the slots from
// the first up to the one at which a run ends. A multiple-choice question's
// choices are in the order the run's shuffle gives them with a generator
// seeded from the test's own texts, so that a sheet and its answer key
// printed apart, even by two separate commands, offer the choices alike; a
// test changed in any text may get another order.
struct PrintedQuestion {
    const QuestRec* quest = nullptr;
    int number = 0;                   // from 1
    std::vector<std::string> choices; // multiple choice only, in the order printed
};

std::vector<PrintedQuestion> printedQuestions(const Store& store);

// The seed of the printout's generator: a hash of the asked questions' texts,
// below 2^24 so that the generator's float seed holds it exactly.
float printSeed(const Store& store);
