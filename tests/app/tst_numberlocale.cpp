// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"
#include "dialogs/loadtestdialog.h"
#include "dialogs/saveasdialog.h"
#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "mainwin/panelstatusbar.h"
#include "tests/support/appfixture.h"
#include "tests/support/controls.h"
#include "tests/support/scriptedprompts.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <cstring>

// The numbers the program shows, writes and reads, on a desktop whose
// language writes a comma as its decimal point. The program must read and
// write "." whatever the language: this test runs under a German locale.
class TestNumberLocale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // QApplication has put the C library into the locale of the
        // environment, as it does for the program.
        QVERIFY2(std::strcmp(std::localeconv()->decimal_point, ",") == 0,
                 "the test needs a locale with a decimal comma (de_DE.UTF-8): "
                 "scripts/install-deps.sh generates it");
    }

    // The status bar during a run of eight direct questions answered by the
    // keyboard ("x" is wrong): the running percentages keep their point.
    void runPanels_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("done");
        QTest::newRow("1 of 8") << QStringList{"a"} << "Correct 1 (100%)"
                                << "Done 1 (12.5%)";
        QTest::newRow("2 right of 3") << QStringList{"a", "x", "a"} << "Correct 2 (66.6%)"
                                      << "Done 3 (37.5%)";
        QTest::newRow("3 right of 5") << QStringList{"a", "x", "a", "a", "x"} << "Correct 3 (60%)"
                                      << "Done 5 (62.5%)";
    }
    void runPanels() {
        QFETCH(QStringList, answers);
        QFETCH(QString, correct);
        QFETCH(QString, done);
        AppFixture a;
        eightQuestions(a.app->store());
        MainWindow& window = a.app->mainWindow();
        controls::action(window, "runTestAction")->trigger();
        for (int i = 0; i < answers.size(); ++i)
            answerWith(window, answers[i], i + 1 < answers.size());
        QCOMPARE(controls::panelText(window, PanelStatusBar::Right), correct);
        QCOMPARE(controls::panelText(window, PanelStatusBar::Done), done);
    }

    // The score message rounds 2 of 3 to 67, read back from "66.6".
    void scoreMessage() {
        AppFixture a;
        eightQuestions(a.app->store());
        a.app->store().Quests[3].QType.clear();
        MainWindow& window = a.app->mainWindow();
        controls::action(window, "runTestAction")->trigger();
        QMetaObject::invokeMethod(controls::timer(window, "clockTimer"), "timeout");
        QCOMPARE(controls::panelText(window, PanelStatusBar::Clock), QStringLiteral("0:0:1"));
        answerWith(window, QStringLiteral("a"));
        answerWith(window, QStringLiteral("x"));
        answerWith(window, QStringLiteral("a"));
        QCOMPARE(a.prompts.lastText(), QStringLiteral("You got 2 out of 3(67%) in 0:0:1"));
        QCOMPARE(QFile(QDir(a.dir.path()).filePath(QStringLiteral("rots"))).size(), 4);
    }

    // A test saved and opened again: its number lines are written and read
    // as plain integers.
    void testFileRoundTrip() {
        AppFixture a;
        eightQuestions(a.app->store());
        controls::action(a.app->mainWindow(), "saveAsAction")->trigger();
        controls::headingBox(a.app->saveAsDialog())->setText(QStringLiteral("Sums"));
        QTest::mouseClick(a.app->saveAsDialog().okButton(), Qt::LeftButton);
        QFile file(QDir(a.dir.path()).filePath(QStringLiteral("Sums.tst")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith(" 8\r\n 0\r\n 7\r\nDC\r\n"));

        a.app->store().QuestCount = 0;
        controls::action(a.app->mainWindow(), "openTestAction")->trigger();
        LoadTestDialog& load = a.app->loadTestDialog();
        controls::testList(load)->setCurrentRow(0);
        QTest::mouseClick(controls::button(load, "okButton"), Qt::LeftButton);
        QVERIFY(a.prompts.messages.isEmpty());
        QCOMPARE(a.app->store().QuestCount, std::int16_t(8));
        QCOMPARE(controls::panelText(a.app->mainWindow(), PanelStatusBar::Marks),
                 QStringLiteral("Marks: 8"));
    }

    // Goto reads "1.5" as one and a half, which rounds to 2.
    void gotoReply() {
        AppFixture a;
        eightQuestions(a.app->store());
        controls::action(a.app->mainWindow(), "editTestAction")->trigger();
        a.prompts.replies = {QStringLiteral("1.5")};
        QTest::mouseClick(controls::button(a.app->editor(), "gotoButton"), Qt::LeftButton);
        QCOMPARE(a.app->editor().windowTitle(), QStringLiteral("Question 2"));
    }

private:
    static void eightQuestions(Store& store) {
        for (int i = 0; i < 8; ++i) {
            store.Quests[i].QType = "DC";
            store.Quests[i].QText = "Question " + std::to_string(i + 1);
            store.Quests[i].Answers[0] = "a";
        }
        store.QuestCount = 8;
    }

    // Types the answer and presses Enter; the pause after the mark is ended
    // by its tick unless the mark is to be looked at.
    static void answerWith(MainWindow& window, const QString& answer, bool advance = true) {
        QTest::keyClicks(controls::answerBox(window), answer);
        QTest::keyClick(controls::answerBox(window), Qt::Key_Return);
        if (advance)
            QMetaObject::invokeMethod(controls::timer(window, "advanceTimer"), "timeout");
    }
};

QTEST_MAIN(TestNumberLocale)
#include "tst_numberlocale.moc"
