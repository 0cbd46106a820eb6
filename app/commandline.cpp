// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/language.h"
#include "app/terminaltext.h"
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

// What a reading of the line found, with the text it tells.
struct Reading {
    CommandLine::Action action = CommandLine::Action::Start;
    QByteArray testFile;
    QString language;
    QString text;
};

// The words of the terminal, translated in the context "CommandLine".
class Words {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    static QString help(const QString& program);
    static QString refusal(const QString& program, const QString& why);
    static QString noTranslation(const QString& code);
    static QString oneTest(int files);
    static QString emptyName();
    static QString noDisplay(const QString& program);
};

// The whole help in one text, laid out as the terminal shows it, so that an
// option is added in one place and each language lays out its own columns.
QString Words::help(const QString& program) {
    //: The help of `quorrix --help`. %1 is the program's name, %2 the codes
    //: of the languages. The option names, CODE and FILE.tst stay as they
    //: are; keep the lines within 79 characters and the columns aligned.
    return terminaltext::fit(
        tr("Usage: %1 [options] [FILE.tst]\n"
           "Write tests of questions and take them.\n"
           "\n"
           "With a test file, Quorrix opens it and works in its folder: the tests\n"
           "beside it, its pictures and the file \"rots\" are found and kept there.\n"
           "Without one, it works in the current folder.\n"
           "\n"
           "Options:\n"
           "  -h, --help     Shows this help and ends.\n"
           "  -v, --version  Shows the version and ends.\n"
           "  --lang <CODE>  Shows Quorrix in the language CODE (%2), not\n"
           "                 the desktop's.\n"
           "\n"
           "Arguments:\n"
           "  FILE.tst       The test to open, a file named after its heading with \".tst\"\n"
           "                 at the end.\n")
            .arg(program,
                 QStringLiteral("en, ") + Language::translated().join(QStringLiteral(", "))));
}

QString Words::refusal(const QString& program, const QString& why) {
    //: A command line refused. %1 is the program's name, %2 why it was refused.
    return tr("%1: %2 Try '%1 --help'.").arg(program, why) + QLatin1Char('\n');
}

QString Words::noTranslation(const QString& code) {
    return tr("Quorrix has no translation for \"%1\": it speaks en, %2.")
        .arg(code, Language::translated().join(QStringLiteral(", ")));
}

QString Words::oneTest(int files) {
    return tr("One test at a time: %n files were given.", nullptr, files);
}

QString Words::emptyName() {
    return tr("The name of the test to open is empty.");
}

QString Words::noDisplay(const QString& program) {
    return tr("%1: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorrix needs "
              "a desktop to show its windows.")
               .arg(program) +
           QLatin1Char('\n');
}

QString programName(const QStringList& arguments) {
    return arguments.isEmpty() ? QStringLiteral("quorrix")
                               : QFileInfo(arguments.first()).fileName();
}

// Reads the line. Qt's parser tells its own refusals (an unknown option, a
// missing value) in its own words, in the language installed.
Reading read(const QStringList& arguments) {
    Reading reading;
    const QString program = programName(arguments);

    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Quorrix's own options only: Qt's are not taken here. The help tells
    // them (Words::help()).
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("CODE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lang);

    auto refuse = [&](const QString& why) {
        reading.action = CommandLine::Action::Refuse;
        reading.text = Words::refusal(program, why);
    };
    const bool parsed = parser.parse(arguments);
    // The language asked for is known even on a line refused for something
    // else, so that the refusal is told in it.
    const QString asked = parser.isSet(lang) ? parser.value(lang) : QString();
    if (!asked.isEmpty())
        reading.language = Language::forCode(asked);
    if (!parsed) {
        refuse(parser.errorText());
        return reading;
    }
    if (parser.isSet(help)) {
        reading.action = CommandLine::Action::ShowHelp;
        reading.text = Words::help(program);
        return reading;
    }
    if (parser.isSet(version)) {
        reading.action = CommandLine::Action::ShowVersion;
        reading.text = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                     QCoreApplication::applicationVersion());
        return reading;
    }
    if (parser.isSet(lang) && reading.language.isEmpty()) {
        refuse(Words::noTranslation(parser.value(lang)));
        return reading;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        refuse(Words::oneTest(int(files.size())));
        return reading;
    }
    if (!files.isEmpty()) {
        if (files.first().isEmpty()) {
            refuse(Words::emptyName());
            return reading;
        }
        reading.testFile = argumentBytes(files.first());
    }
    return reading;
}
} // namespace

CommandLine::CommandLine(const QByteArrayList& byteArguments) {
    for (const QByteArray& argument : byteArguments)
        arguments_ << argumentText(argument);
    const Reading reading = read(arguments_);
    action_ = reading.action;
    testFile_ = reading.testFile;
    language_ = reading.language;
}

QString CommandLine::text() const {
    return read(arguments_).text;
}

QString CommandLine::noDisplayText() const {
    return Words::noDisplay(programName(arguments_));
}
