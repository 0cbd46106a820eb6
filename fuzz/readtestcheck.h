// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class Store;

// An earlier test in memory with every field of every slot of its test
// filled, lists full to index 12, a slot beyond its end, a name and a run
// in progress: whatever a read leaves of it shows.
void fillEarlierTest(Store& store);

// Reads the bytes as a test file twice, into the earlier test and into a
// fresh store, and checks what must hold for any input: the read loads the
// file or refuses it with a reason; a refusal leaves the store exactly as
// it was; a load changes only the slots, QuestCount and EditPos, gives the
// same test whatever was held before, and writes a file that reads back to
// the same file. Returns what went wrong, or nothing.
std::string checkReadTest(const std::uint8_t* data, std::size_t size);
