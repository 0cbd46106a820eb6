// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/importreason.h"

#include "widgets/filereason.h"

#include <QCoreApplication>

namespace {

// The words of every code, translated in the context "ImportReason".
class Words {
    // Gives the class its own tr() with this context name. Translations are looked up by the
    // context and the English text together, so changing either loses them until the translation
    // files follow.
    Q_DECLARE_TR_FUNCTIONS(ImportReason)

public:
    static QString of(const ImportResult& r);
    static QString notes(const ImportResult& r);
};

// The switch has no default, so a compiler can warn when a new reason gets no words here; the
// return after it covers a value that is none of the codes.
QString Words::of(const ImportResult& r) {
    const QString row = QString::number(r.row);
    switch (r.reason) {
    case ImportReason::None: return {};
    case ImportReason::OneColumn:
        return tr("row %1 has a question but no answer").arg(row);
    // Both values go in with one call, which replaces the marks in a single pass: row 3 and 14
    // choices give "row 3 has 14 choices". The 12 is part of the translated text and must follow
    // the real limit by hand.
    case ImportReason::TooManyChoices:
        return tr("row %1 has %2 choices, and a question can have at most 12")
            .arg(row, QString::number(r.args[0]));
    case ImportReason::ListEndChoice:
        return tr("in row %1 a wrong answer is just \"|\", which a test cannot keep").arg(row);
    case ImportReason::NoQuestionText:
        return tr("row %1 has an answer but no question").arg(row);
    case ImportReason::NoAnswer:
        return tr("row %1 has no right answer").arg(row);
    case ImportReason::UnclosedQuote:
        return tr("the quotation mark opened in row %1 is never closed").arg(row);
    case ImportReason::UnclosedAnswers:
        return tr("the \"{\" of the question in line %1 is never closed").arg(row);
    case ImportReason::WideText:
        // Relies on args[0] being 16 or 32, which completes the name to "UTF-16" or "UTF-32".
        return tr("it is UTF-%1 text; save it as UTF-8 and import it again")
            .arg(QString::number(r.args[0]));
    case ImportReason::NoQuestions:
        return tr("it holds no question that Quorrix can keep");
    case ImportReason::NotKvtml:
        return tr("it is no KVTML 2.0 vocabulary file");
    case ImportReason::DamagedXml:
        // The XML reader's words may quote the file. Passing them together with the row keeps a
        // "%1" inside them from being taken for a mark.
        return tr("it is damaged in line %1 (%2)").arg(row, QString::fromStdString(r.detail));
    case ImportReason::TooLarge:
        return tr("the test would be larger than a test can be");
    case ImportReason::UnknownFormat:
        return tr("Quorrix cannot tell what kind of file it is");
    case ImportReason::FileNotRead:
        // The row plays no part here, as the fault lies with the file and not with a place in it.
        return filereason::text(r.file);
    }
    return {};
}

QString Words::notes(const ImportResult& r) {
    QStringList lines;
    // English says one question in words; every language has its own
    // plural forms for the rest.
    if (r.leftOut == 1)
        lines << tr("A test holds 1000 questions: one question after them was left out.");
    else if (r.leftOut > 1)
        lines << tr("A test holds 1000 questions: %n questions after them were left out.",
                    nullptr, r.leftOut);
    // Tested apart from the questions left out, since both can happen in one import: 3 left out
    // and 1 skipped give two lines.
    if (r.skipped == 1)
        lines << tr("One question of a kind Quorrix cannot ask was skipped.");
    else if (r.skipped > 1)
        lines << tr("%n questions of a kind Quorrix cannot ask were skipped.", nullptr,
                    r.skipped);
    // With no lines this gives an empty string, which tells the caller that there is nothing to
    // say.
    return lines.join(QLatin1Char('\n'));
}

} // namespace

namespace importreason {

QString text(const ImportResult& result) {
    return Words::of(result);
}

QString notes(const ImportResult& result) {
    return Words::notes(result);
}

} // namespace importreason
