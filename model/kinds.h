// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Kind codes of a question slot, compared exactly.
namespace kinds {
inline constexpr std::string_view Direct = "DC";
inline constexpr std::string_view Multiple = "MC";
inline constexpr std::string_view Labelling = "L";
} // namespace kinds
