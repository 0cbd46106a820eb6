// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"
#include "app/startingtest.h"
#include "dialogs/loadtestdialog.h"
#include "dialogs/saveasdialog.h"
#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "tests/support/appfixture.h"
#include "tests/support/startedin.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Slot 0 a direct question, slot 1 a multiple-choice question, saved with
// the editor at slot 1.
const QByteArray Maths =
    " 2\r\n 1\r\n 1\r\nDC\r\n2 + 2?\r\n4\r\nMC\r\n3 x 3?\r\n9\r\n6\r\n12\r\n|\r\n||\r\n";
// Ends before its end line.
const QByteArray Broken = " 2\r\n 0\r\n 1\r\nDC\r\nonly the question\r\n";

// The process works in that folder now.
bool worksIn(const std::string& folder) {
    // Device and inode together identify a folder, so two spellings of the same place, such as one
    // through a symbolic link, still match where comparing path text would not.
    struct stat here {};
    struct stat there {};
    // A failed stat on either side gives false. A relative folder would be looked up from the
    // working folder itself, so callers pass a full path.
    return ::stat(".", &here) == 0 && ::stat(folder.c_str(), &there) == 0 &&
           here.st_dev == there.st_dev && here.st_ino == there.st_ino;
}

// Creates or empties the file and writes it through POSIX calls, so the path reaches the system
// byte for byte. A path like "Le\xe7ons/Maths.tst" is not UTF-8 and could not go through a QString
// unchanged.
bool writeTo(const std::string& path, const QByteArray& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A short write counts as a failure, as does a failed open, for which write is not called.
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), std::size_t(bytes.size())) ==
                                        ssize_t(bytes.size());
    // The close comes before the test of written, so the descriptor is released even when the
    // write failed. A failing close also makes the result false.
    return fd >= 0 && ::close(fd) == 0 && written;
}
} // namespace

// A test given on the command line, or by a file manager, opens as Open Test
// would open it.
class TestOpenFromOutside : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slot of the same name without "_data" once for each row added here; QFETCH
    // there picks up the columns by name and type.
    void opensAsOpenTestWould_data() {
        QTest::addColumn<bool>("absolute");
        QTest::newRow("by its name in the working folder") << false;
        QTest::newRow("by its full path") << true;
    }
    void opensAsOpenTestWould() {
        QFETCH(bool, absolute);
        AppFixture f;
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        f.app->openFromOutside(QFile::encodeName(absolute ? f.path(QStringLiteral("Maths.tst"))
                                                          : QStringLiteral("Maths.tst")));
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - Maths"));
        QCOMPARE(QString::fromStdString(f.store().TestName), QStringLiteral("Maths"));
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 2"));
        QCOMPARE(f.panel(PanelStatusBar::Marks), QStringLiteral("Marks: 2"));
        // The editor is set up for the question the test was saved at.
        QuestionEditor& e = f.app->editor();
        // Slots count from 0 and titles from 1, so a test saved at slot 1 comes up as "Question
        // 2".
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 2"));
        QCOMPARE(controls::kindList(e)->currentText(), QStringLiteral("Multiple Choice"));
        // Row 0 holds the question and the rows after it the answers in file order: 9, 6 and 12
        // fall in rows 1, 2 and 3.
        QCOMPARE(controls::rowBox(e, 0)->text(), QStringLiteral("3 x 3?"));
        QCOMPARE(controls::rowBox(e, 3)->text(), QStringLiteral("12"));
        // Loading fills the editor's controls but must not bring its window up.
        QVERIFY(!e.isVisible());
        // Saved again under its own name, in its own folder.
        controls::action(f.mainWindow(), "saveTestAction")->trigger();
        QVERIFY(f.prompts.messages.isEmpty());
        // The whole file is compared, so the padded number lines, the CRLF ends and the slot it
        // was saved at must all come back unchanged.
        QCOMPARE(f.file(QStringLiteral("Maths.tst")), Maths);
        // Open Test lists the tests beside it.
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        // A count of 1 also shows that the save went back into the same file and did not leave a
        // second test beside it.
        QCOMPARE(controls::testList(f.app->loadTestDialog())->count(), 1);
    }

    // The colon, the blank, the digit and the question mark all belong to the heading; just the
    // ".tst" at the end is taken off.
    void aHeadingThatIsNoPlainWord() {
        AppFixture f;
        f.writeFile(QStringLiteral("Quiz: Week 1?.tst"), Maths);
        f.app->openFromOutside(QByteArray("Quiz: Week 1?.tst"));
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - Quiz: Week 1?"));
    }

    // A name the system keeps in bytes that are not UTF-8 text opens as it
    // was given, never as the file whose name is the look-alike in UTF-8, is
    // shown with those bytes as \xHH, and saves back to itself.
    void opensANameOfAnyBytes_data() {
        QTest::addColumn<bool>("absolute");
        QTest::newRow("by its name in the working folder") << false;
        QTest::newRow("by its full path") << true;
    }
    // A lone byte E9 is not valid UTF-8. Decoding it gives U+FFFD, which encodes back as EF BF BD,
    // so a name that had passed through a QString would lead to the second file. That one holds
    // Broken, so opening it by mistake would bring up an error.
    void opensANameOfAnyBytes() {
        QFETCH(bool, absolute);
        AppFixture f;
        QVERIFY(f.writeRawFile("caf\xe9.tst", Maths));
        QVERIFY(f.writeRawFile("caf\xef\xbf\xbd.tst", Broken));
        // The full path is joined as bytes: only the folder is encoded from a QString, and the raw
        // name is appended after that.
        f.app->openFromOutside(absolute ? QFile::encodeName(f.folder) + "/caf\xe9.tst"
                                        : QByteArray("caf\xe9.tst"));
        QVERIFY2(f.prompts.messages.isEmpty(), qPrintable(f.prompts.lastText()));
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - caf\\xE9"));
        // The store keeps the raw byte, which saving needs to find the file again; the \xE9
        // spelling belongs to the caption.
        QCOMPARE(f.store().TestName, std::string("caf\xe9"));
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 2"));
        // A changed answer makes the save visible in the file, so an untouched file cannot pass
        // for a saved one.
        f.store().Quests[0].Answers[0] = "changed";
        controls::action(f.mainWindow(), "saveTestAction")->trigger();
        QVERIFY2(f.prompts.messages.isEmpty(), qPrintable(f.prompts.lastText()));
        QVERIFY(f.rawFile("caf\xe9.tst").contains("\r\n2 + 2?\r\nchanged\r\n"));
        // The look-alike must still hold its own bytes, which shows that the save did not go to
        // it.
        QCOMPARE(f.rawFile("caf\xef\xbf\xbd.tst"), Broken);
    }

    // The refusals name such a file as it is listed; %1 stands for the
    // working folder.
    void refusesANameOfAnyBytes_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing, beside its look-alike in UTF-8")
            << QByteArray("caf\xe9.tst")
            << "The test \"caf\\xE9\" could not be loaded from \"caf\\xE9.tst\": there is no "
               "such file. Nothing was changed.";
        // The heading here keeps its ".txt", since that is not the ending a test's name loses, and
        // the file is given by its full path.
        QTest::newRow("not named as a test")
            << QByteArray("caf\xe9.txt")
            << "The test \"caf\\xE9.txt\" could not be loaded from \"%1/caf\\xE9.txt\": the "
               "name of a test file ends in \".tst\". Nothing was changed.";
        QTest::newRow("in a folder that is not there")
            << QByteArray("%1/caf\xe9/Maths.tst")
            << "The test \"Maths\" could not be loaded from \"%1/caf\\xE9/Maths.tst\": there "
               "is no such folder. Nothing was changed.";
    }
    // Each row has a look-alike that does exist, with U+FFFD in place of the byte E9. In the rows
    // for the missing test and the missing folder it holds a good test, so falling back to it
    // would load Maths and leave the message list empty.
    void refusesANameOfAnyBytes() {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        AppFixture f;
        QVERIFY(f.writeRawFile("caf\xef\xbf\xbd.tst", Maths));
        QVERIFY(f.writeRawFile("caf\xef\xbf\xbd.txt", Maths));
        QVERIFY(QDir(f.folder).mkdir(QStringLiteral("caf\uFFFD")));
        QVERIFY(f.writeRawFile("caf\xef\xbf\xbd/Maths.tst", Maths));
        // The folder is put in as bytes, which leaves the E9 in the rest of the name alone. A row
        // without %1 is passed on as it stands.
        f.app->openFromOutside(file.replace("%1", QFile::encodeName(f.folder)));
        // Comparing the whole list requires exactly one message. The outer parentheses keep the
        // commas inside the braces from splitting the macro's arguments.
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{{text.arg(f.folder), QStringLiteral("Error")}}));
        QVERIFY(f.store().TestName.empty());
        QCOMPARE(f.store().QuestCount, 0);
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
    }

    // Started with a test, the program works in the test's folder once the
    // test has loaded, whatever bytes name the folder and the test; a file
    // that does not load leaves it in the folder it was started in, where
    // the next save then goes.
    void startsInTheFolderOfATestThatLoads_data() {
        QTest::addColumn<QByteArray>("file");   // as given; %1 the folder started in
        QTest::addColumn<QByteArray>("folder"); // where it works then, from there
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("listed"); // by Open Test
        QTest::addColumn<QString>("message");    // %1 the folder started in; empty for none
        const QStringList lessons{"Broken", "Maths"};
        // The list is ordered without regard to case: "caf\xE9" stands between Broken and Maths,
        // where plain byte order would put it last.
        const QStringList latin1{"Broken", "caf\\xE9", "Maths"};
        const QString unnamed = QStringLiteral("Quorrix - UnNamed");
        QTest::newRow("a test in another folder")
            << QByteArray("Lessons/Maths.tst") << QByteArray("Lessons") << "Quorrix - Maths"
            << lessons << QString();
        QTest::newRow("by its full path")
            << QByteArray("%1/Lessons/Maths.tst") << QByteArray("Lessons") << "Quorrix - Maths"
            << lessons << QString();
        QTest::newRow("in a folder named in Latin-1")
            << QByteArray("Le\xe7ons/Maths.tst") << QByteArray("Le\xe7ons") << "Quorrix - Maths"
            << latin1 << QString();
        QTest::newRow("named in Latin-1, in such a folder, by its full path")
            << QByteArray("%1/Le\xe7ons/caf\xe9.tst") << QByteArray("Le\xe7ons")
            << "Quorrix - caf\\xE9" << latin1 << QString();
        // Nothing follows the last slash, so the heading in the message is empty while the path is
        // still shown with its slash.
        QTest::newRow("a folder") << QByteArray("Lessons/") << QByteArray() << unnamed
                                  << QStringList{}
                                  << "The test \"\" could not be loaded from \"%1/Lessons/\": the "
                                     "name of a test file ends in \".tst\". Nothing was changed.";
        QTest::newRow("the root folder")
            << QByteArray("/") << QByteArray() << unnamed << QStringList{}
            << "The test \"\" could not be loaded from \"/\": the name of a test file ends in "
               "\".tst\". Nothing was changed.";
        QTest::newRow("a damaged test")
            << QByteArray("Lessons/Broken.tst") << QByteArray() << unnamed << QStringList{}
            << "The test \"Broken\" could not be loaded from \"Broken.tst\": the file ends at "
               "line 5 without its end line \"||\". Nothing was changed.";
        QTest::newRow("a damaged test in a folder named in Latin-1")
            << QByteArray("Le\xe7ons/Broken.tst") << QByteArray() << unnamed << QStringList{}
            << "The test \"Broken\" could not be loaded from \"Broken.tst\": the file ends at "
               "line 5 without its end line \"||\". Nothing was changed.";
        QTest::newRow("a missing test")
            << QByteArray("Lessons/Absent.tst") << QByteArray() << unnamed << QStringList{}
            << "The test \"Absent\" could not be loaded from \"Absent.tst\": there is no such "
               "file. Nothing was changed.";
        // The file is given relative to the starting folder, but the refusal shows the full path,
        // unlike the row for a missing test in a folder that exists.
        QTest::newRow("in a folder that is not there")
            << QByteArray("Nowhere/Maths.tst") << QByteArray() << unnamed << QStringList{}
            << "The test \"Maths\" could not be loaded from \"%1/Nowhere/Maths.tst\": there is "
               "no such folder. Nothing was changed.";
    }
    void startsInTheFolderOfATestThatLoads() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, folder);
        QFETCH(QString, caption);
        QFETCH(QStringList, listed);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Symbolic links are resolved first, so the path has one spelling when it is put into the
        // expected messages and compared as text.
        const std::string start = std::filesystem::canonical(dir.path().toStdString()).native();
        // Both folders get the same two tests, so a row's outcome depends on the folder's name and
        // not on its contents.
        for (const char* sub : {"Lessons", "Le\xe7ons"}) {
            const std::string there = start + '/' + sub;
            QVERIFY(::mkdir(there.c_str(), 0755) == 0);
            QVERIFY(writeTo(there + "/Maths.tst", Maths));
            QVERIFY(writeTo(there + "/Broken.tst", Broken));
        }
        // This third test exists just in the Latin-1 folder, which is why the rows that end up
        // there expect three entries.
        QVERIFY(writeTo(start + "/Le\xe7ons/caf\xe9.tst", Maths));
        // The process must be in the starting folder before the fixture is built, because the
        // fixture is given "." as its folder. Being declared first, this object is also destroyed
        // after the fixture.
        const StartedIn started(start);
        QVERIFY(started.entered());
        AppFixture f(AppFixture::Shown, QStringLiteral("."));
        const bool opened =
            startingtest::open(*f.app, file.replace("%1", QByteArray::fromStdString(start)));
        const QString startShown = QString::fromStdString(start);
        QList<ScriptedPrompts::Shown> told;
        if (!message.isEmpty())
            told << ScriptedPrompts::Shown{message.arg(startShown), QStringLiteral("Error")};
        QCOMPARE(f.prompts.messages, told);
        QCOMPARE(opened, message.isEmpty());
        QCOMPARE(f.mainWindow().windowTitle(), caption);
        // An empty folder column means the program stays where it started, so there and start are
        // then the same path.
        const std::string there = folder.isEmpty() ? start : start + '/' + folder.toStdString();
        // This asks the system where the process really is, independently of what the program
        // shows.
        QVERIFY(worksIn(there));

        controls::action(f.mainWindow(), "openTestAction")->trigger();
        QStringList entries;
        for (int i = 0; i < controls::testList(f.app->loadTestDialog())->count(); ++i)
            entries << controls::testList(f.app->loadTestDialog())->item(i)->text();
        // After a refusal the list is empty, because the starting folder holds the two subfolders
        // and no test of its own.
        QCOMPARE(entries, listed);
        f.app->loadTestDialog().hide();
        controls::action(f.mainWindow(), "saveAsAction")->trigger();
        QTest::keyClicks(controls::headingBox(f.app->saveAsDialog()), QStringLiteral("Kept"));
        QTest::mouseClick(f.app->saveAsDialog().okButton(), Qt::LeftButton);
        // The count is still the one from opening: neither listing the tests nor saving may add a
        // message.
        QCOMPARE(f.prompts.messages.size(), message.isEmpty() ? 0 : 1);
        QVERIFY(::access((there + "/Kept.tst").c_str(), F_OK) == 0);
        // Kept.tst may be in the starting folder only if the program stayed there. After
        // "Lessons/Maths.tst" loads it must be in Lessons and absent here.
        QCOMPARE(::access((start + "/Kept.tst").c_str(), F_OK) == 0, folder.isEmpty());
    }

    // Each refusal is an "Error" over the main window, and the empty test
    // stays as it was.
    void refusesWithAMessage_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text"); // %1 stands for the working folder
        QTest::newRow("damaged")
            << "Broken.tst"
            << "The test \"Broken\" could not be loaded from \"Broken.tst\": the file ends at "
               "line 5 without its end line \"||\". Nothing was changed.";
        QTest::newRow("missing") << "Absent.tst"
                                 << "The test \"Absent\" could not be loaded from \"Absent.tst\": "
                                    "there is no such file. Nothing was changed.";
        // notes.txt holds the text of a good test, so the refusal can only come from its name.
        QTest::newRow("not named as a test")
            << "notes.txt"
            << "The test \"notes.txt\" could not be loaded from \"%1/notes.txt\": the name of a "
               "test file ends in \".tst\". Nothing was changed.";
        QTest::newRow("in a folder that is not there")
            << "%1/nowhere/Maths.tst"
            << "The test \"Maths\" could not be loaded from \"%1/nowhere/Maths.tst\": there is no "
               "such folder. Nothing was changed.";
        // The folder and the test both exist, yet openFromOutside is expected to refuse, whereas
        // startingtest::open above takes a test from another folder and moves there.
        QTest::newRow("in another folder")
            << "%1/other/Maths.tst"
            << "The test \"Maths\" could not be loaded from \"%1/other/Maths.tst\": its folder "
               "could not be opened. Nothing was changed.";
    }
    void refusesWithAMessage() {
        QFETCH(QString, file);
        QFETCH(QString, text);
        AppFixture f;
        f.writeFile(QStringLiteral("Broken.tst"), Broken);
        f.writeFile(QStringLiteral("notes.txt"), Maths);
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("other")));
        f.writeFile(QStringLiteral("other/Maths.tst"), Maths);
        // A test of the same name in the working folder is never read in
        // place of the one asked for.
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        // %1 is filled in as text before encoding, which is enough here because these names hold
        // no stray bytes.
        f.app->openFromOutside(QFile::encodeName(file.arg(f.dir.path())));
        QCOMPARE(f.prompts.messages, (QList<ScriptedPrompts::Shown>{
                                         {text.arg(f.dir.path()), QStringLiteral("Error")}}));
        // The message must belong to the main window, the one window the user has open at this
        // point.
        QCOMPARE(f.prompts.owners, QList<QWidget*>{&f.mainWindow()});
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QVERIFY(f.store().TestName.empty());
        QCOMPARE(f.store().QuestCount, 0);
        // The first slot is checked besides the count, since a load that stopped halfway could
        // fill slots and still leave the count at 0.
        QVERIFY(f.store().Quests[0].QType.empty());
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 0"));
        QVERIFY(f.mainWindow().isVisible());
    }
};

// Supplies main(), which creates the application object before any fixture builds a window. The
// moc file is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(TestOpenFromOutside)
#include "tst_openfromoutside.moc"
