// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/exchangeformat.h"

#include <QByteArray>
#include <QFileInfo>
#include <QRegularExpression>

namespace exchangeformat {

namespace {

// GIFT answers in braces, as "{=", "{~", "{T}" or "{#" begin them, on a
// line of their own or after the question.
bool looksLikeGift(const QByteArray& bytes) {
    // The brace must be at the very start of the text or follow a character other than a
    // backslash: "Capital? {=Paris}" matches, "\{=" does not. Blanks may stand between the brace
    // and the sign.
    static const QRegularExpression answers(QStringLiteral("(^|[^\\\\])\\{\\s*([=~#]|T\\}|F\\}|TRUE|FALSE)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Only the first 64 KiB are searched, which bounds the work on a large file.
    return QString::fromUtf8(bytes.left(64 * 1024)).contains(answers);
}

} // namespace

// The ending wins over the contents, and CSV is the last resort, so the answer is never Unknown.
ExchangeFormat ofImport(const QString& fileName, const QByteArray& bytes) {
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("csv") || ext == QLatin1String("tsv") || ext == QLatin1String("tab"))
        return ExchangeFormat::Csv;
    if (ext == QLatin1String("gift"))
        return ExchangeFormat::Gift;
    // On import ".xml" means KVTML, while ofExport takes the same ending for Moodle XML.
    if (ext == QLatin1String("kvtml") || ext == QLatin1String("xml"))
        return ExchangeFormat::Kvtml;
    // Trimming removes blanks but not a UTF-8 byte order mark, so a "<" behind the mark needs its
    // own test.
    const QByteArray start = bytes.left(512).trimmed();
    if (start.startsWith("<") || start.startsWith("\xEF\xBB\xBF<"))
        return ExchangeFormat::Kvtml;
    return looksLikeGift(bytes) ? ExchangeFormat::Gift : ExchangeFormat::Csv;
}

ExchangeFormat ofExport(const QString& fileName) {
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("csv"))
        return ExchangeFormat::Csv;
    if (ext == QLatin1String("gift") || ext == QLatin1String("txt"))
        return ExchangeFormat::Gift;
    if (ext == QLatin1String("xml"))
        return ExchangeFormat::MoodleXml;
    return ExchangeFormat::Unknown;
}

// The dot is part of the ending; Unknown gives an empty string.
QString suffix(ExchangeFormat format) {
    switch (format) {
    case ExchangeFormat::Csv: return QStringLiteral(".csv");
    case ExchangeFormat::Gift: return QStringLiteral(".gift");
    case ExchangeFormat::Kvtml: return QStringLiteral(".kvtml");
    case ExchangeFormat::MoodleXml: return QStringLiteral(".xml");
    case ExchangeFormat::Unknown: break;
    }
    return {};
}

} // namespace exchangeformat
