// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/language.h"
#include "app/terminaltext.h"
#include "assets/assetsinit.h"
#include "tests/support/arguments.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>

using Action = CommandLine::Action;

// Turns lists of program arguments into CommandLine objects and checks the action, file name,
// text, exit code and language they report; no window or second process is started. Qt Test calls
// initTestCase first, then each test slot once for every row of the slot with the same name and
// "_data" at its end. The name and version set at the start are shared by all later rows. The
// translated texts also need a Language object that is alive while they are built. The line
// breaking in terminaltext::fit is checked both directly and through the finished help.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCoreApplication::setApplicationName(QStringLiteral("Quorrix"));
        // QUORRIX_VERSION has to be a string literal: it is wrapped in QStringLiteral here and
        // joined to neighbouring literals in the expected texts below.
        QCoreApplication::setApplicationVersion(QStringLiteral(QUORRIX_VERSION));
        initQuorrixAssets();
    }

    // Each row streams its values in the order of the columns. A plain literal in a QString column
    // is stored as a QString, read as UTF-8.
    void reads_data() {
        QTest::addColumn<QStringList>("arguments"); // after the program's name
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("testFile");
        QTest::addColumn<QString>("text");

        // The end shared by all refusals in this table. It begins with a blank because it follows
        // the sentence that gives the reason, and its line break ends the message.
        const QString tryHelp = QStringLiteral(" Try 'quorrix --help'.\n");
        QTest::newRow("nothing: a start without a test")
            << QStringList{} << Action::Start << QString() << QString();
        QTest::newRow("a test") << QStringList{"Arithmetic.tst"} << Action::Start
                                << "Arithmetic.tst" << QString();
        QTest::newRow("a test in another folder, blanks in its name")
            << QStringList{"/home/me/My Tests/Week 1.tst"} << Action::Start
            << "/home/me/My Tests/Week 1.tst" << QString();
        // "--" ends the options, so what follows is a file even with a dash in front. The marker
        // itself is not counted as a file.
        QTest::newRow("a name that starts with a dash, after --")
            << QStringList{"--", "-odd.tst"} << Action::Start << "-odd.tst" << QString();
        QTest::newRow("the version") << QStringList{"--version"} << Action::ShowVersion << QString()
                                     << "Quorrix " QUORRIX_VERSION "\n";
        QTest::newRow("the version, short") << QStringList{"-v"} << Action::ShowVersion << QString()
                                            << "Quorrix " QUORRIX_VERSION "\n";
        // The message names the option without its dashes: "--bogus" is told as 'bogus', "-x" as
        // 'x'.
        QTest::newRow("an unknown option") << QStringList{"--bogus"} << Action::Refuse << QString()
                                           << "quorrix: Unknown option 'bogus'." + tryHelp;
        // A refused line hands on no file: the expected name is empty although Maths.tst was given
        // and is well formed.
        QTest::newRow("an unknown option beside a test")
            << QStringList{"-x", "Maths.tst"} << Action::Refuse << QString()
            << "quorrix: Unknown option 'x'." + tryHelp;
        // A word after a single dash is read as one long name. Were it taken as a bundle of short
        // options, the message would name single letters instead of 'platform'.
        QTest::newRow("Qt's own options are not taken")
            << QStringList{"-platform", "xcb"} << Action::Refuse << QString()
            << "quorrix: Unknown option 'platform'." + tryHelp;
        // Neither file is picked when there are two. The number in the message is the count of
        // files given.
        QTest::newRow("a second test")
            << QStringList{"Maths.tst", "Algebra.tst"} << Action::Refuse << QString()
            << "quorrix: One test at a time: 2 files were given." + tryHelp;
        // One empty argument is not the same as no argument: the empty list in the first row
        // starts the program, while this list of one empty string is refused.
        QTest::newRow("an empty name")
            << QStringList{""} << Action::Refuse << QString()
            << "quorrix: The name of the test to open is empty." + tryHelp;
        QTest::newRow("a value given to the version")
            << QStringList{"--version=2"} << Action::Refuse << QString()
            << "quorrix: Unexpected value after '--version'." + tryHelp;
    }
    // Puts a program path before the row's arguments, since the first entry is taken as the
    // program. The expected messages begin with plain "quorrix", so the folder "/usr/bin/" must be
    // dropped from it.
    void reads() {
        // The type named in QFETCH must be the one given to addColumn; Qt Test stops on a
        // mismatch.
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, testFile);
        QFETCH(QString, text);
        const CommandLine line(argumentBytes(QStringList{"/usr/bin/quorrix"} + arguments));
        QCOMPARE(line.action(), action);
        // The file comes back as bytes, so the expected text is encoded first. A null QString
        // becomes an empty array here, and null and empty compare equal, so the rows don't tell
        // the two apart.
        QCOMPARE(line.testFile(), testFile.toUtf8());
        QCOMPARE(line.text(), text);
        // A refusal ends with 2; a start, the help and the version give 0.
        QCOMPARE(line.exitCode(), action == Action::Refuse ? 2 : 0);
    }

    // The test's name is taken in the bytes the system gave, which may be no
    // UTF-8 text (Latin-1 from an archive), and kept as they are.
    void takesTheFileInItsBytes_data() {
        // Both columns hold bytes, so no row passes through QString. Decoding a lone e9 as UTF-8
        // would turn it into U+FFFD, from which the byte can't be recovered.
        QTest::addColumn<QByteArrayList>("arguments"); // after the program's name
        QTest::addColumn<QByteArray>("testFile");
        // A \x escape swallows every hexadecimal digit after it. Here the dot ends it; in a new
        // row, a letter from a to f or a digit straight after the byte would be drawn into the
        // escape.
        QTest::newRow("a name in Latin-1")
            << QByteArrayList{"caf\xe9.tst"} << QByteArray("caf\xe9.tst");
        // The byte ff occurs nowhere in valid UTF-8.
        QTest::newRow("a byte of its own") << QByteArrayList{"\xff.tst"} << QByteArray("\xff.tst");
        QTest::newRow("a folder in Latin-1") << QByteArrayList{"/home/me/Le\xe7ons/Maths.tst"}
                                             << QByteArray("/home/me/Le\xe7ons/Maths.tst");
        // "fr" is used up as the value of --lang. If it were counted as a file, the line would
        // hold two and be refused.
        QTest::newRow("beside the language, after --")
            << QByteArrayList{"--lang", "fr", "--", "-caf\xe9.tst"} << QByteArray("-caf\xe9.tst");
        // Valid and invalid bytes in one name: the two pairs c3 a9 must survive beside the single
        // e9, which would open a three-byte sequence but is followed by a dot.
        QTest::newRow("UTF-8 and a stray byte") << QByteArrayList{"R\xc3\xa9sum\xc3\xa9\xe9.tst"}
                                                << QByteArray("R\xc3\xa9sum\xc3\xa9\xe9.tst");
        // These four bytes are U+1D11E, which UTF-16 holds as the pair D834 DD1E. A detour through
        // QString that handled the halves one by one would not give the same bytes back.
        QTest::newRow("a character beyond the first plane")
            << QByteArrayList{"\xf0\x9d\x84\x9e.tst"} << QByteArray("\xf0\x9d\x84\x9e.tst");
        // ed b3 a9 spells U+DCE9, half of a surrogate pair, which strict UTF-8 forbids. A scheme
        // that carried a stray byte as U+DC00 plus its value would confuse this with a single e9
        // and return one byte instead of three.
        QTest::newRow("the bytes of a lone surrogate")
            << QByteArrayList{"\xed\xb3\xa9.tst"} << QByteArray("\xed\xb3\xa9.tst");
        // ef bf bd is a correctly encoded U+FFFD, so finding that character in a decoded name does
        // not prove that decoding failed.
        QTest::newRow("the replacement character itself")
            << QByteArrayList{"caf\xef\xbf\xbd.tst"} << QByteArray("caf\xef\xbf\xbd.tst");
    }
    void takesTheFileInItsBytes() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, testFile);
        // Hands the bytes to the constructor directly, without argumentBytes, as the rows already
        // hold bytes.
        const CommandLine line(QByteArrayList{"/usr/bin/quorrix"} + arguments);
        QCOMPARE(line.action(), Action::Start);
        QCOMPARE(line.testFile(), testFile);
    }

    void help_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("long") << "--help";
        QTest::newRow("short") << "-h";
        // help() splits this at the blank into two arguments, so a row here can't hold an argument
        // with a blank inside. The file beside --help neither starts the program nor causes a
        // refusal.
        QTest::newRow("beside a test") << "--help Maths.tst";
    }
    void help() {
        QFETCH(QString, option);
        const CommandLine line(argumentBytes(QStringList{"/usr/bin/quorrix"} + option.split(' ')));
        QCOMPARE(line.action(), Action::ShowHelp);
        QCOMPARE(line.exitCode(), 0);
        const QStringList lines = line.text().split('\n');
        QCOMPARE(lines.first(), QStringLiteral("Usage: quorrix [options] [FILE.tst]"));
        // Looks for fragments only, and each one doubles as the failure message; the full wording
        // is compared in helpInEnglish.
        for (const char* told : {"-h, --help", "-v, --version", "FILE.tst", "works in its folder"})
            QVERIFY2(line.text().contains(QLatin1String(told)), told);
        // Only Quorrix's own options: no Qt options are offered.
        QVERIFY(!line.text().contains(QStringLiteral("--help-all")));
    }

    // The English help is the program's own text, byte for byte (a language
    // added lengthens the list of --lang, and its line is then broken).
    void helpInEnglish() {
        const CommandLine line(argumentBytes({"/usr/bin/quorrix", "--help"}));
        // Neighbouring literals are joined, so only a written \n breaks a line of the help.
        // Descriptions begin after 19 characters: two blanks, the 15 of "--import <FILE>", the
        // longest option, and two more blanks. The first --lang line has 78 characters; with "
        // pl," it would have 82, so that code moves to the next line.
        QCOMPARE(
            line.text().toUtf8(),
            QByteArray("Usage: quorrix [options] [FILE.tst]\n"
                       "Write tests of questions and take them.\n"
                       "\n"
                       "With a test file, Quorrix opens it and works in its folder: the tests\n"
                       "beside it, its pictures and the file \"rots\" are found and kept there.\n"
                       "Without one, it works in the current folder.\n"
                       "\n"
                       "Options:\n"
                       "  -h, --help       Shows this help and ends.\n"
                       "  -v, --version    Shows the version and ends.\n"
                       "  --lang <CODE>    Shows Quorrix in the language CODE (en, de, es, fr, it, "
                       "nl,\n"
                       "                   pl, pt_BR), not the desktop's.\n"
                       "  --pdf <OUT>      Writes the test FILE.tst as a sheet to print to the "
                       "PDF\n"
                       "                   file OUT, without showing a window, and ends.\n"
                       "  --key            With --pdf: writes the answer key instead.\n"
                       "  --import <FILE>  Imports a spreadsheet (CSV, tab-separated), a Moodle\n"
                       "                   GIFT file or a KVTML vocabulary as a new test.\n"
                       "  --to <HEADING>   With --import: saves the test as HEADING.tst in the\n"
                       "                   current folder and ends, without a window.\n"
                       "  --reverse        With --import: asks a vocabulary from its second\n"
                       "                   language.\n"
                       "  --export <OUT>   Writes the test FILE.tst to OUT (.xml Moodle XML, "
                       ".gift\n"
                       "                   Moodle GIFT, .csv spreadsheet) and ends, without a\n"
                       "                   window.\n"
                       "\n"
                       "Arguments:\n"
                       "  FILE.tst         The test to open, a file named after its heading with\n"
                       "                   \".tst\" at the end.\n"));
    }

    // A line too long for the terminal (here, that of a program with a long
    // name) is broken at a blank; nothing of it is lost.
    void helpFitsTheTerminal() {
        // 70 letters are enough to force a break but still fit on a line: "Usage: " and the name
        // make 77 characters, and " [options]" would bring them to 87.
        const QString program(70, QLatin1Char('q'));
        const QString help = CommandLine(argumentBytes({"/opt/" + program, "--help"})).text();
        const QStringList lines = help.split('\n');
        QCOMPARE(lines.at(0), "Usage: " + program);
        // The blank at the break is replaced by the line break, so the rest of a usage line starts
        // without an indent.
        QCOMPARE(lines.at(1), QStringLiteral("[options] [FILE.tst]"));
        for (const QString& line : lines)
            QVERIFY2(line.size() < 80, qPrintable(line));
        const QString english = CommandLine(argumentBytes({"quorrix", "--help"})).text();
        // simplified() turns each run of blanks and line breaks into one blank, so the two helps
        // compare equal wherever their lines were broken. The program's name is the one
        // difference, and it is swapped in a copy because replace() changes the string it is
        // called on.
        QCOMPARE(help.simplified(),
                 QString(english).replace("quorrix [", program + " [").simplified());
    }

    // Lines too long for the terminal are broken at blanks, an option's
    // under its description; what fits stays as written.
    void fitsTheTerminal_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fitted");
        // Two codes more than the list in the English help, so that the option's line is certain
        // to be too long.
        const QString list = "en, de, es, fr, it, nl, pl, pt_BR, sv, fi";
        // The two description lines would fit on one, yet they are not joined: text is laid out
        // again only where a line is too long.
        QTest::newRow("fits: as written")
            << "Options:\n  -h, --help     Shows this help\n                 and ends.\n"
            << "Options:\n  -h, --help     Shows this help\n                 and ends.\n";
        // The whole description flows anew, so "the desktop's." moves up from its old line. The
        // first line stops at 76 characters because " pl," would make it 80, which is already too
        // long. The indent of 17 is the width of "  --lang <CODE>  ", and the option after it is
        // untouched.
        QTest::newRow("an option laid out again under its description")
            << "  --lang <CODE>  Shows Quorrix in the language CODE (" + list +
                   "), not\n                 the desktop's.\n  -v, --version  Shows the version.\n"
            << "  --lang <CODE>  Shows Quorrix in the language CODE (en, de, es, fr, it, nl,\n"
               "                 pl, pt_BR, sv, fi), not the desktop's.\n"
               "  -v, --version  Shows the version.\n";
        // The a's, a blank and the next word pass 80, so the break falls after the a's. Unlike an
        // option's description, the following line "next" is not drawn up into the remainder.
        QTest::newRow("a paragraph's line broken at a blank")
            << QString(70, 'a') + " bbbbbbbbbbbb cc\nnext\n"
            << QString(70, 'a') + "\nbbbbbbbbbbbb cc\nnext\n";
        // Without a blank there is no place to break, so the result may be wider than the
        // terminal.
        QTest::newRow("a word longer than a line is kept whole") << QString(90, 'a') + "\n"
                                                                 << QString(90, 'a') + "\n";
    }
    void fitsTheTerminal() {
        QFETCH(QString, text);
        QFETCH(QString, fitted);
        QCOMPARE(terminaltext::fit(text), fitted);
    }

    // The terminal's texts in each language: the help, the refusals, the
    // line without a display. The option names and the file's name stay as
    // given.
    void inEachLanguage_data() {
        // The texts are compared with accents, quotation marks and spacing included, so a changed
        // translation needs its row changed too.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("usage");         // the help's first line
        QTest::addColumn<QString>("langOption");    // the start of --lang's line
        QTest::addColumn<QString>("oneTest");       // two files given
        QTest::addColumn<QString>("emptyName");     // an empty name given
        QTest::addColumn<QString>("noTranslation"); // --lang xx, told in the language
        QTest::addColumn<QString>("noDisplay");     // the start of the line without display
        QTest::newRow("en") << "en"
                            << "Usage: quorrix [options] [FILE.tst]"
                            << "  --lang <CODE>    Shows Quorrix in the language CODE"
                            << "quorrix: One test at a time: 2 files were given. Try 'quorrix "
                               "--help'.\n"
                            << "quorrix: The name of the test to open is empty. Try 'quorrix "
                               "--help'.\n"
                            << "Quorrix has no translation for \"xx\""
                            << "quorrix: no display found";
        // "FILE.tst" and "CODE" stay as they are in the translated texts, because they are
        // placeholders and not words of the sentence.
        QTest::newRow("de") << "de"
                            << "Aufruf: quorrix [Optionen] [FILE.tst]"
                            << "  --lang <CODE>    Zeigt Quorrix in der Sprache CODE"
                            << "quorrix: Nur ein Test auf einmal: Es wurden 2 Dateien angegeben. "
                               "Probier mal „quorrix --help“.\n"
                            << "quorrix: Der Name des Tests, der geöffnet werden soll, ist leer. "
                               "Probier mal „quorrix --help“.\n"
                            << "Quorrix hat keine Übersetzung für „xx“"
                            << "quorrix: Kein Bildschirm gefunden";
        QTest::newRow("fr") << "fr"
                            << "Utilisation\u00a0: quorrix [options] [FILE.tst]"
                            << "  --lang <CODE>    Affiche Quorrix dans la langue CODE"
                            << "quorrix\u00a0: Un seul test à la fois\u00a0: 2 fichiers ont été "
                               "donnés. Essaie «\u00a0quorrix --help\u00a0».\n"
                            << "quorrix\u00a0: Le nom du test à ouvrir est vide. Essaie "
                               "«\u00a0quorrix --help\u00a0».\n"
                            << "Quorrix n’a pas de traduction pour «\u00a0xx\u00a0»"
                            << "quorrix\u00a0: aucun écran trouvé";
        QTest::newRow("es") << "es"
                            << "Uso: quorrix [opciones] [FILE.tst]"
                            << "  --lang <CODE>    Muestra Quorrix en el idioma CODE"
                            << "quorrix: Una prueba cada vez: se han dado 2 archivos. Prueba "
                               "«quorrix --help».\n"
                            << "quorrix: El nombre de la prueba que se abre está vacío. Prueba "
                               "«quorrix --help».\n"
                            << "Quorrix no tiene traducción para «xx»"
                            << "quorrix: no se ha encontrado ninguna pantalla";
        QTest::newRow("it") << "it"
                            << "Utilizzo: quorrix [opzioni] [FILE.tst]"
                            << "  --lang <CODE>    Mostra Quorrix nella lingua CODE"
                            << "quorrix: Un test alla volta: sono stati dati 2 file. Prova "
                               "«quorrix --help».\n"
                            << "quorrix: Il nome del test da aprire è vuoto. Prova «quorrix "
                               "--help».\n"
                            << "Quorrix non ha una traduzione per «xx»"
                            << "quorrix: nessuno schermo trovato";
        QTest::newRow("nl") << "nl"
                            << "Gebruik: quorrix [opties] [FILE.tst]"
                            << "  --lang <CODE>    Toont Quorrix in de taal CODE"
                            << "quorrix: Eén toets tegelijk: er zijn 2 bestanden gegeven. Probeer "
                               "“quorrix --help”.\n"
                            << "quorrix: De naam van de toets die je wilt openen is leeg. Probeer "
                               "“quorrix --help”.\n"
                            << "Quorrix heeft geen vertaling voor “xx”"
                            << "quorrix: geen scherm gevonden";
        // Polish has several plural forms: 2 takes "pliki", while 5 would take "plików". The row
        // therefore also checks that the form is chosen by the count.
        QTest::newRow("pl") << "pl"
                            << "Użycie: quorrix [opcje] [FILE.tst]"
                            << "  --lang <CODE>    Pokazuje Quorrix w języku CODE"
                            << "quorrix: Jeden test naraz: podano 2 pliki. Spróbuj „quorrix "
                               "--help”.\n"
                            << "quorrix: Nazwa testu do otwarcia jest pusta. Spróbuj „quorrix "
                               "--help”.\n"
                            << "Quorrix nie ma tłumaczenia dla „xx”"
                            << "quorrix: nie znaleziono ekranu";
        // The code carries its region, and the test expects code() to return it whole, not
        // shortened to "pt".
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Uso: quorrix [opções] [FILE.tst]"
                               << "  --lang <CODE>    Mostra o Quorrix no idioma CODE"
                               << "quorrix: Um teste de cada vez: foram dados 2 arquivos. "
                                  "Experimente “quorrix --help”.\n"
                               << "quorrix: O nome do teste a abrir está vazio. Experimente "
                                  "“quorrix --help”.\n"
                               << "O Quorrix não tem tradução para “xx”"
                               << "quorrix: nenhuma tela encontrada";
    }
    // Sets a language, then builds each text anew and compares it with the row. The list of
    // languages is expected as "en, " followed by Language::translated(), so that list leaves
    // English out and its order must match the help.
    void inEachLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, usage);
        QFETCH(QString, langOption);
        QFETCH(QString, oneTest);
        QFETCH(QString, emptyName);
        QFETCH(QString, noTranslation);
        QFETCH(QString, noDisplay);
        // Must come before the first text and stay in scope to the end: most lines below carry no
        // --lang, so this object is what decides their language.
        const Language shown(language);
        // Stops early if another language was set, before the text comparisons fail for a less
        // obvious reason.
        QCOMPARE(shown.code(), language);
        auto told = [](const QStringList& arguments) {
            return CommandLine(argumentBytes(QStringList{"/usr/bin/quorrix"} + arguments)).text();
        };

        const QString help = told({"--help"});
        const QStringList lines = help.split('\n');
        QCOMPARE(lines.first(), usage);
        // Exactly one line break ends the help, so the shell's prompt follows without a gap.
        // Splitting at line breaks thus leaves an empty last entry in lines.
        QVERIFY2(help.endsWith("\n") && !help.endsWith("\n\n"), qPrintable(help));
        // The line is searched for by its option, as its position depends on how many lines the
        // texts above it take in each language.
        const auto lang = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
            return line.startsWith(QLatin1String("  --lang <CODE>"));
        });
        // Has to precede the next check, which dereferences the iterator.
        QVERIFY(lang != lines.end());
        QVERIFY2(lang->startsWith(langOption), qPrintable(*lang));
        // Every option and the file are told by their own names, and the
        // languages by their codes.
        for (const char* name : {"-h, --help", "-v, --version", "FILE.tst"})
            QVERIFY2(help.contains(QLatin1String(name)), name);
        // The list may be broken over two lines.
        QVERIFY(help.simplified().contains("en, " + Language::translated().join(", ")));
        // The columns fit a terminal of 80.
        for (const QString& line : lines)
            QVERIFY2(line.size() < 80, qPrintable(line));

        QCOMPARE(told({"Maths.tst", "Algebra.tst"}), oneTest);
        QCOMPARE(told({""}), emptyName);
        // Only a part is compared, because the refusal says more than this sentence. The code "xx"
        // has no translation, so the answer comes in the language already set.
        QVERIFY2(told({"--lang", "xx"}).contains(noTranslation),
                 qPrintable(told({"--lang", "xx"})));
        // The version is a name and a number in every language.
        QCOMPARE(told({"--version"}), "Quorrix " QUORRIX_VERSION "\n");
        // The line without a display is asked for on an ordinary start with no arguments; it is a
        // text of its own, apart from text().
        const QString alone = CommandLine(argumentBytes({"/usr/bin/quorrix"})).noDisplayText();
        QVERIFY2(alone.startsWith(noDisplay), qPrintable(alone));
        QVERIFY(alone.endsWith("\n"));
        QVERIFY2(alone.contains("DISPLAY") && alone.contains("WAYLAND_DISPLAY"), qPrintable(alone));
    }

    // The language is read from the line first, even where the line is
    // refused for something else, so that the refusal comes in it.
    void languageOfARefusedLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::newRow("an unknown option after it")
            << QStringList{"--lang", "de", "--bogus"} << "de";
        // Covers two things at once: the value joined with "=", and a --lang that stands after the
        // option that gets the line refused.
        QTest::newRow("an unknown option before it") << QStringList{"--bogus", "--lang=fr"} << "fr";
        QTest::newRow("two tests") << QStringList{"--lang", "it", "a.tst", "b.tst"} << "it";
        // Help is no refusal, but it prints text as well and needs the language just the same.
        // This row is why the test below asks for any action but Start.
        QTest::newRow("help") << QStringList{"--help", "--lang", "es"} << "es";
        // An unknown code is reported as empty and not passed on as "xx", so a caller can't try to
        // load it.
        QTest::newRow("a code without a translation")
            << QStringList{"--lang", "xx", "--bogus"} << "";
        // --lang as the last argument has no value to read; the result is empty, as for an unknown
        // code.
        QTest::newRow("no value") << QStringList{"--bogus", "--lang"} << "";
    }
    void languageOfARefusedLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        const CommandLine line(argumentBytes(QStringList{"quorrix"} + arguments));
        QVERIFY(line.action() != Action::Start);
        QCOMPARE(line.language(), language);
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc file is included below because
// the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
