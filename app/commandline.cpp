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

// Alternates between two steps: a run of whole UTF-8 characters is decoded at once, then the one
// byte that stopped the run goes in as StrayByte plus its value. The bytes "caf", 0xE9, ".tst"
// become "caf", U+DCE9, ".tst". argumentBytes() is the way back, so both must keep to the same
// mapping.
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
        // The cast keeps the byte's value within 0 to 255. Where char is signed, 0xE9 would count
        // as -23 and give U+DBE9 instead of U+DCE9, which argumentBytes() would not turn back.
        // Stepping run past the byte lets the next round start after it; without that the loop
        // would never end.
        if (run < bytes.size())
            text += QChar(StrayByte + static_cast<unsigned char>(bytes[run++]));
        i = run;
    }
    return text;
}

// Undoes argumentText(). from marks the start of the text not yet written: at each stray byte the
// text before it goes out as UTF-8, then the byte itself. For "caf", U+DCE9, ".tst" the loop
// writes "caf" and 0xE9 at i = 3 and sets from to 4; the line after the loop adds ".tst".
QByteArray argumentBytes(const QString& text) {
    QByteArray bytes;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A pair is one real character and is stepped over whole. Its low half alone may look like
        // a stray byte: U+1F480 is 0xD83D 0xDC80, and without this step the second half would be
        // written as the byte 0x80.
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
    QByteArray pdfFile;
    bool answerKey = false;
    QByteArray importFile;
    QString toHeading;
    bool reverse = false;
    QByteArray exportFile;
    // Empty without --lang, and also for a code that Language::forCode() finds no language for;
    // read() tells the two apart by isSet().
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
    static QString oneJob();
    static QString importTakesNoTest();
    static QString emptyImport();
    static QString importOptionsAlone();
    static QString exportTakesOneTest();
    static QString keyAlone();
    static QString emptyPdf();
    static QString pdfNeedsTest(const QString& program);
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
           "  -h, --help       Shows this help and ends.\n"
           "  -v, --version    Shows the version and ends.\n"
           "  --lang <CODE>    Shows Quorrix in the language CODE (%2),\n"
           "                   not the desktop's.\n"
           "  --pdf <OUT>      Writes the test FILE.tst as a sheet to print to the PDF\n"
           "                   file OUT, without showing a window, and ends.\n"
           "  --key            With --pdf: writes the answer key instead.\n"
           "  --import <FILE>  Imports a spreadsheet (CSV, tab-separated), a Moodle\n"
           "                   GIFT file or a KVTML vocabulary as a new test.\n"
           "  --to <HEADING>   With --import: saves the test as HEADING.tst in the\n"
           "                   current folder and ends, without a window.\n"
           "  --reverse        With --import: asks a vocabulary from its second\n"
           "                   language.\n"
           "  --export <OUT>   Writes the test FILE.tst to OUT (.xml Moodle XML, .gift\n"
           "                   Moodle GIFT, .csv spreadsheet) and ends, without a\n"
           "                   window.\n"
           "\n"
           "Arguments:\n"
           "  FILE.tst         The test to open, a file named after its heading with\n"
           "                   \".tst\" at the end.\n")
            .arg(program,
                 QStringLiteral("en, ") + Language::translated().join(QStringLiteral(", "))));
}

// Both values go in with one arg() call, so a "%1" typed by the user and repeated in why is left
// as it is. The hint follows why on the same line: "quorrix: The name of the test to open is
// empty. Try 'quorrix --help'."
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

QString Words::oneJob() {
    return tr("--pdf, --import and --export each do a job of their own: give one of them.");
}

QString Words::importTakesNoTest() {
    return tr("--import makes a new test: it takes no test file and no --export.");
}

QString Words::emptyImport() {
    return tr("The name of the file to import is empty.");
}

QString Words::importOptionsAlone() {
    return tr("--to and --reverse go with --import.");
}

QString Words::exportTakesOneTest() {
    return tr("--export OUT takes one test to write: --export OUT FILE.tst");
}

QString Words::keyAlone() {
    return tr("--key goes with --pdf: it chooses the answer key to write.");
}

QString Words::emptyPdf() {
    return tr("The name of the PDF to write is empty.");
}

QString Words::pdfNeedsTest(const QString& program) {
    return tr("--pdf needs the test to write: %1 --pdf OUT.pdf FILE.tst.").arg(program);
}

// This text does not pass through refusal(), so it brings the program's name and the line break
// itself.
QString Words::noDisplay(const QString& program) {
    return tr("%1: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorrix needs "
              "a desktop to show its windows.")
               .arg(program) +
           QLatin1Char('\n');
}

// first() needs a list that is not empty, and a program can be started without even its own name.
// "/usr/bin/quorrix" gives "quorrix".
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
    const QCommandLineOption pdf(QStringLiteral("pdf"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption key(QStringLiteral("key"));
    const QCommandLineOption import(QStringLiteral("import"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption to(QStringLiteral("to"), QString(), QStringLiteral("HEADING"));
    const QCommandLineOption reverse(QStringLiteral("reverse"));
    const QCommandLineOption exportTo(QStringLiteral("export"), QString(), QStringLiteral("OUT"));
    // Every option above has to be in this list as well: one left out would be refused as unknown.
    for (const QCommandLineOption* option : {&help, &version, &lang, &pdf, &key, &import, &to,
                                             &reverse, &exportTo})
        parser.addOption(*option);

    // Sets the action and the text only, so the language already read survives a refusal. It does
    // not leave read(): each caller returns right after it, as a later check could otherwise
    // overwrite the answer.
    auto refuse = [&](const QString& why) {
        reading.action = CommandLine::Action::Refuse;
        reading.text = Words::refusal(program, why);
    };
    // parse() only reports a fault, where process() would print it and end the program itself.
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
    // Help, then version, win over the checks below, so they answer even beside two test files or
    // a --lang code without a translation. A fault found by the parser still goes first.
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
    // isSet() matters here: without --lang the language is empty too, and that is no fault.
    // "--lang xx" and an empty code both end up here.
    if (parser.isSet(lang) && reading.language.isEmpty()) {
        refuse(Words::noTranslation(parser.value(lang)));
        return reading;
    }
    const QStringList files = parser.positionalArguments();
    // Each isSet() counts as 0 or 1, so --pdf with --import makes 2 and is refused. One option
    // given twice still counts as 1. The branches below can thus rely on at most one of the three
    // being set.
    if (parser.isSet(pdf) + parser.isSet(import) + parser.isSet(exportTo) > 1) {
        refuse(Words::oneJob());
        return reading;
    }
    if (parser.isSet(import)) {
        if (!files.isEmpty()) {
            refuse(Words::importTakesNoTest());
            return reading;
        }
        if (parser.value(import).isEmpty()) {
            refuse(Words::emptyImport());
            return reading;
        }
        reading.importFile = argumentBytes(parser.value(import));
        reading.reverse = parser.isSet(reverse);
        // Without --to the action stays Start, and main() opens the window and imports there. The
        // heading is not checked here; Words::importTo() in the exchange job does that before it
        // reads the file.
        if (parser.isSet(to)) {
            reading.action = CommandLine::Action::ImportTo;
            reading.toHeading = parser.value(to);
        }
        return reading;
    }
    if (parser.isSet(to) || parser.isSet(reverse)) {
        refuse(Words::importOptionsAlone());
        return reading;
    }
    if (parser.isSet(exportTo)) {
        // The count is tested first, as first() must not be called on an empty list. One text
        // answers all the faults: no file or several, an empty test name and an empty OUT.
        if (files.size() != 1 || files.first().isEmpty() || parser.value(exportTo).isEmpty()) {
            refuse(Words::exportTakesOneTest());
            return reading;
        }
        reading.action = CommandLine::Action::Export;
        reading.exportFile = argumentBytes(parser.value(exportTo));
        reading.testFile = argumentBytes(files.first());
        return reading;
    }
    if (files.size() > 1) {
        refuse(Words::oneTest(int(files.size())));
        return reading;
    }
    if (!files.isEmpty()) {
        // An empty name would look like no name at all in testFile, and the program would start as
        // if none had been given.
        if (files.first().isEmpty()) {
            refuse(Words::emptyName());
            return reading;
        }
        reading.testFile = argumentBytes(files.first());
    }
    if (parser.isSet(key) && !parser.isSet(pdf)) {
        refuse(Words::keyAlone());
        return reading;
    }
    if (parser.isSet(pdf)) {
        if (parser.value(pdf).isEmpty()) {
            refuse(Words::emptyPdf());
            return reading;
        }
        // An empty name has been refused above, so an empty testFile here means that no test was
        // given.
        if (reading.testFile.isEmpty()) {
            refuse(Words::pdfNeedsTest(program));
            return reading;
        }
        reading.action = CommandLine::Action::WritePdf;
        reading.pdfFile = argumentBytes(parser.value(pdf));
        reading.answerKey = parser.isSet(key);
    }
    return reading;
}
} // namespace

// The arguments are kept in their decoded form, as text() and noDisplayText() need them later.
// Everything in the reading is taken over but its text, which was made before the language asked
// for could be installed.
CommandLine::CommandLine(const QByteArrayList& byteArguments) {
    for (const QByteArray& argument : byteArguments)
        arguments_ << argumentText(argument);
    const Reading reading = read(arguments_);
    action_ = reading.action;
    testFile_ = reading.testFile;
    pdfFile_ = reading.pdfFile;
    answerKey_ = reading.answerKey;
    importFile_ = reading.importFile;
    toHeading_ = reading.toHeading;
    reverse_ = reading.reverse;
    exportFile_ = reading.exportFile;
    language_ = reading.language;
}

// Reads the whole line a second time to get the text in the language installed now. The arguments
// have not changed, so the outcome is the one the constructor found. The text is empty unless the
// action is help, version or a refusal.
QString CommandLine::text() const {
    return read(arguments_).text;
}

QString CommandLine::noDisplayText() const {
    return Words::noDisplay(programName(arguments_));
}
