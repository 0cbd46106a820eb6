// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// Numbers as the language shown writes them. The model writes its numbers
// with a "." whatever the language, as files and "rots" hold them; the
// windows show them with the language's decimal sign ("12,5" in German) and
// its way of writing a percentage ("12,5 %"). Each translation chooses the
// sign and the form, so the language shown decides, not the system's locale.
namespace shownnumber {
// "." in English, "," in the languages that write a decimal comma.
QString decimalSign();
// A number the model wrote ("12.5") with the language's decimal sign.
QString decimal(const std::string& plain);
// A percentage of a number already shown: "12.5%" in English.
QString percent(const QString& number);
// A number as typed, with the language's decimal sign read as the model's
// "." (a "." is read as itself too).
std::string typed(const QString& reply);
} // namespace shownnumber
