// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/fileresult.h"

#include <QString>

// Why a file could not be read or written, in the language of the program:
// the model's code put in words with its numbers ("line 4 should hold a
// whole number"), to follow "could not be loaded: " or "could not be
// saved: ". The numbers are plain digits, as the file and the system give
// them. Empty for a result that is no failure. A test too large to save
// (WouldBeTooLarge) is refused before any file is touched, so its words
// begin a sentence of their own.
namespace filereason {
QString text(const FileResult& result);
}
