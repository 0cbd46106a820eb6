// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>

// The tests last opened or saved, newest first, kept in the user's settings
// so that the next start of the program offers them too. Each is the
// absolute path of its file in the bytes the system names it by: a name
// that is no UTF-8 text is kept as it is.
class RecentTests {
public:
    static constexpr int MaxCount = 8;

    // The list as the settings hold it, read afresh.
    QByteArrayList paths() const;
    // The test becomes the newest, once only; the oldest beyond the count go.
    void add(const QByteArray& path);
    void remove(const QByteArray& path);

private:
    void write(const QByteArrayList& paths);
};
