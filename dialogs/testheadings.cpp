// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/testheadings.h"

#include "model/shownname.h"
#include "model/testfolder.h"

#include <QFile>

#include <algorithm>
#include <utility>

namespace {
// The rows of the headings in the order they are listed.
std::vector<qsizetype> listingOrder(const QStringList& headings) {
    // "Maths" before "Maths 2"; each heading is folded once.
    std::vector<std::pair<QString, qsizetype>> keys;
    keys.reserve(std::size_t(headings.size()));
    for (qsizetype i = 0; i < headings.size(); ++i)
        keys.emplace_back(headings[i].toCaseFolded(), i);
    std::sort(keys.begin(), keys.end(), [&headings](const auto& a, const auto& b) {
        const int folded = a.first.compare(b.first);
        return folded != 0 ? folded < 0 : headings[a.second] < headings[b.second];
    });
    std::vector<qsizetype> rows;
    rows.reserve(keys.size());
    for (const auto& key : keys)
        rows.push_back(key.second);
    return rows;
}
} // namespace

testheadings::Listing testheadings::inFolder(const QDir& folder) {
    std::vector<std::string> stems =
        testfolder::testFileStems(QFile::encodeName(folder.path()).toStdString());
    QStringList shown;
    shown.reserve(qsizetype(stems.size()));
    for (const std::string& stem : stems)
        shown << QString::fromStdString(shownName(stem));
    Listing listing;
    listing.shown.reserve(shown.size());
    listing.names.reserve(stems.size());
    for (const qsizetype row : listingOrder(shown)) {
        listing.shown << shown[row];
        listing.names.push_back(std::move(stems[std::size_t(row)]));
    }
    return listing;
}

QStringList testheadings::ordered(const QStringList& headings) {
    QStringList sorted;
    sorted.reserve(headings.size());
    for (const qsizetype row : listingOrder(headings))
        sorted << headings[row];
    return sorted;
}
