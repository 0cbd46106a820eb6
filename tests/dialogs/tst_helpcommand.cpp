#include "app/quorrixapp.h"
#include "dialogs/form5.h"
#include "mainwin/form1.h"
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
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    QuorrixApp app{prompts, QDir(dir.path())};
    Form5& help = app.form5();
    App() { app.show(); }
    void chooseHelp() { app.form1().testhelp->trigger(); }
    QScrollBar* bar() const { return help.Text1->verticalScrollBar(); }
    // Reads on in the guide, as a user does with the keyboard.
    void readOn() {
        help.Text1->setFocus();
        QTest::keyClick(help.Text1, Qt::Key_PageDown);
        QTest::keyClick(help.Text1, Qt::Key_Down, Qt::ShiftModifier);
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
        QVERIFY(a.app.form1().isVisible());
        QVERIFY(a.app.form1().isEnabled());
        QVERIFY(a.help.Text1->toPlainText().startsWith(QStringLiteral("QUORRIX USER GUIDE\n")));
        QCOMPARE(a.bar()->value(), 0);
        QCOMPARE(a.help.Text1->textCursor().position(), 0);
        QVERIFY(a.prompts.messages.isEmpty());
    }

    void helpChosenAgainComesToTheFrontUnchanged() {
        App a;
        a.chooseHelp();
        a.readOn();
        const int scrolled = a.bar()->value();
        const QTextCursor cursor = a.help.Text1->textCursor();
        QVERIFY(scrolled > 0);
        QVERIFY(cursor.hasSelection());

        a.app.form1().activateWindow();
        QTRY_VERIFY(a.app.form1().isActiveWindow());
        a.chooseHelp();
        QTRY_VERIFY(a.help.isActiveWindow());
        QCOMPARE(a.bar()->value(), scrolled);
        QCOMPARE(a.help.Text1->textCursor(), cursor);
    }

    void closedHelpShowsFromTheTopAgain() {
        App a;
        a.chooseHelp();
        a.readOn();
        QVERIFY(a.bar()->value() > 0);

        QVERIFY(a.help.close());
        QVERIFY(!a.help.isVisible());
        QVERIFY(a.app.form1().isVisible());

        a.chooseHelp();
        QVERIFY(a.help.isVisible());
        QCOMPARE(a.bar()->value(), 0);
        QCOMPARE(a.help.Text1->textCursor().position(), 0);
        QVERIFY(!a.help.Text1->textCursor().hasSelection());
    }

    void helpClosesWithTheProgram_data() {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("main window's close box") << false;
        QTest::newRow("Exit") << true;
    }

    void helpClosesWithTheProgram() {
        QFETCH(bool, byExit);
        App a;
        a.chooseHelp();
        QVERIFY(a.help.isVisible());
        if (byExit)
            a.app.form1().exitprog->trigger();
        else
            QVERIFY(a.app.form1().close());
        QVERIFY(!a.app.form1().isVisible());
        QVERIFY(!a.help.isVisible());
    }
};

QTEST_MAIN(TestHelpCommand)
#include "tst_helpcommand.moc"
