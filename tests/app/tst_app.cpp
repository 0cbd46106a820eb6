#include "app/quorrixapp.h"
#include "dialogs/form4.h"
#include "dialogs/form5.h"
#include "mainwin/form1.h"
#include "mainwin/panelstatusbar.h"
#include "tests/support/scriptedprompts.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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

    // Load Test and Help are made when the menu first opens them, once: the
    // window the menu shows is the one the program keeps.
    void menuOpensLoadTestAndHelp() {
        QTemporaryDir dir;
        QFile test(QDir(dir.path()).filePath(QStringLiteral("Planets.tst")));
        QVERIFY(test.open(QIODevice::WriteOnly));
        test.close();
        ScriptedPrompts prompts;
        QuorrixApp app(prompts, QDir(dir.path()));
        app.show();
        auto shown = [](const QString& name) {
            QWidget* found = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() == name && w->isVisible())
                    found = w;
            }
            return found;
        };
        QVERIFY(!shown(QStringLiteral("Form4")));
        QVERIFY(!shown(QStringLiteral("Form5")));

        for (int i = 0; i < 2; ++i) {
            app.form1().opentest->trigger();
            app.form1().testhelp->trigger();
        }
        QCOMPARE(shown(QStringLiteral("Form4")), &app.form4());
        QCOMPARE(app.form4().List1->count(), 1);
        QCOMPARE(app.form4().List1->item(0)->text(), QStringLiteral("Planets"));
        QCOMPARE(shown(QStringLiteral("Form5")), &app.form5());
        QVERIFY(prompts.messages.isEmpty());
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
