// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/testheadings.h"

#include "model/shownname.h"
#include "model/testfolder.h"

#include <QFile>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {
// Every heading folded, one after another in one buffer: a heading of
// plain ASCII, as most are, folded a character at a time without a string
// of its own.
class FoldedKeys {
public:
    explicit FoldedKeys(const QStringList& headings) {
        qsizetype total = 0;
        for (const QString& h : headings)
            total += h.size();
        units_.reserve(std::size_t(total));
        ends_.reserve(std::size_t(headings.size()));
        for (const QString& h : headings) {
            const char16_t* from = reinterpret_cast<const char16_t*>(h.utf16());
            const char16_t* const end = from + h.size();
            if (std::all_of(from, end, [](char16_t c) { return c < 0x80; })) {
                for (; from != end; ++from)
                    units_.push_back(*from >= u'A' && *from <= u'Z' ? char16_t(*from + 32) : *from);
            } else {
                const QString folded = h.toCaseFolded();
                const auto* f = reinterpret_cast<const char16_t*>(folded.utf16());
                units_.insert(units_.end(), f, f + folded.size());
            }
            ends_.push_back(units_.size());
        }
    }

    // Compared a code unit at a time, as QString compares.
    std::u16string_view operator[](qsizetype i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[std::size_t(i) - 1];
        return {units_.data() + begin, ends_[std::size_t(i)] - begin};
    }

private:
    std::vector<char16_t> units_;
    std::vector<std::size_t> ends_;
};

// The rows of the headings in the order they are listed.
std::vector<qsizetype> listingOrder(const QStringList& headings) {
    // "Maths" before "Maths 2"; each heading is folded once.
    const FoldedKeys keys(headings);
    std::vector<qsizetype> rows(std::size_t(headings.size()));
    for (qsizetype i = 0; i < headings.size(); ++i)
        rows[std::size_t(i)] = i;
    std::sort(rows.begin(), rows.end(), [&](qsizetype a, qsizetype b) {
        const int folded = keys[a].compare(keys[b]);
        if (folded != 0)
            return folded < 0;
        return headings[a] != headings[b] ? headings[a] < headings[b] : a < b;
    });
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
