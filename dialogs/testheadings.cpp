// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/testheadings.h"

#include "model/testfolder.h"

#include <QFile>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

QStringList testheadings::inFolder(const QDir& folder) {
    const std::vector<std::string> stems =
        testfolder::testFileStems(QFile::encodeName(folder.path()).toStdString());
    QStringList headings;
    headings.reserve(qsizetype(stems.size()));
    // The decoding copies the bytes; the stem need not be copied first.
    for (const std::string& stem : stems)
        headings << QFile::decodeName(QByteArray::fromRawData(stem.data(), qsizetype(stem.size())));
    return ordered(headings);
}

QStringList testheadings::ordered(const QStringList& headings) {
    // "Maths" before "Maths 2"; each heading is folded once.
    std::vector<std::pair<QString, qsizetype>> keys;
    keys.reserve(std::size_t(headings.size()));
    for (qsizetype i = 0; i < headings.size(); ++i)
        keys.emplace_back(headings[i].toCaseFolded(), i);
    std::sort(keys.begin(), keys.end(), [&headings](const auto& a, const auto& b) {
        const int folded = a.first.compare(b.first);
        return folded != 0 ? folded < 0 : headings[a.second] < headings[b.second];
    });
    QStringList sorted;
    sorted.reserve(headings.size());
    for (const auto& key : keys)
        sorted << headings[key.second];
    return sorted;
}
