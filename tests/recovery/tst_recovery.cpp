// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"
#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "model/testfile.h"
#include "recovery/recoverycopy.h"
#include "recovery/recoverykeeper.h"
#include "tests/support/appfixture.h"
#include "tests/support/controls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sstream>

namespace {
// Runs the store through writeTestTo in memory, in the same Whole mode for both sides of a
// comparison, so tests can compare byte for byte what two programs hold, or a store with the test
// part of a copy.
QByteArray saved(const Store& store) {
    std::ostringstream out;
    writeTestTo(store, out, WriteMode::Whole);
    return QByteArray::fromStdString(out.str());
}

// A file that is missing or cannot be opened gives an empty array, just as an empty file does.
// Callers therefore look for text they expect, or decode the bytes, and a lost file fails there.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Types a question into the editor and stores it with Next.
void writeQuestion(AppFixture& a, const QString& text) {
    // Triggered on each call, so a test may call this several times in a row, whether or not the
    // editor is already open.
    controls::action(a.mainWindow(), "editTestAction")->trigger();
    QuestionEditor& e = a.app->editor();
    QTest::keyClicks(controls::rowBox(e, 0), text);
    // The answer is 4 whatever the question, so tests tell questions apart by their text alone.
    QTest::keyClicks(controls::rowBox(e, 1), QStringLiteral("4"));
    QTest::mouseClick(controls::button(e, "nextButton"), Qt::LeftButton);
}

// Directories are listed with the files, sorted by name. A state folder that does not exist gives
// an empty list, not an error.
QStringList stateFiles(const QString& home) {
    return QDir(home + QStringLiteral("/quorrix"))
        .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The search goes through all descendants and gives null if no widget has the name; callers use
// the result unchecked. A hidden bar is still found, so tests ask isVisible().
QWidget* bar(const MainWindow& w) {
    return w.findChild<QWidget*>(QStringLiteral("messageBar"));
}
QString barText(const MainWindow& w) {
    return w.findChild<QLabel*>(QStringLiteral("messageBarText"))->text();
}
} // namespace

// Tests of the kept copy, mostly driven through AppFixture. Fixtures given the same state folder
// stand for programs of one user: a fixture that ends with its block before the next begins is an
// earlier start, and one still alive is a program running alongside. Tests call tick() themselves
// rather than wait for the keeper's timer, so they can check the disk right after it.
class TestRecovery : public QObject {
    Q_OBJECT
private slots:
    void stateFolderFollowsXdg_data() {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("folder");
        QTest::newRow("set") << QByteArray("/tmp/s") << QStringLiteral("/tmp/s/quorrix");
        QTest::newRow("unset") << QByteArray()
                               << QDir::homePath() + QStringLiteral("/.local/state/quorrix");
        // A relative value is passed over as if unset: "state" leads to the folder under home, not
        // to state/quorrix.
        QTest::newRow("relative") << QByteArray("state")
                                  << QDir::homePath() + QStringLiteral("/.local/state/quorrix");
    }
    void stateFolderFollowsXdg() {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, folder);
        const QByteArray before = qgetenv("XDG_STATE_HOME");
        // The "unset" row carries an empty array, which is turned here into a variable that is
        // really absent.
        if (xdg.isEmpty())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", xdg);
        const QString found = RecoveryKeeper::stateFolder();
        // Written back ahead of the compare, because a failing QCOMPARE returns from the function
        // at once and would leave this row's value to the tests that follow.
        qputenv("XDG_STATE_HOME", before);
        QCOMPARE(found, folder);
    }

    // A change is copied a moment later, with the heading and the folder,
    // the test part exactly what Save writes.
    void copyWrittenAfterChange() {
        AppFixture a;
        a.store().TestName = "Sums";
        writeQuestion(a, QStringLiteral("2 + 2?"));
        RecoveryKeeper& keeper = a.app->recovery();
        // Storing the question has only started the timer. The copy must not exist until the
        // timer's work is done, which the direct tick() below does without the wait.
        QVERIFY(keeper.timer().isActive());
        QCOMPARE(keeper.timer().interval(), RecoveryKeeper::QuietInterval);
        QVERIFY(!QFile::exists(keeper.copyPath()));
        keeper.tick();
        const auto copy = RecoveryCopy::decode(readAll(keeper.copyPath()));
        // Must come before the lines below, which dereference the decoded result.
        QVERIFY(copy);
        QCOMPARE(copy->test, saved(a.store()));
        QCOMPARE(copy->heading, std::string("Sums"));
        // The folder is kept as encoded file name bytes, so it is decoded before it is compared
        // with a path.
        QCOMPARE(QFile::decodeName(copy->folder), QDir(a.folder).absolutePath());
        QVERIFY(copy->test.contains("2 + 2?"));
    }

    // Nothing differs from what was loaded, saved or emptied: no copy, and
    // one written before goes.
    void noCopyForUnchangedTest_data() {
        // Either the name of an action to trigger, or "open" or "undo", which the test carries out
        // itself; empty means no change is made at all.
        QTest::addColumn<QString>("step");
        QTest::newRow("fresh start") << "";
        QTest::newRow("Save Test") << "saveTestAction";
        QTest::newRow("New Test") << "newTestAction";
        QTest::newRow("Open Test") << "open";
        QTest::newRow("change undone") << "undo";
    }
    void noCopyForUnchangedTest() {
        QFETCH(QString, step);
        AppFixture a;
        a.writeFile(QStringLiteral("Old.tst"),
                    QByteArray(" 1\r\n 0\r\n 0\r\nDC\r\nQ\r\nA\r\n||\r\n"));
        RecoveryKeeper& keeper = a.app->recovery();
        // A copy is first brought onto the disk, so that its absence at the end shows it was
        // removed. The "fresh start" row skips this and shows that none is made.
        if (!step.isEmpty()) {
            a.store().TestName = "Sums";
            writeQuestion(a, QStringLiteral("2 + 2?"));
            QTest::mouseClick(controls::button(a.app->editor(), "okButton"), Qt::LeftButton);
            keeper.tick();
            QVERIFY(QFile::exists(keeper.copyPath()));
        }
        if (step == QStringLiteral("open"))
            a.app->openFromOutside(QFile::encodeName(a.path(QStringLiteral("Old.tst"))));
        else if (step == QStringLiteral("undo")) {
            // The questions are emptied directly in the store, with no action triggered, so the
            // keeper has to find out in tick() that nothing differs any more. TestName stays
            // "Sums", and still no copy is expected.
            a.store().Quests.fill(QuestRec{});
            a.store().QuestCount = 0;
            a.store().EditPos = 0;
        } else if (!step.isEmpty())
            controls::action(a.mainWindow(), step.toLatin1().constData())->trigger();
        keeper.tick();
        QVERIFY(!QFile::exists(keeper.copyPath()));
        // Closing the window also writes a copy when there are changes, so the check is repeated
        // after it.
        a.mainWindow().close();
        QVERIFY(!QFile::exists(keeper.copyPath()));
    }

    // Exit writes the copy at once; the next start offers it, and Open it
    // restores the test as it was while no working folder changes.
    void offeredAtNextStartAndOpened() {
        // Declared outside the block so that the folder outlives the first program and the second
        // finds the copy in it.
        QTemporaryDir state;
        QByteArray bytes;
        {
            AppFixture first(AppFixture::Shown, QString(), state.path());
            first.store().TestName = "Sums";
            writeQuestion(first, QStringLiteral("2 + 2?"));
            writeQuestion(first, QStringLiteral("3 + 3?"));
            controls::action(first.mainWindow(), "exitAction")->trigger();
            // Taken after Exit, so it is the store as the first program left it.
            bytes = saved(first.store());
            QVERIFY(QFile::exists(first.app->recovery().copyPath()));
        }
        AppFixture second(AppFixture::Shown, QString(), state.path());
        MainWindow& w = second.mainWindow();
        QVERIFY(bar(w)->isVisible());
        QVERIFY2(barText(w).contains(QStringLiteral("\"Sums\"")), qPrintable(barText(w)));
        // The bar is painted over what lies under it, the empty window's
        // hint among it, not beside it.
        const QImage shot = w.grab().toImage();
        // QRect::bottom() is top + height - 1: a bar 30 high at the top has bottom 29, and row 26
        // is sampled, near the lower edge and halfway across.
        const QRect area = bar(w)->geometry();
        QCOMPARE(QColor(shot.pixel(area.center().x(), area.bottom() - 3)),
                 QColor(0xdb, 0xea, 0xf7));
        // The offer alone loads nothing; the store stays empty until the button is clicked.
        QVERIFY(second.store().QuestCount == 0);
        QTest::mouseClick(controls::button(w, "openUnsavedButton"), Qt::LeftButton);
        QCOMPARE(saved(second.store()), bytes);
        QCOMPARE(w.windowTitle(), QStringLiteral("Quorrix - Sums"));
        // Two questions were typed, yet the panel counts three: the count goes one beyond those
        // stored with Next.
        QCOMPARE(controls::panelText(w, PanelStatusBar::Questions), QStringLiteral("Questions: 3"));
        QVERIFY(!bar(w)->isVisible());
        // Opening restores the test into the store and writes no test file to the working folder.
        QVERIFY(QDir(second.folder).entryList(QDir::Files).isEmpty());
        // The test is this program's copy now, and the old one is gone.
        const QStringList files = stateFiles(state.path());
        const QString own = QFileInfo(second.app->recovery().copyPath()).fileName();
        // Compared as a whole list, so both a leftover old copy and a missing new one fail.
        QCOMPARE(files.filter(QStringLiteral(".copy")), QStringList{own});
        // No tick() comes before this: the new copy must be on disk as soon as the old one has
        // been opened.
        QCOMPARE(RecoveryCopy::decode(readAll(second.app->recovery().copyPath()))->test, bytes);
    }

    void discardRemovesCopy() {
        QTemporaryDir state;
        {
            AppFixture first(AppFixture::Shown, QString(), state.path());
            // No TestName is set here, which is why the bar below speaks of "UnNamed".
            writeQuestion(first, QStringLiteral("2 + 2?"));
            first.mainWindow().close();
        }
        AppFixture second(AppFixture::Shown, QString(), state.path());
        QVERIFY(barText(second.mainWindow()).contains(QStringLiteral("\"UnNamed\"")));
        QTest::mouseClick(controls::button(second.mainWindow(), "discardUnsavedButton"),
                          Qt::LeftButton);
        QVERIFY(!bar(second.mainWindow())->isVisible());
        QVERIFY(stateFiles(state.path()).filter(QStringLiteral(".copy")).isEmpty());
        QCOMPARE(second.store().QuestCount, std::int16_t(0));
        // The second program is still running but has changed nothing, so it has left no copy for
        // a third start to find.
        AppFixture third(AppFixture::Shown, QString(), state.path());
        QVERIFY(!bar(third.mainWindow())->isVisible());
    }

    // A copy that cannot be read is told and set aside, and nothing of it
    // is loaded.
    void damagedCopySetAside_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: a folder in its place
        QTest::newRow("not a copy") << QByteArray("rubbish\n");
        QTest::newRow("cut in the header") << QByteArray("Quorrix unsaved test 1\nheading A\n");
        // The header is complete, so the failure has to come from the test part, which breaks off
        // after Q, where Old.tst above goes on with A and the closing bars.
        QTest::newRow("damaged test") << QByteArray(
            "Quorrix unsaved test 1\nheading A\nfolder /tmp\ntime 2024-01-02T03:04:05Z\n\n"
            " 2\r\n 0\r\n 1\r\nDC\r\nQ\r\n");
        QTest::newRow("unreadable") << QByteArray();
    }
    void damagedCopySetAside() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir state;
        // The file has to be in place before the fixture is built, since copies are looked for at
        // the start.
        QDir().mkpath(state.path() + QStringLiteral("/quorrix"));
        const QString path = state.path() + QStringLiteral("/quorrix/unsaved-old.copy");
        if (bytes.isEmpty())
            QDir().mkpath(path);
        else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        AppFixture a(AppFixture::Shown, QString(), state.path());
        MainWindow& w = a.mainWindow();
        QVERIFY(bar(w)->isVisible());
        QVERIFY(barText(w).contains(QStringLiteral("could not be read")));
        QVERIFY(barText(w).contains(QStringLiteral("unsaved-old.damaged")));
        // There is nothing to open, so the bar carries the message without the button.
        QVERIFY(!controls::button(w, "openUnsavedButton")->isVisible());
        // The copy changes its name from .copy to .damaged, and so does the folder of the
        // "unreadable" row. Under the new name it is kept for the user.
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(QFileInfo::exists(state.path() + QStringLiteral("/quorrix/unsaved-old.damaged")));
        QCOMPARE(a.store().QuestCount, std::int16_t(0));
        QTest::mouseClick(controls::button(w, "closeMessageButton"), Qt::LeftButton);
        QVERIFY(!bar(w)->isVisible());
    }

    // A copy whose program still runs is not offered.
    void runningProgramsKeepApart() {
        QTemporaryDir state;
        AppFixture first(AppFixture::Shown, QString(), state.path());
        writeQuestion(first, QStringLiteral("2 + 2?"));
        // Puts the first program's copy on disk before the second starts; without it the second
        // would have nothing to pass over.
        first.app->recovery().tick();
        AppFixture second(AppFixture::Shown, QString(), state.path());
        QVERIFY(!bar(second.mainWindow())->isVisible());
        writeQuestion(second, QStringLiteral("5 + 5?"));
        second.app->recovery().tick();
        // Both programs live in this one process, so a process number alone could not keep their
        // copies apart.
        QVERIFY(first.app->recovery().copyPath() != second.app->recovery().copyPath());
        QVERIFY(readAll(first.app->recovery().copyPath()).contains("2 + 2?"));
        QVERIFY(readAll(second.app->recovery().copyPath()).contains("5 + 5?"));
    }

    // A copy that cannot be written is told once, on the bar, and tried
    // again at the next change.
    void copyNotWrittenIsTold() {
        AppFixture a;
        RecoveryKeeper& keeper = a.app->recovery();
        const QString folder = QFileInfo(keeper.copyPath()).absolutePath();
        QVERIFY(QDir(folder).removeRecursively());
        // A plain file now takes the folder's name, so the folder cannot be made again and writing
        // the copy fails, even for a user whom permissions would not stop.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        writeQuestion(a, QStringLiteral("2 + 2?"));
        keeper.tick();
        MainWindow& w = a.mainWindow();
        QVERIFY(bar(w)->isVisible());
        QVERIFY2(barText(w).startsWith(QStringLiteral("A copy of the test could not be kept")),
                 qPrintable(barText(w)));
        QVERIFY(barText(w).endsWith(QStringLiteral("Save the test to keep it.")));
        QVERIFY(!QFile::exists(keeper.copyPath()));

        // Told once: a later failure leaves the bar as the user closed it.
        controls::button(w, "closeMessageButton")->click();
        // A further change is needed for a second try at writing, which fails in the same way but
        // must not bring the bar back.
        writeQuestion(a, QStringLiteral("3 + 3?"));
        keeper.tick();
        QVERIFY(!bar(w)->isVisible());

        // Once the folder can be written again, the copy follows.
        QVERIFY(QFile::remove(folder));
        writeQuestion(a, QStringLiteral("4 + 4?"));
        keeper.tick();
        // The test removed the blocking file but made no folder, so the keeper has to create it
        // again itself.
        QVERIFY(readAll(keeper.copyPath()).contains("4 + 4?"));
    }

    // The editor's shown question goes into the copy.
    void copyHoldsShownQuestion() {
        AppFixture a;
        writeQuestion(a, QStringLiteral("2 + 2?"));
        // Next has already started the timer. Stopped here, it can be active below only because of
        // the typing.
        a.app->recovery().timer().stop();
        QTest::keyClicks(controls::rowBox(a.app->editor(), 0), QStringLiteral("typed last"));
        // Typing alone is a change the copy follows.
        QVERIFY(a.app->recovery().timer().isActive());
        a.app->recovery().tick();
        // These words were never stored with Next; tick() has to fetch them from the editor, and
        // leave it open.
        QVERIFY(readAll(a.app->recovery().copyPath()).contains("typed last"));
        QVERIFY(a.app->editor().isVisible());
    }

    // SIGTERM and SIGHUP end the program as Exit does, the copy written.
    void terminationWritesCopy_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void terminationWritesCopy() {
        QFETCH(int, signal);
        AppFixture a;
        writeQuestion(a, QStringLiteral("2 + 2?"));
        QVERIFY(!QFile::exists(a.app->recovery().copyPath()));
        // By default either signal would end this test program, so getting past this line already
        // depends on the application's own handling.
        std::raise(signal);
        // The copy need not be there when raise() returns. QTRY_VERIFY keeps the event loop
        // running while it waits, so work put off to the loop can be done.
        QTRY_VERIFY(QFile::exists(a.app->recovery().copyPath()));
        QTRY_VERIFY(!a.mainWindow().isVisible());
        QVERIFY(readAll(a.app->recovery().copyPath()).contains("2 + 2?"));
    }
};

// Makes one QApplication and runs the tests in one process, so environment variables and signal
// handlers set in one test are still there in the next.
QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
