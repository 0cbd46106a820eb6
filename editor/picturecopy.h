// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDir;

// A picture chosen for a labelling question is kept beside the test, in the
// working folder, so that the test and its pictures move together.
namespace picturecopy {

// The name the chosen picture goes by in the folder: its own name when it
// lies there already, else the name of its copy there. A copy never
// replaces a different file: a file of the same name and the same bytes is
// taken as the copy, one with other bytes makes way for the first free name
// of "name (2).ext", "name (3).ext" and so on. Empty when the picture cannot
// be read or copied; the folder is then left as it was.
QString adopt(const QString& chosen, const QDir& folder);

} // namespace picturecopy
