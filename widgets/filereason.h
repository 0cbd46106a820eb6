// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// Why a file could not be read or written, as the model tells it in
// English ("line 4 should hold a whole number"), in the language of the
// program. A reason is translated by its wording with its numbers taken out
// ("line %1 should hold a whole number"), the numbers put back as they
// were; a wording without a translation is shown as the model gave it.
namespace filereason {
QString text(const std::string& reason);
}
