// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QStringList>

#include <string>
#include <vector>

// The headings of a working folder's tests as Open Test lists them.
namespace testheadings {

// The tests of a folder, row by row in the order they are listed: each
// heading as shown (model/shownname.h), and the name of its file without
// ".tst" as the system gave it, which is the name opened.
struct Listing {
    QStringList shown;
    std::vector<std::string> names;
};

Listing inFolder(const QDir& folder);

// The headings in the order they are listed: by heading, letters alike
// whatever their case, and a stable order among those that differ only in
// case.
QStringList ordered(const QStringList& headings);

} // namespace testheadings
