// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/importresult.h"

#include <QString>

// Why a file could not be imported, in the language of the program, to
// follow "could not be imported: ".
namespace importreason {
QString text(const ImportResult& result);

// What the user is told besides a done import: questions left out beyond
// the last slot and questions of kinds a test cannot hold; empty for none.
QString notes(const ImportResult& result);
} // namespace importreason
