// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the CSV and GIFT readers are held to on any input: an import, or a
// refusal with its reason and nothing imported. An import is at most a full
// test, every question of it is written to a test file without refusal,
// and the questions written out in the same format and read again are the
// same. Empty when all holds, otherwise what went wrong.
std::string checkImport(const std::uint8_t* data, std::size_t size);
