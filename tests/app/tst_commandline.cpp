// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "tests/support/arguments.h"

#include <QCoreApplication>
#include <QTest>

using Action = CommandLine::Action;

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCoreApplication::setApplicationName(QStringLiteral("Quorrix"));
        QCoreApplication::setApplicationVersion(QStringLiteral(QUORRIX_VERSION));
    }

    void reads_data() {
        QTest::addColumn<QStringList>("arguments"); // after the program's name
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("testFile");
        QTest::addColumn<QString>("text");

        const QString tryHelp = QStringLiteral(" Try 'quorrix --help'.\n");
        QTest::newRow("nothing: a start without a test")
            << QStringList{} << Action::Start << QString() << QString();
        QTest::newRow("a test") << QStringList{"Arithmetic.tst"} << Action::Start
                                << "Arithmetic.tst" << QString();
        QTest::newRow("a test in another folder, blanks in its name")
            << QStringList{"/home/me/My Tests/Week 1.tst"} << Action::Start
            << "/home/me/My Tests/Week 1.tst" << QString();
        QTest::newRow("a name that starts with a dash, after --")
            << QStringList{"--", "-odd.tst"} << Action::Start << "-odd.tst" << QString();
        QTest::newRow("the version") << QStringList{"--version"} << Action::ShowVersion << QString()
                                     << "Quorrix " QUORRIX_VERSION "\n";
        QTest::newRow("the version, short") << QStringList{"-v"} << Action::ShowVersion << QString()
                                            << "Quorrix " QUORRIX_VERSION "\n";
        QTest::newRow("an unknown option") << QStringList{"--bogus"} << Action::Refuse << QString()
                                           << "quorrix: Unknown option 'bogus'." + tryHelp;
        QTest::newRow("an unknown option beside a test")
            << QStringList{"-x", "Maths.tst"} << Action::Refuse << QString()
            << "quorrix: Unknown option 'x'." + tryHelp;
        QTest::newRow("Qt's own options are not taken")
            << QStringList{"-platform", "xcb"} << Action::Refuse << QString()
            << "quorrix: Unknown option 'platform'." + tryHelp;
        QTest::newRow("a second test")
            << QStringList{"Maths.tst", "Algebra.tst"} << Action::Refuse << QString()
            << "quorrix: One test at a time: 2 files were given." + tryHelp;
        QTest::newRow("an empty name")
            << QStringList{""} << Action::Refuse << QString()
            << "quorrix: The name of the test to open is empty." + tryHelp;
        QTest::newRow("a value given to the version")
            << QStringList{"--version=2"} << Action::Refuse << QString()
            << "quorrix: Unexpected value after '--version'." + tryHelp;
    }
    void reads() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, testFile);
        QFETCH(QString, text);
        const CommandLine line(argumentBytes(QStringList{"/usr/bin/quorrix"} + arguments));
        QCOMPARE(line.action(), action);
        QCOMPARE(line.testFile(), testFile.toUtf8());
        QCOMPARE(line.text(), text);
        QCOMPARE(line.exitCode(), action == Action::Refuse ? 2 : 0);
    }

    // The test's name is taken in the bytes the system gave, which may be no
    // UTF-8 text (Latin-1 from an archive), and kept as they are.
    void takesTheFileInItsBytes_data() {
        QTest::addColumn<QByteArrayList>("arguments"); // after the program's name
        QTest::addColumn<QByteArray>("testFile");
        QTest::newRow("a name in Latin-1")
            << QByteArrayList{"caf\xe9.tst"} << QByteArray("caf\xe9.tst");
        QTest::newRow("a byte of its own") << QByteArrayList{"\xff.tst"} << QByteArray("\xff.tst");
        QTest::newRow("a folder in Latin-1") << QByteArrayList{"/home/me/Le\xe7ons/Maths.tst"}
                                             << QByteArray("/home/me/Le\xe7ons/Maths.tst");
        QTest::newRow("beside the language, after --")
            << QByteArrayList{"--lang", "fr", "--", "-caf\xe9.tst"} << QByteArray("-caf\xe9.tst");
        QTest::newRow("UTF-8 and a stray byte") << QByteArrayList{"R\xc3\xa9sum\xc3\xa9\xe9.tst"}
                                                << QByteArray("R\xc3\xa9sum\xc3\xa9\xe9.tst");
        QTest::newRow("a character beyond the first plane")
            << QByteArrayList{"\xf0\x9d\x84\x9e.tst"} << QByteArray("\xf0\x9d\x84\x9e.tst");
        QTest::newRow("the bytes of a lone surrogate")
            << QByteArrayList{"\xed\xb3\xa9.tst"} << QByteArray("\xed\xb3\xa9.tst");
        QTest::newRow("the replacement character itself")
            << QByteArrayList{"caf\xef\xbf\xbd.tst"} << QByteArray("caf\xef\xbf\xbd.tst");
    }
    void takesTheFileInItsBytes() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, testFile);
        const CommandLine line(QByteArrayList{"/usr/bin/quorrix"} + arguments);
        QCOMPARE(line.action(), Action::Start);
        QCOMPARE(line.testFile(), testFile);
    }

    void help_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("long") << "--help";
        QTest::newRow("short") << "-h";
        QTest::newRow("beside a test") << "--help Maths.tst";
    }
    void help() {
        QFETCH(QString, option);
        const CommandLine line(argumentBytes(QStringList{"/usr/bin/quorrix"} + option.split(' ')));
        QCOMPARE(line.action(), Action::ShowHelp);
        QCOMPARE(line.exitCode(), 0);
        const QStringList lines = line.text().split('\n');
        QCOMPARE(lines.first(), QStringLiteral("Usage: quorrix [options] [FILE.tst]"));
        for (const char* told : {"-h, --help", "-v, --version", "FILE.tst", "works in its folder"})
            QVERIFY2(line.text().contains(QLatin1String(told)), told);
        // Only Quorrix's own options: no Qt options are offered.
        QVERIFY(!line.text().contains(QStringLiteral("--help-all")));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
