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

// Reads the bytes as a test file twice, from a stream into the earlier test
// and from a file in memory into a fresh store, and checks what must hold
// for any input: the read loads the file or refuses it with a reason, the
// same both times; a refusal leaves the store exactly as it was; a load
// changes only the slots, QuestCount and EditPos, gives the same test
// whatever was held before, and writes a file of the size counted before
// writing that reads back to the same file. Grown past the largest size a
// test can be, the file is refused with its size, and a loaded test stays.
// Returns what went wrong, or nothing.
std::string checkReadTest(const std::uint8_t* data, std::size_t size);
