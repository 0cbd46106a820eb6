#include "app/quorrixapp.h"
#include "mainwin/form1.h"
#include "mainwin/panelstatusbar.h"
#include "tests/support/scriptedprompts.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void startsMaximisedAndUnnamed() {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        QuorrixApp app(prompts, QDir(dir.path()));
        app.show();
        QVERIFY(app.form1().isVisible());
        QVERIFY(app.form1().windowState() & Qt::WindowMaximized);
        QCOMPARE(app.form1().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QCOMPARE(app.form1().statusBar1()->panelText(4), QStringLiteral("Questions: 0"));
        QCOMPARE(app.form1().statusBar1()->panelText(5), QStringLiteral("Marks: 0"));
        QVERIFY(prompts.messages.isEmpty());
    }

    // Run Test, the clock, Enter in the answer box and the advance reach the
    // runner through the program's own wiring; the timers' ticks are sent
    // by hand rather than waited for.
    void runThroughTheProgram() {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        QuorrixApp app(prompts, QDir(dir.path()));
        app.show();
        Form1& form = app.form1();
        for (int i = 0; i < 2; ++i) {
            app.store().Quests[i].QType = "DC";
            app.store().Quests[i].QText = "Question " + std::to_string(i + 1);
            app.store().Quests[i].Answers[0] = "yes";
        }
        app.store().QuestCount = 2;

        form.runtest->trigger();
        QCOMPARE(form.runtest->text(), QStringLiteral("&Stop Test"));
        QVERIFY(form.Timer2->isActive());
        QMetaObject::invokeMethod(form.Timer2, "timeout");
        QCOMPARE(form.statusBar1()->panelText(1), QStringLiteral("0:0:1"));

        QTest::keyClicks(form.Text1, QStringLiteral("no"));
        QTest::keyClick(form.Text1, Qt::Key_Return);
        QVERIFY(form.Timer1->isActive());
        QCOMPARE(form.Label2->text(), QStringLiteral("yes"));
        QMetaObject::invokeMethod(form.Timer1, "timeout");
        QCOMPARE(form.Label1->text(), QStringLiteral("Question 2"));

        QTest::keyClicks(form.Text1, QStringLiteral("Yes"));
        QTest::keyClick(form.Text1, Qt::Key_Return);
        QMetaObject::invokeMethod(form.Timer1, "timeout");
        QCOMPARE(prompts.messages,
                 (QList<ScriptedPrompts::Shown>{{"You got 1 out of 2(50%) in 0:0:1", "Marks"}}));
        QCOMPARE(form.runtest->text(), QStringLiteral("&Run Test"));
        QFile rots(QDir(dir.path()).filePath(QStringLiteral("rots")));
        QVERIFY(rots.open(QIODevice::ReadOnly));
        QCOMPARE(rots.readAll(), QByteArray(" 0\r\n"));
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
