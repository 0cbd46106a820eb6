// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// The program's answers in the terminal, from the program itself: the
// language asked for with --lang, else the one the environment names
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as for the window), with a display
// or without.
class TestTerminal : public QObject {
    Q_OBJECT
private slots:
    // Each row starts the program once. The text under "told" is compared as a prefix, so a row
    // that ends in a newline fixes the whole first line, while "Uso: quorrix" fixes just its
    // beginning.
    void speaksTheLanguage_data() {
        QTest::addColumn<QStringList>("environment"); // NAME=value, or -NAME to unset
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("told"); // the start of the output, or of the errors
        // QT_QPA_PLATFORM goes too: a platform plugin named there, such as offscreen, would let Qt
        // start without any display and the rows on status 3 could not be reached.
        const QStringList noDisplay{"-DISPLAY", "-WAYLAND_DISPLAY", "-QT_QPA_PLATFORM"};
        const QStringList help{"--help"};
        const QStringList twoTests{"a.tst", "b.tst"};

        QTest::newRow("no language anywhere")
            << QStringList{"LC_ALL=C"} << help << 0 << "Usage: quorrix [options] [FILE.tst]\n";
        QTest::newRow("LANGUAGE") << QStringList{"LANGUAGE=de"} << help << 0
                                  << "Aufruf: quorrix [Optionen] [FILE.tst]\n";
        // The order of the list decides: ja is passed over, and it wins over fr because it stands
        // earlier.
        QTest::newRow("LANGUAGE, the first that Quorrix speaks")
            << QStringList{"LANGUAGE=ja:it:fr"} << help << 0
            << "Utilizzo: quorrix [opzioni] [FILE.tst]\n";
        // A no-break space stands before the French colon; an ordinary space here would fail the
        // comparison.
        QTest::newRow("LC_ALL") << QStringList{"LC_ALL=fr_FR.UTF-8"} << help << 0
                                << "Utilisation\u00a0: quorrix [options] [FILE.tst]\n";
        QTest::newRow("LC_MESSAGES")
            << QStringList{"LC_MESSAGES=es_ES.UTF-8"} << help << 0 << "Uso: quorrix";
        QTest::newRow("LANG") << QStringList{"LANG=it_IT.UTF-8"} << help << 0
                              << "Utilizzo: quorrix";
        QTest::newRow("LANG, Dutch") << QStringList{"LANG=nl_NL.UTF-8"} << help << 0
                                     << "Gebruik: quorrix [opties] [FILE.tst]\n";
        QTest::newRow("LANG, Portuguese of Portugal: the Brazilian")
            << QStringList{"LANG=pt_PT.UTF-8"} << help << 0 << "Uso: quorrix [opções] [FILE.tst]\n";
        QTest::newRow("a refusal, in Polish")
            << QStringList{"LANGUAGE=pl"} << twoTests << 2
            << "quorrix: Jeden test naraz: podano 2 pliki. Spróbuj „quorrix --help”.\n";
        QTest::newRow("LC_ALL before LANG")
            << QStringList{"LC_ALL=es_ES.UTF-8", "LANG=de_DE.UTF-8"} << help << 0 << "Uso: quorrix";
        QTest::newRow("--lang before LANGUAGE")
            << QStringList{"LANGUAGE=de"} << QStringList{"--lang", "fr", "--help"} << 0
            << "Utilisation\u00a0: quorrix";
        QTest::newRow("--lang en before LANG")
            << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--lang=en", "--help"} << 0
            << "Usage: quorrix [options] [FILE.tst]\n";
        QTest::newRow("a refusal, in LANGUAGE's language")
            << QStringList{"LANGUAGE=es"} << twoTests << 2
            << "quorrix: Una prueba cada vez: se han dado 2 archivos. Prueba «quorrix --help».\n";
        // The + joins before << streams, so the program gets four arguments: --lang, de and the
        // two files it refuses.
        QTest::newRow("a refusal, in --lang's language")
            << QStringList{"LANGUAGE=es"} << QStringList{"--lang", "de"} + twoTests << 2
            << "quorrix: Nur ein Test auf einmal:";
        QTest::newRow("a refusal in English")
            << QStringList{"LC_ALL=C.UTF-8"} << twoTests << 2
            << "quorrix: One test at a time: 2 files were given. Try 'quorrix --help'.\n";
        QTest::newRow("an unknown language, told in LANG's")
            << QStringList{"LANG=it_IT.UTF-8"} << QStringList{"--lang", "xx"} << 2
            << "quorrix: Quorrix non ha una traduzione per «xx»";
        QTest::newRow("no display, in LANGUAGE's language")
            << noDisplay + QStringList{"LANGUAGE=it"} << QStringList{} << 3
            << "quorrix: nessuno schermo trovato";
        // No x.tst is created by this test, so the row expects the missing display to be told
        // rather than anything about the file.
        QTest::newRow("no display, in --lang's language")
            << noDisplay + QStringList{"LANGUAGE=it"} << QStringList{"--lang", "de", "x.tst"} << 3
            << "quorrix: Kein Bildschirm gefunden";
        QTest::newRow("no display, in English")
            << noDisplay + QStringList{"LC_ALL=C.UTF-8"} << QStringList{} << 3
            << "quorrix: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorrix "
               "needs a desktop to show its windows.\n";
    }
    // Runs the real program as a child process, because its choice of language depends on the
    // environment it is started with.
    void speaksTheLanguage() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, told);
        // The rest of the system environment is kept for the child, but the four language
        // variables are cleared first; otherwise the language of whoever runs the tests would
        // decide rows that set just one of them.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        // "-DISPLAY" removes DISPLAY. "LANG=it_IT.UTF-8" is cut at its first equals sign into LANG
        // and it_IT.UTF-8; a further equals sign would stay in the value.
        for (const QString& setting : environment) {
            if (setting.startsWith('-'))
                env.remove(setting.mid(1));
            else
                env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        }
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QUORRIX_PROGRAM), arguments);
        // False when the program could not be started as well as when it runs longer than 30
        // seconds.
        QVERIFY(program.waitForFinished(30000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        // Help on the output; refusals and the lack of a display on the
        // errors, one line each.
        const QString& shown = status == 0 ? out : errors;
        // The other stream has to stay empty; on failure both are printed, to show where the text
        // went.
        QVERIFY2((status == 0 ? errors : out).isEmpty(), qPrintable(out + errors));
        QVERIFY2(shown.startsWith(told), qPrintable(shown));
        // Exactly one newline: the message is ended and nothing follows it on a second line.
        if (status != 0)
            QCOMPARE(shown.count('\n'), 1);
    }
};

// Without a GUI application the test itself needs no display, whatever the child is given.
QTEST_GUILESS_MAIN(TestTerminal)
#include "tst_terminal.moc"
