// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Tables as comma-separated values for a spreadsheet: UTF-8 with a byte
// order mark (which tells a spreadsheet the text is UTF-8), lines ended by
// CR LF, and a field quoted when it holds a comma, a quote or a line end,
// its quotes doubled.
namespace csvtable {

QString field(const QString& text);
QByteArray write(const QList<QStringList>& rows);

} // namespace csvtable
