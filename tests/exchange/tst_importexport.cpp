// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import... and File > Export... through the whole program, and
// `quorrix --import FILE --to HEADING` and `--export OUT FILE.tst` in a
// terminal without a display.
#include "dialogs/saveasdialog.h"
#include "editor/questioneditor.h"
#include "model/kinds.h"
#include "model/store.h"
#include "tests/support/appfixture.h"

#include <QProcess>
#include <QTest>

namespace {

// Rows are numbered after the heading: spreadsheetOf(2) gives the heading, "word 1;Wort 1" and
// "word 2;Wort 2". The number in each word lets a test tell which row ended up where.
QByteArray spreadsheetOf(int words) {
    QByteArray file("Word;Translation\r\n");
    for (int i = 1; i <= words; ++i)
        file += "word " + QByteArray::number(i) + ";Wort " + QByteArray::number(i) + "\r\n";
    return file;
}

// The program itself, started as from a terminal with no display at all.
struct Terminal {
    // Each Terminal has a folder of its own, removed along with it, so files from one test or
    // table row cannot be found by the next.
    QTemporaryDir dir;
    // Stays -1 until a run has ended normally.
    int status = -1;
    QByteArray out, err;

    // The file is closed when f goes out of scope, so its bytes are on disk before a later run()
    // starts the program.
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray file(const QString& name) const {
        QFile f(dir.filePath(name));
        // The marker tells a file that cannot be opened from one that is there but empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    void run(const QStringList& arguments) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without these two the program finds neither an X11 nor a Wayland display. The platform
        // setting goes as well, or one made for the test run, such as offscreen, would be
        // inherited and hide an attempt to open a window.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // The messages are compared word for word in English, whatever language the machine is set
        // to.
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        p.setProcessEnvironment(env);
        // The arguments are bare file names, so they are looked up, and the results written, in
        // the temporary folder.
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(QUORRIX_PROGRAM), arguments);
        QVERIFY(p.waitForFinished(60000));
        // A crash gives -1, which keeps it apart from the exit codes 0, 1 and 2 that the tests
        // expect.
        status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        out = p.readAllStandardOutput();
        err = p.readAllStandardError();
    }
};

} // namespace

// The window tests put the answers to coming dialogs into the prompts first and then choose the
// menu action, which uses them up. The terminal tests start the program as a process of its own
// and look only at its output, exit code and files.
class TestImportExport : public QObject {
    Q_OBJECT

private slots:
    // The teacher's spreadsheet of 200 words becomes a test in one step.
    void importsASpreadsheet() {
        AppFixture a;
        a.writeFile("words.csv", spreadsheetOf(200));
        // The reply has to be waiting before the action is chosen, because the file dialog is
        // asked for while the action runs.
        a.prompts.fileReplies << a.path("words.csv");
        controls::choose(a.mainWindow(), "importAction");
        QCOMPARE(a.prompts.filesAsked.size(), 1);
        QCOMPARE(a.prompts.lastText(), QStringLiteral("200 questions were imported from words.csv."));
        QCOMPARE(a.mainWindow().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QCOMPARE(a.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 200"));
        QCOMPARE(a.panel(PanelStatusBar::Marks), QStringLiteral("Marks: 200"));
        // Questions are stored from 0, so the 200th is at 199. An empty type in slot 200 shows
        // that the list ends there.
        QCOMPARE(a.store().Quests[199].QText, std::string("word 200"));
        QVERIFY(a.store().Quests[200].QType.empty());
        // Importing gives the test no name, not even that of the spreadsheet, which is why the
        // title says UnNamed and saving has to ask for a heading.
        QVERIFY(a.store().TestName.empty());
        QCOMPARE(a.app->editor().windowTitle(), QStringLiteral("Question 1"));
        // Saved as any new test is: under a heading asked for.
        a.prompts.replies << QStringLiteral("Words");
        controls::choose(a.mainWindow(), "saveTestAction");
        QVERIFY(a.app->saveAsDialog().isVisible());
    }

    // A row the test cannot hold refuses the whole file, with its row.
    void refusedImportLeavesTheTest() {
        AppFixture a;
        // A test is opened first so that there is something to lose: its one question, its name in
        // the title and its count are all looked at again after the refusal.
        a.writeFile("old.tst", " 1\r\n 0\r\n 0\r\nDC\r\nold?\r\nyes\r\n||\r\n");
        QVERIFY(a.app->openFromOutside("old.tst"));
        // The first two rows are good and the fault comes in the third, so a reader that stored
        // rows as it went would already have overwritten "old?".
        a.writeFile("bad.csv", "q,a\nq2,a2\nlonely\n");
        a.prompts.fileReplies << a.path("bad.csv");
        controls::choose(a.mainWindow(), "importAction");
        QCOMPARE(a.prompts.lastText(),
                 QStringLiteral("The file bad.csv could not be imported: row 3 has a question but "
                                "no answer. The test was not changed."));
        QCOMPARE(a.prompts.messages.last().title, QStringLiteral("Error"));
        QCOMPARE(a.store().Quests[0].QText, std::string("old?"));
        QCOMPARE(a.mainWindow().windowTitle(), QStringLiteral("Quorrix - old"));
        QCOMPARE(a.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 1"));
    }

    void tellsWhatWasLeftOut() {
        AppFixture a;
        // 1012 rows are 12 over the limit. Unlike a bad row this refuses nothing: the first 1000
        // are imported and the message gives both numbers.
        a.writeFile("many.csv", spreadsheetOf(1012));
        a.prompts.fileReplies << a.path("many.csv");
        controls::choose(a.mainWindow(), "importAction");
        QCOMPARE(a.prompts.lastText(),
                 QStringLiteral("1000 questions were imported from many.csv.\nA test holds 1000 "
                                "questions: 12 questions after them were left out."));
        QCOMPARE(a.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 1000"));
    }

    void vocabularyAskedTheWayChosen() {
        AppFixture a;
        a.writeFile("animals.kvtml",
                    "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><name>English</name>"
                    "</identifier><identifier id=\"1\"><name>German</name></identifier>"
                    "</identifiers><entries><entry id=\"0\"><translation id=\"0\"><text>dog"
                    "</text></translation><translation id=\"1\"><text>Hund</text></translation>"
                    "</entry></entries></kvtml>");
        a.prompts.fileReplies << a.path("animals.kvtml");
        // The reply is an index into the directions offered, counted from 0, so 1 picks "German to
        // English": "Hund" becomes the question and "dog" the answer.
        a.prompts.choiceReplies << 1;
        controls::choose(a.mainWindow(), "importAction");
        QCOMPARE(a.prompts.choiceItems.value(0),
                 (QStringList{"English to German", "German to English"}));
        QCOMPARE(a.store().Quests[0].QText, std::string("Hund"));
        QCOMPARE(a.store().Quests[0].Answers[0], std::string("dog"));
        // Cancel leaves the test as it is.
        a.prompts.fileReplies << a.path("animals.kvtml");
        // This time no choice reply is waiting, which stands for Cancel. The direction is asked
        // for before anything is stored, so the earlier import is still there.
        controls::choose(a.mainWindow(), "importAction");
        QCOMPARE(a.store().Quests[0].QText, std::string("Hund"));
    }

    // A run asks the questions in the store: an import would take them away.
    void refusedDuringARun() {
        AppFixture a;
        a.writeFile("words.csv", spreadsheetOf(3));
        a.prompts.fileReplies << a.path("words.csv");
        // This first import supplies the questions for the run. It has to come before the run
        // starts, since after that importing is refused.
        controls::choose(a.mainWindow(), "importAction");
        controls::choose(a.mainWindow(), "runTestAction");
        QVERIFY(a.run().Running);
        // Clears what the first import asked and said, so that the checks below speak of the
        // second one alone.
        a.prompts.clear();
        a.writeFile("other.csv", "x,y\n");
        a.prompts.fileReplies << a.path("other.csv");
        controls::choose(a.mainWindow(), "importAction");
        QCOMPARE(a.prompts.lastText(), QStringLiteral("A test cannot be imported while a test is "
                                                      "running. Stop the test first."));
        // The refusal comes before the file dialog: nobody is made to pick a file that cannot be
        // used.
        QVERIFY(a.prompts.filesAsked.isEmpty());
        QCOMPARE(a.store().Quests[0].QText, std::string("word 1"));
    }

    // The editor's question goes out as a save would take it; the filter
    // chosen names the format of a name without an ending.
    void exportsWhatTheEditorShows() {
        AppFixture a;
        a.writeFile("words.csv", spreadsheetOf(2));
        a.prompts.fileReplies << a.path("words.csv");
        controls::choose(a.mainWindow(), "importAction");
        controls::choose(a.mainWindow(), "editTestAction");
        auto* box = controls::named<QLineEdit>(a.app->editor(), QStringLiteral("rowBox0"));
        // With the old text selected, the typed word replaces "word 1" and is not added to it.
        // Nothing is saved afterwards, so the change is still only in the editor when the export
        // starts.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("typed"));
        // The name has no ending, so the CSV filter chosen below decides the format and adds
        // ".csv" to it.
        a.prompts.saveReplies << a.path("out");
        a.prompts.saveFilters << QStringLiteral("Spreadsheet CSV (*.csv)");
        controls::choose(a.mainWindow(), "exportAction");
        QCOMPARE(a.prompts.lastText(), QStringLiteral("The test was exported as out.csv."));
        // "typed" in the first row shows that the open edit was taken along. The second row, which
        // was not being edited, comes out as imported.
        QCOMPARE(a.file("out.csv"), QByteArray("\xEF\xBB\xBFQuestion,Answer,Wrong answers\r\n"
                                               "typed,Wort 1\r\nword 2,Wort 2\r\n"));
    }

    void terminalImportAndExport() {
        Terminal t;
        t.writeFile("words.csv", spreadsheetOf(200));
        t.run({"--import", "words.csv", "--to", "Words"});
        // The error text is compared before the status, so a failed run shows what the program
        // said and not just a number.
        QCOMPARE(t.err, QByteArray());
        QCOMPARE(t.status, 0);
        // The heading given with --to became the name of the file. The first question is "word 1",
        // so the row of column headings was not taken for one.
        QVERIFY(t.file("Words.tst").startsWith(" 200\r\n 0\r\n 199\r\nDC\r\nword 1\r\nWort 1\r\n"));

        // The ending of the output name picks the format: .gift here and .xml below, both from the
        // same test.
        t.run({"--export", "words.gift", "Words.tst"});
        QCOMPARE(t.status, 0);
        QVERIFY(t.file("words.gift").startsWith("word 1 {=Wort 1}\n\nword 2 {=Wort 2}\n"));
        t.run({"--export", "words.xml", "Words.tst"});
        QCOMPARE(t.status, 0);
        QVERIFY(t.file("words.xml").contains("<question type=\"shortanswer\">"));

        // GIFT back to a test: the same file.
        t.run({"--import", "words.gift", "--to", "Again"});
        QCOMPARE(t.status, 0);
        // Nothing may be lost on the way through GIFT, so the two tests must match in every byte.
        // Words.tst is known to be there from the check on its beginning.
        QCOMPARE(t.file("Again.tst"), t.file("Words.tst"));
    }

    // Status 1 means that the command was understood but could not be carried out, and 2 that the
    // arguments do not fit together. The usage errors also point to --help.
    void terminalRefusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        // The row has a question and 13 fields after it: one right answer and 12 wrong ones, one
        // choice too many.
        QTest::newRow("row refused") << QStringList{"--import", "bad.csv", "--to", "B"} << 1
                                     << "quorrix: bad.csv could not be imported: row 2 has 13 "
                                        "choices, and a question can have at most 12.\n";
        QTest::newRow("no such file") << QStringList{"--import", "none.csv", "--to", "B"} << 1
                                      << "quorrix: none.csv could not be imported: there is no "
                                         "such file.\n";
        // bad.csv has a faulty row as well, yet the message is about the heading: the heading is
        // checked before a fault in the file is reported.
        QTest::newRow("heading with a slash")
            << QStringList{"--import", "bad.csv", "--to", "a/b"} << 1
            << "quorrix: The test cannot be saved under the heading \"a/b\". A heading cannot "
               "hold the character /, which separates folders in a file name.\n";
        // There is no T.tst in the folder, so this also shows that the ending is checked before
        // the test is looked for.
        QTest::newRow("unknown ending") << QStringList{"--export", "out.doc", "T.tst"} << 1
                                        << "quorrix: Quorrix cannot tell which format to write "
                                           "out.doc in. Choose a name that ends in .xml, .gift or "
                                           ".csv.\n";
        QTest::newRow("no test") << QStringList{"--export", "out.csv"} << 2
                                 << "quorrix: --export OUT takes one test to write: --export OUT "
                                    "FILE.tst Try 'quorrix --help'.\n";
        QTest::newRow("--to alone") << QStringList{"--to", "X"} << 2
                                    << "quorrix: --to and --reverse go with --import. Try "
                                       "'quorrix --help'.\n";
    }
    void terminalRefusals() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, error);
        Terminal t;
        // Written for each row of the table, also for those that never name it. Its first row is a
        // good question, so the empty list of tests at the end shows that a good start is not
        // saved either.
        t.writeFile("bad.csv", "a,b\nq,1,2,3,4,5,6,7,8,9,10,11,12,13\n");
        t.run(arguments);
        QCOMPARE(QString::fromLocal8Bit(t.err), error);
        QCOMPARE(t.status, status);
        QCOMPARE(QDir(t.dir.path()).entryList({"*.tst"}), QStringList()); // nothing half-written
    }
};

// These tests open real windows, so they need the full application object. Only the program
// started by Terminal has to do without a display.
QTEST_MAIN(TestImportExport)
#include "tst_importexport.moc"
