// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QStringList>

// The headings of a working folder's tests as Open Test lists them.
namespace testheadings {

// The heading of every test file of the folder, in the order they are
// listed.
QStringList inFolder(const QDir& folder);

// The headings in the order they are listed: by heading, letters alike
// whatever their case, and a stable order among those that differ only in
// case.
QStringList ordered(const QStringList& headings);

} // namespace testheadings
