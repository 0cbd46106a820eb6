// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"
#include "dialogs/helpwindow.h"
#include "mainwin/mainwindow.h"
#include "tests/support/controls.h"
#include "tests/support/scriptedprompts.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The whole program with its main window up, and the help window it owns.
struct App {
    // The order of these members matters: app is built from prompts and the directory's path, so
    // both come before it, and as members are destroyed in reverse, app is gone before the
    // directory is removed.
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    QuorrixApp app{prompts, QDir(dir.path())};
    // Refers to the window inside app, so it has to be declared after it; taking the reference
    // does not show the window.
    HelpWindow& help = app.helpWindow();
    App() { app.show(); }
    void chooseHelp() { controls::action(app.mainWindow(), "helpAction")->trigger(); }
    QScrollBar* bar() const { return controls::guide(help)->verticalScrollBar(); }
    // Reads on in the guide, as a user does with the keyboard.
    void readOn() {
        // Page Down moves the scroll bar and Shift+Down selects text, so that a test can tell a
        // kept place from a reset one by both.
        controls::guide(help)->setFocus();
        QTest::keyClick(controls::guide(help), Qt::Key_PageDown);
        QTest::keyClick(controls::guide(help), Qt::Key_Down, Qt::ShiftModifier);
    }
};
} // namespace

class TestHelpCommand : public QObject {
    Q_OBJECT
private slots:
    void helpShowsTheGuideModeless() {
        App a;
        QVERIFY(!a.help.isVisible());
        a.chooseHelp();
        QVERIFY(a.help.isVisible());
        QCOMPARE(a.help.windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(a.app.mainWindow().isVisible());
        QVERIFY(a.app.mainWindow().isEnabled());
        QVERIFY(controls::guide(a.help)->toPlainText().startsWith(
            QStringLiteral("QUORRIX USER GUIDE\n")));
        QCOMPARE(a.bar()->value(), 0);
        QCOMPARE(controls::guide(a.help)->textCursor().position(), 0);
        // Help came up without a message being put to the user.
        QVERIFY(a.prompts.messages.isEmpty());
    }

    void helpChosenAgainComesToTheFrontUnchanged() {
        App a;
        a.chooseHelp();
        a.readOn();
        const int scrolled = a.bar()->value();
        const QTextCursor cursor = controls::guide(a.help)->textCursor();
        // Without a scrolled guide and a selection, the comparisons below would hold even for a
        // window that had been reset.
        QVERIFY(scrolled > 0);
        QVERIFY(cursor.hasSelection());

        // The main window has to be in front first, or the later wait for the help window would
        // pass without the command doing anything. Activation arrives through the event loop,
        // hence the waiting checks.
        a.app.mainWindow().activateWindow();
        QTRY_VERIFY(a.app.mainWindow().isActiveWindow());
        a.chooseHelp();
        QTRY_VERIFY(a.help.isActiveWindow());
        QCOMPARE(a.bar()->value(), scrolled);
        QCOMPARE(controls::guide(a.help)->textCursor(), cursor);
    }

    void closedHelpShowsFromTheTopAgain() {
        App a;
        a.chooseHelp();
        a.readOn();
        QVERIFY(a.bar()->value() > 0);

        // Closing hides the window but does not destroy it: the same object is shown again below.
        QVERIFY(a.help.close());
        QVERIFY(!a.help.isVisible());
        QVERIFY(a.app.mainWindow().isVisible());

        a.chooseHelp();
        QVERIFY(a.help.isVisible());
        QCOMPARE(a.bar()->value(), 0);
        QCOMPARE(controls::guide(a.help)->textCursor().position(), 0);
        QVERIFY(!controls::guide(a.help)->textCursor().hasSelection());
    }

    void helpClosesWithTheProgram_data() {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("main window's close box") << false;
        QTest::newRow("Exit") << true;
    }

    // Both ways out of the program have to take the help window along, although it is a top-level
    // window of its own.
    void helpClosesWithTheProgram() {
        QFETCH(bool, byExit);
        App a;
        a.chooseHelp();
        QVERIFY(a.help.isVisible());
        if (byExit)
            controls::action(a.app.mainWindow(), "exitAction")->trigger();
        else
            QVERIFY(a.app.mainWindow().close());
        QVERIFY(!a.app.mainWindow().isVisible());
        QVERIFY(!a.help.isVisible());
    }
};

QTEST_MAIN(TestHelpCommand)
#include "tst_helpcommand.moc"
