// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Letter case as Unicode folds it, for every script: "PARIS" and "Paris",
// "STRASSE" and "Straße", "ΟΔΟΣ" and "οδος" fold alike. Accents stay:
// "Bogota" and "Bogotá" do not.
namespace lettercase {

// The UTF-8 text with every letter folded. A byte that begins no valid
// letter reads as U+FFFD, as text from a box would.
std::string fold(std::string_view utf8);

} // namespace lettercase
