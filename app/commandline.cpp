// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/language.h"
#include "model/textencoding.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <string_view>

namespace {
// The parser reads text, and an argument may hold bytes that are no UTF-8
// text, such as a file's name in Latin-1. Each such byte stands as an
// unpaired surrogate (which no UTF-8 text decodes to) while the line is
// read, and becomes its byte again after: every argument comes through as
// it was given.
constexpr char16_t StrayByte = 0xDC00;

QString argumentText(const QByteArray& argument) {
    const std::string_view bytes(argument.constData(), std::size_t(argument.size()));
    QString text;
    text.reserve(argument.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t run = i;
        while (run < bytes.size()) {
            const std::size_t length = textencoding::utf8CharacterLength(bytes.substr(run));
            if (length == 0)
                break;
            run += length;
        }
        text += QString::fromUtf8(bytes.data() + i, qsizetype(run - i));
        if (run < bytes.size())
            text += QChar(StrayByte + static_cast<unsigned char>(bytes[run++]));
        i = run;
    }
    return text;
}

QByteArray argumentBytes(const QString& text) {
    QByteArray bytes;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c >= StrayByte + 0x80 && c <= StrayByte + 0xFF) {
            bytes += QStringView(text).sliced(from, i - from).toUtf8();
            bytes += char(c - StrayByte);
            from = i + 1;
        }
    }
    bytes += QStringView(text).sliced(from).toUtf8();
    return bytes;
}
} // namespace

CommandLine::CommandLine(const QByteArrayList& byteArguments) {
    QStringList arguments;
    for (const QByteArray& argument : byteArguments)
        arguments << argumentText(argument);
    const QString program =
        arguments.isEmpty() ? QStringLiteral("quorrix") : QFileInfo(arguments.first()).fileName();

    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Write tests of questions and take them.\n\n"
                       "With a test file, Quorrix opens it and works in its folder: the tests\n"
                       "beside it, its pictures and the file \"rots\" are found and kept there.\n"
                       "Without one, it works in the current folder."));
    // Help of Quorrix's own options only: Qt's are not taken here.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        QStringLiteral("Shows Quorrix in the language CODE (%1), not the desktop's.")
            .arg(QStringLiteral("en, ") + Language::translated().join(QStringLiteral(", "))),
        QStringLiteral("CODE"));
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QStringLiteral("Writes the test FILE.tst as a sheet to print to the PDF file OUT,\n"
                       "without showing a window, and ends."),
        QStringLiteral("OUT"));
    const QCommandLineOption key(QStringLiteral("key"),
                                 QStringLiteral("With --pdf: writes the answer key instead."));
    const QCommandLineOption import(
        QStringLiteral("import"),
        QStringLiteral("Imports a spreadsheet (CSV, tab-separated), a Moodle GIFT file or a "
                       "KVTML vocabulary as a new test."),
        QStringLiteral("FILE"));
    const QCommandLineOption to(
        QStringLiteral("to"),
        QStringLiteral("With --import: saves the test as HEADING.tst in the current folder "
                       "and ends, without a window."),
        QStringLiteral("HEADING"));
    const QCommandLineOption reverse(
        QStringLiteral("reverse"),
        QStringLiteral("With --import: asks a vocabulary from its second language."));
    const QCommandLineOption exportTo(
        QStringLiteral("export"),
        QStringLiteral("Writes the test FILE.tst to OUT (.xml Moodle XML, .gift Moodle GIFT, "
                       ".csv spreadsheet) and ends, without a window."),
        QStringLiteral("OUT"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lang);
    parser.addOption(pdf);
    parser.addOption(key);
    parser.addOption(import);
    parser.addOption(to);
    parser.addOption(reverse);
    parser.addOption(exportTo);
    parser.addPositionalArgument(QStringLiteral("FILE.tst"),
                                 QStringLiteral("The test to open, a file named after its "
                                                "heading with \".tst\" at the end."),
                                 QStringLiteral("[FILE.tst]"));

    auto refuse = [&](const QString& why) {
        action_ = Action::Refuse;
        text_ = QStringLiteral("%1: %2 Try '%1 --help'.\n").arg(program, why);
    };
    if (!parser.parse(arguments)) {
        refuse(parser.errorText());
        return;
    }
    if (parser.isSet(help)) {
        action_ = Action::ShowHelp;
        // The usage names the program as it was called, with an
        // application object or without one.
        const QString usage = parser.helpText();
        text_ = QStringLiteral("Usage: ") + program + usage.mid(usage.indexOf(" [options]"));
        return;
    }
    if (parser.isSet(version)) {
        action_ = Action::ShowVersion;
        text_ = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                              QCoreApplication::applicationVersion());
        return;
    }
    if (parser.isSet(lang)) {
        language_ = Language::forCode(parser.value(lang));
        if (language_.isEmpty()) {
            refuse(QStringLiteral("Quorrix has no translation for \"%1\": it speaks en, %2.")
                       .arg(parser.value(lang), Language::translated().join(QStringLiteral(", "))));
            return;
        }
    }
    const QStringList files = parser.positionalArguments();
    reverse_ = parser.isSet(reverse);
    if (parser.isSet(pdf) + parser.isSet(import) + parser.isSet(exportTo) > 1) {
        refuse(QStringLiteral("--pdf, --import and --export each do a job of their own: give "
                              "one of them."));
        return;
    }
    if (parser.isSet(import)) {
        if (parser.isSet(exportTo) || !files.isEmpty()) {
            refuse(QStringLiteral("--import makes a new test: it takes no test file and no "
                                  "--export."));
            return;
        }
        if (parser.value(import).isEmpty()) {
            refuse(QStringLiteral("The name of the file to import is empty."));
            return;
        }
        importFile_ = argumentBytes(parser.value(import));
        if (parser.isSet(to)) {
            action_ = Action::ImportTo;
            toHeading_ = parser.value(to);
        }
        return;
    }
    if (parser.isSet(to) || parser.isSet(reverse)) {
        refuse(QStringLiteral("--to and --reverse go with --import."));
        return;
    }
    if (parser.isSet(exportTo)) {
        if (files.size() != 1 || files.first().isEmpty() || parser.value(exportTo).isEmpty()) {
            refuse(QStringLiteral("--export OUT takes one test to write: --export OUT FILE.tst"));
            return;
        }
        action_ = Action::Export;
        exportFile_ = argumentBytes(parser.value(exportTo));
        testFile_ = argumentBytes(files.first());
        return;
    }
    if (files.size() > 1) {
        refuse(QStringLiteral("One test at a time: %1 files were given.").arg(files.size()));
        return;
    }
    if (!files.isEmpty()) {
        if (files.first().isEmpty()) {
            refuse(QStringLiteral("The name of the test to open is empty."));
            return;
        }
        testFile_ = argumentBytes(files.first());
    }
    if (parser.isSet(key) && !parser.isSet(pdf)) {
        refuse(QStringLiteral("--key goes with --pdf: it chooses the answer key to write."));
        return;
    }
    if (parser.isSet(pdf)) {
        if (parser.value(pdf).isEmpty()) {
            refuse(QStringLiteral("The name of the PDF to write is empty."));
            return;
        }
        if (testFile_.isEmpty()) {
            refuse(QStringLiteral("--pdf needs the test to write: %1 --pdf OUT.pdf FILE.tst.")
                       .arg(program));
            return;
        }
        action_ = Action::WritePdf;
        pdfFile_ = argumentBytes(parser.value(pdf));
        answerKey_ = parser.isSet(key);
    }
}
