#include "app/quorrixapp.h"
#include "dialogs/form3.h"
#include "dialogs/form4.h"
#include "dialogs/form5.h"
#include "editor/form2.h"
#include "mainwin/form1.h"
#include "mainwin/panelstatusbar.h"
#include "tests/support/scriptedprompts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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

    // Each box is owned by the window that asked for it, which gets the
    // focus back when the box closes.
    void boxesOwnedByTheWindowThatAsked_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("owner");
        QTest::newRow("Run Test of an empty test") << "run"
                                                   << "Form1";
        QTest::newRow("Goto in the editor") << "goto"
                                            << "Form2";
        QTest::newRow("a missing picture in the editor") << "picture"
                                                         << "Form2";
        QTest::newRow("a test that cannot be loaded") << "load"
                                                      << "Form4";
        QTest::newRow("a heading refused in Save As") << "heading"
                                                      << "Form3";
        QTest::newRow("Save Test refused") << "save"
                                           << "Form1";
    }
    void boxesOwnedByTheWindowThatAsked() {
        QFETCH(QString, command);
        QFETCH(QString, owner);
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        QuorrixApp app(prompts, QDir(dir.path()));
        app.show();
        Form1& form = app.form1();
        if (command == QStringLiteral("run")) {
            form.runtest->trigger();
        } else if (command == QStringLiteral("goto")) {
            form.testedit->trigger();
            QTest::mouseClick(app.form2().Command5, Qt::LeftButton);
        } else if (command == QStringLiteral("picture")) {
            form.testedit->trigger();
            app.form2().Combo1->setCurrentIndex(Form2::Labelling);
            QTest::mouseClick(app.form2().Command2, Qt::LeftButton);
        } else if (command == QStringLiteral("load")) {
            QFile bad(QDir(dir.path()).filePath(QStringLiteral("Bad.tst")));
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("not a test\r\n");
            bad.close();
            form.opentest->trigger();
            app.form4().List1->setCurrentRow(0);
            QTest::mouseClick(app.form4().Command1, Qt::LeftButton);
        } else if (command == QStringLiteral("heading")) {
            form.saveas->trigger();
            app.form3().Text1->setText(QStringLiteral("a/b"));
            QTest::mouseClick(app.form3().Command1, Qt::LeftButton);
        } else {
            app.store().TestName = "a/b";
            form.savetest->trigger();
        }
        QList<QWidget*> owners = prompts.owners + prompts.inputOwners;
        QCOMPARE(owners.size(), 1);
        QVERIFY(owners.first());
        QCOMPARE(owners.first()->objectName(), owner);
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
