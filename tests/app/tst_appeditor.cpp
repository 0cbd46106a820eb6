#include "app/quorrixapp.h"
#include "editor/form2.h"
#include "mainwin/form1.h"
#include "mainwin/panelstatusbar.h"
#include "tests/support/scriptedprompts.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The editor as the whole program wires it: Edit Test, New Test.
class TestAppEditor : public QObject {
    Q_OBJECT
private slots:
    void editTestAndNewTest() {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        QuorrixApp app(prompts, QDir(dir.path()));
        app.show();
        Form2& e = app.form2();
        QVERIFY(!e.isVisible());
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 1"));
        QCOMPARE(e.Combo1->currentText(), QStringLiteral("Direct Question"));

        app.form1().testedit->trigger();
        QVERIFY(e.isVisible());
        QTest::keyClicks(e.Text1[0], QStringLiteral("2 + 2?"));
        QTest::keyClicks(e.Text1[1], QStringLiteral("4"));
        QTest::mouseClick(e.Command2, Qt::LeftButton);
        QCOMPARE(app.form1().statusBar1()->panelText(4), QStringLiteral("Questions: 2"));
        QCOMPARE(app.form1().statusBar1()->panelText(5), QStringLiteral("Marks: 2"));
        QTest::keyClicks(e.Text1[0], QStringLiteral("3 + 3?"));
        QTest::mouseClick(e.Command3, Qt::LeftButton);
        QVERIFY(!e.isVisible());
        QCOMPARE(app.store().Quests[1].QText, std::string("3 + 3?"));

        app.form1().testedit->trigger();
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 2"));
        QCOMPARE(e.Text1[0]->text(), QStringLiteral("3 + 3?"));

        app.store().TestName = "Sums";
        app.form1().newtest->trigger();
        QCOMPARE(app.store().QuestCount, std::int16_t(0));
        QVERIFY(app.store().Quests[0].QType.empty());
        QVERIFY(app.store().TestName.empty());
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 1"));
        QVERIFY(e.Text1[0]->text().isEmpty());
        QCOMPARE(app.form1().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QCOMPARE(app.form1().statusBar1()->panelText(4), QStringLiteral("Questions: 0"));
        QCOMPARE(app.form1().statusBar1()->panelText(5), QStringLiteral("Marks: 0"));
        QVERIFY(prompts.messages.isEmpty());
    }
};

QTEST_MAIN(TestAppEditor)
#include "tst_appeditor.moc"
