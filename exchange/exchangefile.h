// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/exchangeformat.h"
#include "exchange/importresult.h"
#include "model/fileresult.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>

class Store;

// Files of other formats, read whole and written whole.
namespace exchangefile {

// The file's bytes, read only from a regular file of a sensible size.
FileResult readBytes(const QString& path, QByteArray& bytes);

// Reads the file as the format its name and contents say (or the one
// given); reverse asks a vocabulary the other way round.
ImportResult import(const QString& path, bool reverse = false,
                    ExchangeFormat format = ExchangeFormat::Unknown);

// What an export left behind.
struct ExportResult {
    FileResult file;         // why nothing was written
    int leftOut = 0;         // questions the format cannot take (labelling ones in CSV)
    int labelQuestions = 0;  // labelling questions written as one question a label
    QStringList missing;     // pictures that could not be read
};

// Writes the test in memory to the file in the format, replacing it only
// once it is wholly written. Pictures are found from the folder.
ExportResult exportTest(const Store& store, const QString& path, ExchangeFormat format,
                        const QDir& folder);

} // namespace exchangefile
