// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/fileresult.h"

#include <filesystem>
#include <iosfwd>

class Store;

// Which questions a test file holds: the whole test, or the questions
// answered wrongly in the last run (WrongList), in the order they were asked.
enum class WriteMode { Whole, Subset };

// Writes the store to a ".tst" file, replacing any file of that name only
// once the new one is wholly written. On failure the old file is intact and
// the reason says why nothing was saved. Changes nothing in the store.
FileResult WriteTest(const Store& store, const std::filesystem::path& file, WriteMode mode);

// Loads a ".tst" file into the store: the slots, QuestCount and EditPos. A
// file that cannot be read, or is damaged, is refused whole with the reason
// and line, and the store is left exactly as it was; so is anything but a
// regular file, and a file far larger than any test. Touches neither the
// test's name nor the state of a run.
FileResult ReadTest(Store& store, const std::filesystem::path& file);

// The same on streams, for the file forms, tests and the fuzzer.
FileResult writeTestTo(const Store& store, std::ostream& out, WriteMode mode);
FileResult readTestFrom(Store& store, std::istream& in);
