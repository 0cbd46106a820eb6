// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"
#include "dialogs/loadtestdialog.h"
#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "tests/support/appfixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {
// Slot 0 a direct question, slot 1 a multiple-choice question, saved with
// the editor at slot 1.
const QByteArray Maths =
    " 2\r\n 1\r\n 1\r\nDC\r\n2 + 2?\r\n4\r\nMC\r\n3 x 3?\r\n9\r\n6\r\n12\r\n|\r\n||\r\n";
// Ends before its end line.
const QByteArray Broken = " 2\r\n 0\r\n 1\r\nDC\r\nonly the question\r\n";
} // namespace

// A test given on the command line, or by a file manager, opens as Open Test
// would open it.
class TestOpenFromOutside : public QObject {
    Q_OBJECT
private slots:
    void opensAsOpenTestWould_data() {
        QTest::addColumn<bool>("absolute");
        QTest::newRow("by its name in the working folder") << false;
        QTest::newRow("by its full path") << true;
    }
    void opensAsOpenTestWould() {
        QFETCH(bool, absolute);
        AppFixture f;
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        f.app->openFromOutside(absolute ? f.path(QStringLiteral("Maths.tst"))
                                        : QStringLiteral("Maths.tst"));
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - Maths"));
        QCOMPARE(QString::fromStdString(f.store().TestName), QStringLiteral("Maths"));
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 2"));
        QCOMPARE(f.panel(PanelStatusBar::Marks), QStringLiteral("Marks: 2"));
        // The editor is set up for the question the test was saved at.
        QuestionEditor& e = f.app->editor();
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 2"));
        QCOMPARE(controls::kindList(e)->currentText(), QStringLiteral("Multiple Choice"));
        QCOMPARE(controls::rowBox(e, 0)->text(), QStringLiteral("3 x 3?"));
        QCOMPARE(controls::rowBox(e, 3)->text(), QStringLiteral("12"));
        QVERIFY(!e.isVisible());
        // Saved again under its own name, in its own folder.
        controls::action(f.mainWindow(), "saveTestAction")->trigger();
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(f.file(QStringLiteral("Maths.tst")), Maths);
        // Open Test lists the tests beside it.
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        QCOMPARE(controls::testList(f.app->loadTestDialog())->count(), 1);
    }

    void aHeadingThatIsNoPlainWord() {
        AppFixture f;
        f.writeFile(QStringLiteral("Quiz: Week 1?.tst"), Maths);
        f.app->openFromOutside(QStringLiteral("Quiz: Week 1?.tst"));
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - Quiz: Week 1?"));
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
        QTest::newRow("not named as a test")
            << "notes.txt"
            << "The test \"notes.txt\" could not be loaded from \"%1/notes.txt\": the name of a "
               "test file ends in \".tst\". Nothing was changed.";
        QTest::newRow("in a folder that is not there")
            << "%1/nowhere/Maths.tst"
            << "The test \"Maths\" could not be loaded from \"%1/nowhere/Maths.tst\": there is no "
               "such folder. Nothing was changed.";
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
        f.app->openFromOutside(file.arg(f.dir.path()));
        QCOMPARE(f.prompts.messages, (QList<ScriptedPrompts::Shown>{
                                         {text.arg(f.dir.path()), QStringLiteral("Error")}}));
        QCOMPARE(f.prompts.owners, QList<QWidget*>{&f.mainWindow()});
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QVERIFY(f.store().TestName.empty());
        QCOMPARE(f.store().QuestCount, 0);
        QVERIFY(f.store().Quests[0].QType.empty());
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 0"));
        QVERIFY(f.mainWindow().isVisible());
    }
};

QTEST_MAIN(TestOpenFromOutside)
#include "tst_openfromoutside.moc"
