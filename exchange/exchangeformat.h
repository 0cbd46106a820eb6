// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The formats a test comes in from or goes out to, other than its own.
enum class ExchangeFormat { Unknown, Csv, Gift, Kvtml, MoodleXml };

namespace exchangeformat {

// The format of a file to import, by its name, and where the name leaves it
// open (".txt" is CSV or GIFT), by its first bytes.
ExchangeFormat ofImport(const QString& fileName, const QByteArray& bytes);

// The format a test is exported in, by the name's ending: ".csv", ".gift"
// (or ".txt"), ".xml"; Unknown for any other.
ExchangeFormat ofExport(const QString& fileName);

// The ending a name is given when it has none of the format's.
QString suffix(ExchangeFormat format);

} // namespace exchangeformat
