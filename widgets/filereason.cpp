// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/filereason.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {
// Every wording of the model's reasons, for the translations.
[[maybe_unused]] const char* const Wordings[] = {
    QT_TRANSLATE_NOOP("FileReason",
                      "the file is %1 MB (%2 bytes), larger than a test can be (at most %3 MB)"),
    QT_TRANSLATE_NOOP("FileReason", "the file is larger than a test can be (at most %1 MB)"),
    QT_TRANSLATE_NOOP("FileReason",
                      "the file could not be written to its end (the disk may be full)"),
    QT_TRANSLATE_NOOP("FileReason", "the file is empty"),
    QT_TRANSLATE_NOOP("FileReason", "the file ends at line %1 without its end line \"||\""),
    QT_TRANSLATE_NOOP("FileReason", "line %1 holds a number outside -%2 to %3"),
    QT_TRANSLATE_NOOP("FileReason", "line %1 should hold a whole number"),
    QT_TRANSLATE_NOOP("FileReason", "line %1 holds a negative question count"),
    QT_TRANSLATE_NOOP("FileReason", "line %1 holds a negative current index"),
    QT_TRANSLATE_NOOP("FileReason", "it is UTF-%1 text, not a Quorrix test"),
    QT_TRANSLATE_NOOP("FileReason", "the file is too large to load"),
    QT_TRANSLATE_NOOP("FileReason", "question %1 has a wrong choice that is just \"|\", which a "
                                    "test file cannot hold"),
    QT_TRANSLATE_NOOP("FileReason",
                      "question %1 has a label that is just \"|\", which a test file cannot hold"),
    QT_TRANSLATE_NOOP("FileReason", "there was not enough memory to write the file"),
    QT_TRANSLATE_NOOP("FileReason", "the file could not be read to its end"),
    QT_TRANSLATE_NOOP("FileReason", "it is a folder, not a test file"),
    QT_TRANSLATE_NOOP("FileReason", "it is a named pipe, not a test file"),
    QT_TRANSLATE_NOOP("FileReason", "it is a device, not a test file"),
    QT_TRANSLATE_NOOP("FileReason", "it is a socket, not a test file"),
    QT_TRANSLATE_NOOP("FileReason", "it is not a regular file, not a test file"),
    QT_TRANSLATE_NOOP("FileReason", "there is no such file"),
    QT_TRANSLATE_NOOP("FileReason", "you are not allowed to read it"),
    QT_TRANSLATE_NOOP("FileReason", "the file could not be opened"),
    QT_TRANSLATE_NOOP("FileReason", "no file name was given"),
    QT_TRANSLATE_NOOP("FileReason", "there is a folder of that name in its place"),
    QT_TRANSLATE_NOOP("FileReason", "its folder does not exist"),
    QT_TRANSLATE_NOOP("FileReason", "the file name is too long: at most %1 bytes"),
    QT_TRANSLATE_NOOP("FileReason", "it is read-only"),
    QT_TRANSLATE_NOOP("FileReason", "the disk is full"),
    QT_TRANSLATE_NOOP("FileReason", "a file cannot be created in its folder"),
    QT_TRANSLATE_NOOP("FileReason", "the file was not opened for writing"),
    QT_TRANSLATE_NOOP("FileReason", "the old file could not be replaced"),
};
} // namespace

QString filereason::text(const std::string& reason) {
    const QString english = QString::fromStdString(reason);
    static const QRegularExpression number(QStringLiteral("[0-9]+(?:\\.[0-9]+)?"));
    QStringList numbers;
    QString wording;
    qsizetype last = 0;
    for (auto it = number.globalMatch(english); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        numbers << m.captured();
        wording += english.mid(last, m.capturedStart() - last) + QLatin1Char('%') +
                   QString::number(numbers.size());
        last = m.capturedEnd();
    }
    wording += english.mid(last);
    QString shown = QCoreApplication::translate("FileReason", wording.toUtf8().constData());
    if (shown == wording)
        return english;
    for (const QString& n : numbers)
        shown = shown.arg(n);
    return shown;
}
