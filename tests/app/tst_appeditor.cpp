#include "app/quorrixapp.h"
#include "dialogs/form4.h"
#include "editor/form2.h"
#include "mainwin/clicklabel.h"
#include "mainwin/drawingarea.h"
#include "mainwin/form1.h"
#include "mainwin/panelstatusbar.h"
#include "tests/support/scriptedprompts.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The editor as the whole program wires it: Edit Test, New Test, label
// placement and its place first in the Click of OK.
namespace {
// A plain bitmap in the test's folder; its path, or nothing when it could not
// be written.
QString writePicture(const QTemporaryDir& dir, const QString& name, QSize size) {
    const QString path = dir.filePath(name);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image.save(path) ? path : QString();
}
} // namespace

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

    // A run started beside the open editor hides it, so that it cannot show
    // the answers; after the run Edit Test shows it again as it was left.
    void runHidesTheEditor() {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        QuorrixApp app(prompts, QDir(dir.path()));
        app.show();
        Form2& e = app.form2();
        app.form1().testedit->trigger();
        QTest::keyClicks(e.Text1[0], QStringLiteral("What is 7 + 8?"));
        QTest::keyClicks(e.Text1[1], QStringLiteral("15"));
        QTest::mouseClick(e.Command2, Qt::LeftButton);
        e.Combo1->setCurrentIndex(Form2::MultipleChoice);
        QTest::keyClicks(e.Text1[0], QStringLiteral("Half of 8?"));
        QTest::keyClicks(e.Text1[1], QStringLiteral("4"));
        QVERIFY(e.isVisible());

        app.form1().runtest->trigger();
        QVERIFY(app.store().Running);
        QVERIFY(!e.isVisible());
        QVERIFY(!app.form1().testedit->isEnabled());
        app.form1().testedit->trigger();
        QVERIFY(!e.isVisible());

        app.form1().runtest->trigger();
        QVERIFY(!app.store().Running);
        QVERIFY(app.form1().testedit->isEnabled());
        QVERIFY(!e.isVisible());
        app.form1().testedit->trigger();
        QVERIFY(e.isVisible());
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 2"));
        QCOMPARE(e.Combo1->currentIndex(), int(Form2::MultipleChoice));
        QCOMPARE(e.Text1[0]->text(), QStringLiteral("Half of 8?"));
        QCOMPARE(e.Text1[1]->text(), QStringLiteral("4"));
    }

    void labellingQuestionWithTheMouse() {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        QuorrixApp app(prompts, QDir(dir.path()));
        // What is connected to the Click of OK after the editor's block runs
        // after the confirmation, as marking will.
        bool confirmedFirst = false;
        QObject::connect(&app.form1(), &Form1::okClicked, &app.form1(),
                         [&] { confirmedFirst = !app.store().AwaitAnchor; });
        app.show();
        const QString picture = writePicture(dir, QStringLiteral("face.bmp"), QSize(200, 150));
        QVERIFY(!picture.isEmpty());

        Form2& e = app.form2();
        app.form1().testedit->trigger();
        QTest::keyClick(e.Combo1, Qt::Key_End);
        QCOMPARE(e.Combo1->currentText(), QStringLiteral("Labelling"));
        QTest::keyClicks(e.Text1[0], picture);
        QTest::keyClick(e.Text1[0], Qt::Key_Return);
        QVERIFY(!e.isVisible());
        QVERIFY(app.form1().drawingArea()->hasBackgroundPicture());

        QWidget* area = app.form1().drawingArea();
        // Moves are driven on the placer's own tests; here two clicks: anchor, fix.
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(app.form1().Text2[0]->pos(), QPoint(40, 50)); // 143 twips below the pointer
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(70, 45));
        QTest::keyClicks(app.form1().Text2[0], QStringLiteral("eye"));
        QTest::mouseClick(app.form1().OK, Qt::LeftButton);

        QVERIFY(confirmedFirst);
        QVERIFY(e.isVisible());
        const QuestRec& q = app.store().Quests[0];
        QCOMPARE(q.QType, std::string("L"));
        QCOMPARE(q.Labels[0].LabelText, std::string("eye"));
        QCOMPARE(q.Labels[0].X1, std::int16_t(600));
        QCOMPARE(q.Labels[0].X2, std::int16_t(1550));
        QCOMPARE(app.form1().statusBar1()->panelText(4), QStringLiteral("Questions: 1"));
        QCOMPARE(app.form1().statusBar1()->panelText(5), QStringLiteral("Marks: 1"));
        QVERIFY(prompts.messages.isEmpty());
    }

    // A labelling question placed with the mouse is then taken in a run:
    // its boxes come back where they were placed and are marked.
    void labellingQuestionWrittenThenTaken() {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        QuorrixApp app(prompts, QDir(dir.path()));
        app.show();
        const QString picture = writePicture(dir, QStringLiteral("map.bmp"), QSize(300, 200));
        QVERIFY(!picture.isEmpty());

        Form1& f = app.form1();
        Form2& e = app.form2();
        f.testedit->trigger();
        e.Combo1->setCurrentIndex(Form2::Labelling);
        QTest::keyClicks(e.Text1[0], picture);
        QTest::mouseClick(e.Command4, Qt::LeftButton);
        QWidget* area = f.drawingArea();
        const char* names[] = {"river", "hill"};
        for (int k = 0; k < 2; ++k) {
            QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(50 + 40 * k, 60 + 50 * k));
            QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(320, 60 + 50 * k));
            QTest::keyClicks(f.Text2[k], QString::fromLatin1(names[k]));
        }
        const QPoint placed = f.Text2[1]->pos();
        // Enter in a box confirms the placement.
        QTest::keyClick(f.Text2[1], Qt::Key_Return);
        QVERIFY(e.isVisible());
        QTest::mouseClick(e.Command3, Qt::LeftButton);
        QVERIFY(!e.isVisible());
        QCOMPARE(app.store().SlotMarks(0), 2);

        f.runtest->trigger();
        QVERIFY(app.store().Running);
        QVERIFY(f.Text2[0]->isVisible() && f.Text2[1]->isVisible());
        QCOMPARE(f.Text2[1]->pos(), placed);
        QVERIFY(f.Line1[1]->isVisible());
        QVERIFY(f.drawingArea()->hasBackgroundPicture());
        QTest::keyClicks(f.Text2[0], QStringLiteral("River"));
        QTest::keyClicks(f.Text2[1], QStringLiteral("valley"));
        QTest::keyClick(f.Text2[1], Qt::Key_Return);
        QCOMPARE(app.store().DoneCount, 2);
        QCOMPARE(app.store().RightCount, 1);
        QCOMPARE(app.store().WrongCount, 1);
        QCOMPARE(f.Label3[1]->text(), QStringLiteral("hill"));
        QVERIFY(f.Label3[1]->isVisible());
        QMetaObject::invokeMethod(f.Timer1, "timeout");
        QCOMPARE(prompts.lastText(), QStringLiteral("You got 1 out of 2(50%) in 0:0:0"));
        QVERIFY(!f.drawingArea()->hasBackgroundPicture());
    }

    // A run and label placement share the main window's boxes and lines, so
    // neither starts while the other is under way.
    void placementAndRunsExcludeEachOther() {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        QuorrixApp app(prompts, QDir(dir.path()));
        app.show();
        const QString picture = writePicture(dir, QStringLiteral("pic.bmp"), QSize(100, 100));
        QVERIFY(!picture.isEmpty());
        Store& s = app.store();
        s.Quests[0].QType = "DC";
        s.QuestCount = 1;
        s.EditPos = 1;
        Form1& f = app.form1();
        Form2& e = app.form2();
        f.testedit->trigger();
        e.Combo1->setCurrentIndex(Form2::Labelling);
        QTest::keyClicks(e.Text1[0], picture);

        f.runtest->trigger();
        QVERIFY(s.Running);
        // The run hides the editor; its Labels button, pressed all the same,
        // still refuses.
        QVERIFY(!e.isVisible());
        e.Command4->click();
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.last().title, QStringLiteral("Error"));
        QVERIFY(!s.AwaitAnchor);
        f.runtest->trigger(); // Stop Test
        QVERIFY(!s.Running);

        f.testedit->trigger();
        QTest::mouseClick(e.Command4, Qt::LeftButton);
        QVERIFY(s.AwaitAnchor);
        prompts.clear();
        f.runtest->trigger();
        QVERIFY(!s.Running);
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.last().title, QStringLiteral("Error"));
        QCOMPARE(f.runtest->text(), QStringLiteral("&Run Test"));
    }

    // New Test and Open Test are refused while labels are being placed: the
    // placement's OK would store its labels into the new or opened test.
    // The placement then confirms into the question it began on.
    void newAndOpenTestWaitForPlacement() {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        QuorrixApp app(prompts, QDir(dir.path()));
        app.show();
        const QString picture = writePicture(dir, QStringLiteral("pic.bmp"), QSize(400, 300));
        QVERIFY(!picture.isEmpty());
        QFile other(dir.filePath(QStringLiteral("Other.tst")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(" 1\r\n 0\r\n 0\r\nDC\r\nQ\r\nA\r\n||\r\n");
        other.close();
        Form1& f = app.form1();
        Form2& e = app.form2();
        // Load Test stays open while the placement begins.
        f.opentest->trigger();
        QVERIFY(app.form4().isVisible());
        f.testedit->trigger();
        e.Combo1->setCurrentIndex(Form2::Labelling);
        QTest::keyClicks(e.Text1[0], picture);
        QTest::mouseClick(e.Command4, Qt::LeftButton);
        QVERIFY(app.store().placingLabels());
        QTest::mouseClick(f.drawingArea(), Qt::LeftButton, {}, QPoint(40, 40));
        QTest::mouseClick(f.drawingArea(), Qt::LeftButton, {}, QPoint(120, 60));
        QTest::keyClicks(f.Text2[0], QStringLiteral("roof"));

        f.newtest->trigger();
        app.form4().List1->setCurrentRow(0);
        QTest::mouseClick(app.form4().Command1, Qt::LeftButton);
        app.form4().hide();
        f.opentest->trigger();
        const QString refusal = QStringLiteral("Labels are being placed. Click OK to finish "
                                               "placing them, then %1.");
        QCOMPARE(prompts.messages, (QList<ScriptedPrompts::Shown>{
                                       {refusal.arg(QStringLiteral("start the new test")), "Error"},
                                       {refusal.arg(QStringLiteral("open the test")), "Error"},
                                       {refusal.arg(QStringLiteral("open the test")), "Error"}}));
        QVERIFY(!app.form4().isVisible());
        QVERIFY(app.store().TestName.empty());
        QCOMPARE(f.windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QVERIFY(f.drawingArea()->hasBackgroundPicture());

        QTest::mouseClick(f.OK, Qt::LeftButton);
        QVERIFY(!app.store().placingLabels());
        const QuestRec& q = app.store().Quests[0];
        QCOMPARE(q.QType, std::string("L"));
        QCOMPARE(q.PicFile, picture.toStdString());
        QCOMPARE(q.Labels[0].LabelText, std::string("roof"));
        QCOMPARE(q.labelCount(), 1);
    }
};

QTEST_MAIN(TestAppEditor)
#include "tst_appeditor.moc"
