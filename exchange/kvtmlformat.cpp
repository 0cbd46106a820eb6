// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/kvtmlformat.h"

#include "exchange/questionlist.h"

#include <QMap>
#include <QXmlStreamReader>

namespace kvtml {

namespace {

// The words of one entry by the id of their language.
using Entry = QMap<QString, QString>;

// Two pairs of lists in step: a language's id and name share an index, and so do an entry and the
// line it was found on. Whoever adds to one list must add to its partner.
struct Vocabulary {
    QStringList languageIds;
    QStringList languageNames;
    QList<Entry> entries;
    QList<int> entryLines;
};

// The element's text, markup inside it left out.
QString textOf(QXmlStreamReader& xml) {
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

// Starts on a translation element and leaves the reader at its end, as the caller's loop expects.
// A second text for the same language replaces the first, and runs of blanks become one space.
void readTranslation(QXmlStreamReader& xml, Entry& entry) {
    const QString id = xml.attributes().value(QLatin1String("id")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("text"))
            entry.insert(id, textOf(xml).simplified());
        else
            xml.skipCurrentElement();
    }
}

// Each loop walks the children of one element. Every child must be read to its end or skipped,
// otherwise the next step would go down into it and take its children for its siblings.
ImportResult parse(const QByteArray& bytes, Vocabulary& v) {
    QXmlStreamReader xml(bytes);
    // The version is compared by its first character, so "2.0" passes and "1.0" does not. An empty
    // file has no root element and is refused here as well.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("kvtml") ||
        !xml.attributes().value(QLatin1String("version")).startsWith(QLatin1String("2")))
        return ImportResult::failure(ImportReason::NotKvtml);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("identifiers")) {
            while (xml.readNextStartElement()) {
                if (xml.name() != QLatin1String("identifier")) {
                    xml.skipCurrentElement();
                    continue;
                }
                v.languageIds << xml.attributes().value(QLatin1String("id")).toString();
                QString name;
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("name"))
                        name = textOf(xml).trimmed();
                    else
                        xml.skipCurrentElement();
                }
                // Added even when no name was found, so that the names stay in step with the ids.
                v.languageNames << name;
            }
        } else if (xml.name() == QLatin1String("entries")) {
            while (xml.readNextStartElement()) {
                if (xml.name() != QLatin1String("entry")) {
                    xml.skipCurrentElement();
                    continue;
                }
                // Taken before the children are read, because the reader's line moves on with
                // them.
                const int line = int(xml.lineNumber());
                Entry entry;
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("translation"))
                        readTranslation(xml, entry);
                    else
                        xml.skipCurrentElement();
                }
                v.entries << entry;
                v.entryLines << line;
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // The loops end in the same way at the end of an element and at an error, so only this test
    // tells a whole file from a broken one. By then the vocabulary may be partly filled and must
    // not be used.
    if (xml.hasError()) {
        ImportResult r = ImportResult::failure(ImportReason::DamagedXml, int(xml.lineNumber()));
        r.detail = xml.errorString().toStdString();
        return r;
    }
    return {};
}

} // namespace

// Gives the languages in the order of the file, the same order from which read takes its first
// two. A language without a name is shown by its id, and a file that cannot be parsed gives an
// empty list.
QStringList languages(const QByteArray& bytes) {
    Vocabulary v;
    if (!parse(bytes, v))
        return {};
    QStringList names;
    for (int i = 0; i < v.languageIds.size(); ++i)
        names << (v.languageNames.at(i).isEmpty() ? v.languageIds.at(i) : v.languageNames.at(i));
    return names;
}

ImportResult read(const QByteArray& bytes, bool reverse) {
    Vocabulary v;
    if (ImportResult r = parse(bytes, v); !r)
        return r;
    // The first two languages the file names; a file that names none has
    // them as ids 0 and 1.
    QString from = v.languageIds.value(0, QStringLiteral("0"));
    // Each id falls back by itself: a file naming just one language, with id "0", still gets "1"
    // for the second.
    QString to = v.languageIds.value(1, QStringLiteral("1"));
    // Swapping the ids is all it takes to reverse the test, as both texts are looked up by id
    // below.
    if (reverse)
        std::swap(from, to);
    ImportResult result;
    for (int i = 0; i < v.entries.size(); ++i) {
        const QString question = v.entries.at(i).value(from);
        const QString answer = v.entries.at(i).value(to);
        // A language missing from an entry gives an empty string, so an untranslated word is
        // counted as skipped and does not refuse the file.
        if (question.isEmpty() || answer.isEmpty()) {
            ++result.skipped;
            continue;
        }
        QuestRec q;
        // Any other fault refuses the whole vocabulary, with the line of the entry it was found
        // in.
        if (const ImportReason why =
                questionlist::direct(question.toStdString(), answer.toStdString(), q);
            why != ImportReason::None)
            return ImportResult::failure(why, v.entryLines.at(i));
        questionlist::keep(result, std::move(q));
    }
    return questionlist::finished(std::move(result));
}

} // namespace kvtml
