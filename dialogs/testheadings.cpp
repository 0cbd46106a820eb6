// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/testheadings.h"

#include "model/shownname.h"
#include "model/testfolder.h"

#include <QFile>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
bool isAscii(const QString& s) {
    const char16_t* from = reinterpret_cast<const char16_t*>(s.utf16());
    return std::all_of(from, from + s.size(), [](char16_t c) { return c < 0x80; });
}

// Every heading folded, one after another in one buffer of bytes that
// memcmp orders as QString orders the folded headings: a byte a character
// when every heading is plain ASCII, as most lists are, else each UTF-16
// code unit as two bytes, high byte first. A plain heading is folded a
// character at a time, without a string of its own.
class FoldedKeys {
public:
    explicit FoldedKeys(const QStringList& headings)
        : wide_(!std::all_of(headings.begin(), headings.end(), isAscii)) {
        qsizetype total = 0;
        for (const QString& h : headings)
            total += h.size();
        bytes_.reserve(std::size_t(total) * (wide_ ? 2 : 1));
        ends_.reserve(std::size_t(headings.size()));
        for (const QString& h : headings) {
            if (isAscii(h)) {
                const char16_t* from = reinterpret_cast<const char16_t*>(h.utf16());
                for (const char16_t* end = from + h.size(); from != end; ++from)
                    put(*from >= u'A' && *from <= u'Z' ? char16_t(*from + 32) : *from);
            } else {
                const QString folded = h.toCaseFolded();
                const auto* from = reinterpret_cast<const char16_t*>(folded.utf16());
                for (const char16_t* end = from + folded.size(); from != end; ++from)
                    put(*from);
            }
            ends_.push_back(bytes_.size());
        }
    }

    std::string_view operator[](qsizetype i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[std::size_t(i) - 1];
        return {bytes_.data() + begin, ends_[std::size_t(i)] - begin};
    }

private:
    void put(char16_t unit) {
        if (wide_)
            bytes_.push_back(char(unit >> 8));
        bytes_.push_back(char(unit & 0xFF));
    }

    bool wide_;
    std::string bytes_;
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
