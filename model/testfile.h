// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/fileresult.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <span>

class Store;

// Which questions a test file holds: the whole test, or the questions
// answered wrongly in the last run, the slots given as WrongSlots in the
// order they were asked.
enum class WriteMode { Whole, Subset };
using WrongSlots = std::span<const std::int16_t>;

// The largest test file, in bytes: the reader refuses a larger one, and the
// writer refuses to write one, so that every file written can be read again.
inline constexpr std::uint64_t MaxTestFileBytes = std::uint64_t(64) << 20;

// Writes the store to a ".tst" file, replacing any file of that name only
// once the new one is wholly written. On failure the old file is intact and
// the reason says why nothing was saved; a test too large to be read again
// is refused before anything is written. Changes nothing in the store.
FileResult WriteTest(const Store& store, const std::filesystem::path& file, WriteMode mode,
                     WrongSlots wrong = {});

// Loads a ".tst" file into the store: the slots, QuestCount and EditPos. A
// file that cannot be read, or is damaged, is refused whole with the reason
// and line, and the store is left exactly as it was; so is anything but a
// regular file, and a file far larger than any test. Touches neither the
// test's name nor the state of a run.
FileResult ReadTest(Store& store, const std::filesystem::path& file);

// The size in bytes of the file the store is written as.
std::uint64_t testFileSize(const Store& store, WriteMode mode, WrongSlots wrong = {});

// The same on streams, for the file forms, tests and the fuzzer.
FileResult writeTestTo(const Store& store, std::ostream& out, WriteMode mode,
                       WrongSlots wrong = {});
FileResult readTestFrom(Store& store, std::istream& in);
