// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"
#include "dialogs/loadtestdialog.h"
#include "dialogs/saveasdialog.h"
#include "editor/labelplacer.h"
#include "editor/questioneditor.h"
#include "mainwin/drawingarea.h"
#include "mainwin/mainwindow.h"
#include "mainwin/panelstatusbar.h"
#include "tests/support/appfixture.h"
#include "tests/support/controls.h"
#include "tests/support/labelrecstring.h"
#include "tests/support/picture.h"
#include "tests/support/scriptedprompts.h"
#include "widgets/clicklabel.h"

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
// placement and its place first in a click of OK.
namespace {
// What every command refused while labels are being placed tells.
const QString PlacingRefusal =
    QStringLiteral("Labels are being placed. Click OK to finish placing them first.");

} // namespace

// Drives the wired program with synthetic clicks, keys and menu commands, then checks the store,
// the windows, the status bar and the recorded messages. Test slots build their own AppFixture, so
// nothing carries over from one to the next. A slot ending in _data fills a table, and QtTest
// calls the slot of the same name once per row, which reads its values with QFETCH. Some tests
// type their questions as a user would, while others write straight into the store to reach a
// state quickly; from there menu commands and clicks take over.
class TestAppEditor : public QObject {
    Q_OBJECT
private slots:
    // Save Test and Save Test As take the question typed last, as OK stores
    // it, and the editor stays open on it.
    void saveTakesShownQuestion_data() {
        // The column name and type must match the QFETCH in the test slot, since QtTest looks the
        // value up by both at run time. The string literals streamed into the rows arrive as
        // QString.
        QTest::addColumn<QString>("command");
        QTest::newRow("Save Test") << "saveTestAction";
        QTest::newRow("Save Test As") << "saveAsAction";
    }
    // Types two questions but leaves the second with neither OK nor Next, so at the moment of the
    // command its text exists in the editor's boxes alone. Finding it in the file shows that the
    // command stored the boxes before writing.
    void saveTakesShownQuestion() {
        QFETCH(QString, command);
        AppFixture a;
        // With a name already set, Save Test is expected to write straight to Sums.tst, which is
        // the file read back below for that row.
        a.store().TestName = "Sums";
        QuestionEditor& e = a.app->editor();
        controls::action(a.mainWindow(), "editTestAction")->trigger();
        QTest::keyClicks(controls::rowBox(e, 0), QStringLiteral("2 + 2?"));
        QTest::keyClicks(controls::rowBox(e, 1), QStringLiteral("4"));
        // Next stores the first question and moves to the second, which starts with empty boxes;
        // typing therefore goes on in the same two row boxes.
        QTest::mouseClick(controls::button(e, "nextButton"), Qt::LeftButton);
        QTest::keyClicks(controls::rowBox(e, 0), QStringLiteral("3 + 3?"));
        QTest::keyClicks(controls::rowBox(e, 1), QStringLiteral("6"));
        controls::action(a.mainWindow(), command.toLatin1().constData())->trigger();
        if (command == QStringLiteral("saveAsAction")) {
            // Typed keys are added to what the box holds, so a name already standing there would
            // become part of the file name and More.tst would not be found.
            controls::headingBox(a.app->saveAsDialog())->clear();
            QTest::keyClicks(controls::headingBox(a.app->saveAsDialog()), QStringLiteral("More"));
            QTest::mouseClick(controls::button(a.app->saveAsDialog(), "okButton"), Qt::LeftButton);
        }
        // The file is compared as raw bytes, so the checks also cover the CR LF line ends and the
        // space in front of the numbers. The leading 2 agrees with the two questions typed.
        const QByteArray file =
            a.file(command == QStringLiteral("saveAsAction") ? QStringLiteral("More.tst")
                                                             : QStringLiteral("Sums.tst"));
        QVERIFY2(file.startsWith(" 2\r\n 1\r\n 1\r\n"), file.constData());
        QVERIFY(file.contains("3 + 3?\r\n6\r\n"));
        // Saving must not act as a full OK, which would hide the editor: the second question has
        // to stay on screen, and the status bar must already count it.
        QVERIFY(e.isVisible());
        QCOMPARE(controls::rowBox(e, 0)->text(), QStringLiteral("3 + 3?"));
        QCOMPARE(controls::panelText(a.app->mainWindow(), PanelStatusBar::Questions),
                 QStringLiteral("Questions: 2"));
    }

    // Follows one editor through first opening, writing, closing, reopening and New Test. The
    // steps build on one another: the reopening check needs the position left by OK, and the New
    // Test checks need the two questions written before.
    void editTestAndNewTest() {
        AppFixture a;
        QuestionEditor& e = a.app->editor();
        QVERIFY(!e.isVisible());
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 1"));
        QCOMPARE(controls::kindList(e)->currentText(), QStringLiteral("Direct Question"));

        controls::action(a.app->mainWindow(), "editTestAction")->trigger();
        QVERIFY(e.isVisible());
        QTest::keyClicks(controls::rowBox(e, 0), QStringLiteral("2 + 2?"));
        QTest::keyClicks(controls::rowBox(e, 1), QStringLiteral("4"));
        QTest::mouseClick(controls::button(e, "nextButton"), Qt::LeftButton);
        // Moving on is enough to count the second question, although nothing has been typed into
        // it. A direct question is worth one mark, blank or not, so both panels read 2.
        QCOMPARE(controls::panelText(a.app->mainWindow(), PanelStatusBar::Questions),
                 QStringLiteral("Questions: 2"));
        QCOMPARE(controls::panelText(a.app->mainWindow(), PanelStatusBar::Marks),
                 QStringLiteral("Marks: 2"));
        QTest::keyClicks(controls::rowBox(e, 0), QStringLiteral("3 + 3?"));
        QTest::mouseClick(controls::button(e, "okButton"), Qt::LeftButton);
        QVERIFY(!e.isVisible());
        // Slots count from 0 while window titles count from 1, so the editor's Question 2 is
        // stored in Quests[1].
        QCOMPARE(a.app->store().Quests[1].QText, std::string("3 + 3?"));

        // Reopening goes back to the question that OK was clicked on, not to the first one, and
        // fills the boxes from the store.
        controls::action(a.app->mainWindow(), "editTestAction")->trigger();
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 2"));
        QCOMPARE(controls::rowBox(e, 0)->text(), QStringLiteral("3 + 3?"));

        // A name is planted so that New Test has one to clear; otherwise the empty name and the
        // UnNamed title would be found even if the command left them alone.
        a.app->store().TestName = "Sums";
        controls::action(a.app->mainWindow(), "newTestAction")->trigger();
        // The cast gives QCOMPARE two values of one type, as QuestCount is a 16-bit integer. The
        // checks after it look at the store, the editor and the main window in turn, because New
        // Test has to bring the three into step.
        QCOMPARE(a.app->store().QuestCount, std::int16_t(0));
        QVERIFY(a.app->store().Quests[0].QType.empty());
        QVERIFY(a.app->store().TestName.empty());
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 1"));
        QVERIFY(controls::rowBox(e, 0)->text().isEmpty());
        QCOMPARE(a.app->mainWindow().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QCOMPARE(controls::panelText(a.app->mainWindow(), PanelStatusBar::Questions),
                 QStringLiteral("Questions: 0"));
        QCOMPARE(controls::panelText(a.app->mainWindow(), PanelStatusBar::Marks),
                 QStringLiteral("Marks: 0"));
        // New Test discarded two questions without showing a message, and none of the earlier
        // steps raised one.
        QVERIFY(a.prompts.messages.isEmpty());
    }

    // A run started beside the open editor hides it, so that it cannot show
    // the answers; after the run Edit Test shows it again as it was left.
    void runHidesTheEditor() {
        // Leaves a typed multiple choice question unstored when the run starts, so the test covers
        // both the hiding and the survival of what was in the boxes.
        AppFixture a;
        QuestionEditor& e = a.app->editor();
        controls::action(a.app->mainWindow(), "editTestAction")->trigger();
        QTest::keyClicks(controls::rowBox(e, 0), QStringLiteral("What is 7 + 8?"));
        QTest::keyClicks(controls::rowBox(e, 1), QStringLiteral("15"));
        QTest::mouseClick(controls::button(e, "nextButton"), Qt::LeftButton);
        controls::kindList(e)->setCurrentIndex(QuestionEditor::MultipleChoice);
        QTest::keyClicks(controls::rowBox(e, 0), QStringLiteral("Half of 8?"));
        QTest::keyClicks(controls::rowBox(e, 1), QStringLiteral("4"));
        QVERIFY(e.isVisible());

        controls::action(a.app->mainWindow(), "runTestAction")->trigger();
        QVERIFY(a.app->run().Running);
        QVERIFY(!e.isVisible());
        QVERIFY(!controls::action(a.app->mainWindow(), "editTestAction")->isEnabled());
        // Triggering a disabled QAction does nothing, so this confirms that the menu command
        // cannot bring the editor back in the middle of a run.
        controls::action(a.app->mainWindow(), "editTestAction")->trigger();
        QVERIFY(!e.isVisible());

        // The same action that started the run now stops it. Stopping enables Edit Test again but
        // does not reopen the editor by itself; that takes the command further down.
        controls::action(a.app->mainWindow(), "runTestAction")->trigger();
        QVERIFY(!a.app->run().Running);
        QVERIFY(controls::action(a.app->mainWindow(), "editTestAction")->isEnabled());
        QVERIFY(!e.isVisible());
        controls::action(a.app->mainWindow(), "editTestAction")->trigger();
        QVERIFY(e.isVisible());
        // Position, kind and both texts are checked apart, since a reopening that reset the editor
        // could keep some of them and lose the others.
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 2"));
        QCOMPARE(controls::kindList(e)->currentIndex(), int(QuestionEditor::MultipleChoice));
        QCOMPARE(controls::rowBox(e, 0)->text(), QStringLiteral("Half of 8?"));
        QCOMPARE(controls::rowBox(e, 1)->text(), QStringLiteral("4"));
    }

    void labellingQuestionWithTheMouse() {
        // The window is left unshown so that the probe below can be connected before show() is
        // called.
        AppFixture a(AppFixture::NotShown);
        // What is connected to a click of OK after the editor's block runs
        // after the confirmation, as marking will.
        bool confirmedFirst = false;
        // Qt calls directly connected slots in the order of connection. If this probe ran ahead of
        // the confirmation, placing() would still be true and the flag would stay false; the flag
        // turns true when the placement is already over.
        QObject::connect(&a.app->mainWindow().display(), &TestDisplay::okClicked,
                         &a.app->mainWindow(),
                         [&] { confirmedFirst = !a.app->labelPlacer().placing(); });
        a.app->show();
        const QString picture =
            writePicture(QDir(a.folder), QStringLiteral("face.bmp"), QSize(200, 150));
        QVERIFY(!picture.isEmpty());

        QuestionEditor& e = a.app->editor();
        controls::action(a.app->mainWindow(), "editTestAction")->trigger();
        // End picks the last entry of the list, so the next check also fixes Labelling as the last
        // kind.
        QTest::keyClick(controls::kindList(e), Qt::Key_End);
        QCOMPARE(controls::kindList(e)->currentText(), QStringLiteral("Labelling"));
        QTest::keyClicks(controls::rowBox(e, 0), picture);
        // Return in the picture box starts the placement just as the Labels button does in later
        // tests: the editor gives way and the picture appears on the main window's display.
        QTest::keyClick(controls::rowBox(e, 0), Qt::Key_Return);
        QVERIFY(!e.isVisible());
        QVERIFY(a.app->mainWindow().display().hasBackgroundPicture());

        QWidget* area = &a.app->mainWindow().display();
        // Moves are driven on the placer's own tests; here two clicks: anchor, fix.
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(40, 40));
        // The display works in twips at 15 to the pixel. A click at y 40 is 600 twips; adding 143
        // gives 743, or 49.5 pixels, which comes out as 50.
        QCOMPARE(controls::labelBox(a.app->mainWindow(), 0)->pos(),
                 QPoint(40, 50)); // 143 twips below the pointer
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(70, 45));
        // The second click has fixed the first label, so its box can now take the answer text.
        QTest::keyClicks(controls::labelBox(a.app->mainWindow(), 0), QStringLiteral("eye"));
        QTest::mouseClick(controls::bigOk(a.app->mainWindow()), Qt::LeftButton);

        QVERIFY(confirmedFirst);
        // Confirming both stores the labels and brings the editor back, so the record can be read
        // from the store without clicking the editor's own OK.
        QVERIFY(e.isVisible());
        const QuestRec& q = a.app->store().Quests[0];
        QCOMPARE(q.QType, std::string("L"));
        QCOMPARE(q.Labels[0].LabelText, std::string("eye"));
        // The anchoring click at x 40 gives 40 * 15 = 600. The fixing click at x 70 gives 1050,
        // and the stored end lies 500 further right, at 1550.
        QCOMPARE(q.Labels[0].X1, std::int16_t(600));
        QCOMPARE(q.Labels[0].X2, std::int16_t(1550));
        QCOMPARE(controls::panelText(a.app->mainWindow(), PanelStatusBar::Questions),
                 QStringLiteral("Questions: 1"));
        QCOMPARE(controls::panelText(a.app->mainWindow(), PanelStatusBar::Marks),
                 QStringLiteral("Marks: 1"));
        QVERIFY(a.prompts.messages.isEmpty());
    }

    // A labelling question placed with the mouse is then taken in a run:
    // its boxes come back where they were placed and are marked.
    void labellingQuestionWrittenThenTaken() {
        // Takes one question through its whole life: placing, storing, running, marking and the
        // closing result. The position remembered on the way is what links the writing half to the
        // running half.
        AppFixture a;
        const QString picture =
            writePicture(QDir(a.folder), QStringLiteral("map.bmp"), QSize(300, 200));
        QVERIFY(!picture.isEmpty());

        MainWindow& f = a.app->mainWindow();
        QuestionEditor& e = a.app->editor();
        controls::choose(f, "editTestAction");
        controls::kindList(e)->setCurrentIndex(QuestionEditor::Labelling);
        QTest::keyClicks(controls::rowBox(e, 0), picture);
        QTest::mouseClick(controls::button(e, "labelsButton"), Qt::LeftButton);
        QWidget* area = &f.display();
        const char* names[] = {"river", "hill"};
        // Two clicks make one label, so the loop places two. The first is anchored at (50, 60) and
        // the second at (90, 110); both are fixed at x 320, each at the height of its anchor.
        for (int k = 0; k < 2; ++k) {
            QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(50 + 40 * k, 60 + 50 * k));
            QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(320, 60 + 50 * k));
            QTest::keyClicks(controls::labelBox(f, k), QString::fromLatin1(names[k]));
        }
        // Read before the confirmation, while the box still stands where the mouse put it; the run
        // below must put it back at exactly this point.
        const QPoint placed = controls::labelBox(f, 1)->pos();
        // Enter in a box confirms the placement.
        QTest::keyClick(controls::labelBox(f, 1), Qt::Key_Return);
        QVERIFY(e.isVisible());
        QTest::mouseClick(controls::button(e, "okButton"), Qt::LeftButton);
        QVERIFY(!e.isVisible());
        // A labelling question earns one mark per label, so this single question counts 2.
        QCOMPARE(a.app->store().slotMarks(0), 2);

        controls::choose(f, "runTestAction");
        QVERIFY(a.app->run().Running);
        QVERIFY(controls::labelBox(f, 0)->isVisible() && controls::labelBox(f, 1)->isVisible());
        QCOMPARE(controls::labelBox(f, 1)->pos(), placed);
        QVERIFY(f.display().line(1).isVisible());
        QVERIFY(f.display().hasBackgroundPicture());
        // The answers are one right and one wrong on purpose. "River" is accepted for "river",
        // which shows that case does not matter, while "valley" is marked wrong against "hill".
        QTest::keyClicks(controls::labelBox(f, 0), QStringLiteral("River"));
        QTest::keyClicks(controls::labelBox(f, 1), QStringLiteral("valley"));
        QTest::keyClick(controls::labelBox(f, 1), Qt::Key_Return);
        // One Return marks both boxes together: two done, one right, one wrong. The right answer
        // is then revealed beside the box that was wrong.
        QCOMPARE(a.app->run().DoneCount, 2);
        QCOMPARE(a.app->run().RightCount, 1);
        QCOMPARE(a.app->run().WrongCount, 1);
        QCOMPARE(controls::revealLabel(f, 1)->text(), QStringLiteral("hill"));
        QVERIFY(controls::revealLabel(f, 1)->isVisible());
        // Fires the timer's signal by name instead of waiting for it to elapse. With a single
        // question in the test, moving on ends the run and brings up the result.
        QMetaObject::invokeMethod(controls::timer(f, "advanceTimer"), "timeout");
        // 1 of 2 is 50%. The time reads 0:0:0 because the run lasts less than a second here, so a
        // long pause added above would change the text.
        QCOMPARE(a.prompts.lastText(), QStringLiteral("You got 1 out of 2(50%) in 0:0:0"));
        QVERIFY(!f.display().hasBackgroundPicture());
    }

    // A run leaves a labelling question's lines where it drew them, and a
    // label placed afterwards starts from there: the anchoring click leaves
    // the line's far end where the run left it, and the fixing click chooses
    // the box's side by it (left here, where start-up's end would say right).
    void placementStartsWhereARunLeftTheLine() {
        AppFixture a;
        const QString picture =
            writePicture(QDir(a.folder), QStringLiteral("coast.bmp"), QSize(300, 250));
        QVERIFY(!picture.isEmpty());
        Store& s = a.store();
        s.Quests[0].QType = "L";
        s.Quests[0].PicFile = picture.toStdString();
        s.Quests[0].Labels[0] = LabelRec{300, 1000, 700, 700, 557, 1000, "cape"};
        s.QuestCount = 1;
        // Position 1 is the slot after the stored question, so the label placed later goes into
        // Quests[1] and leaves the one just run untouched.
        s.EditPos = 1;
        MainWindow& f = a.mainWindow();
        controls::choose(f, "runTestAction");
        QVERIFY(a.run().Running);
        QVERIFY(f.display().line(0).isVisible());
        // Stopped without an answer, so the line is left exactly as the run drew it.
        controls::choose(f, "runTestAction"); // Stop Test
        QVERIFY(!a.run().Running);

        QuestionEditor& e = a.app->editor();
        controls::choose(f, "editTestAction");
        controls::kindList(e)->setCurrentIndex(QuestionEditor::Labelling);
        QTest::keyClicks(controls::rowBox(e, 0), picture);
        QTest::mouseClick(controls::button(e, "labelsButton"), Qt::LeftButton);
        QWidget* area = &f.display();
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(100, 200)); // (1500, 3000)
        // The anchoring click must leave the far end at (1000, 700). Since 1000 is less than the
        // anchor's 1500, the box will go to the left.
        QCOMPARE(f.display().line(0).X2(), 1000.0);
        QCOMPARE(f.display().line(0).Y2(), 700.0);
        QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(110, 205)); // (1650, 3075)
        QTest::keyClicks(controls::labelBox(f, 0), QStringLiteral("bay"));
        QTest::mouseClick(controls::bigOk(f), Qt::LeftButton);
        // The fixing click is at 1650, right of the anchor, yet the end becomes 1650 - 500 = 1150
        // because the side was taken from the old end. The box starts 2400 further left, at -1250,
        // and 143 above the end's 3075, at 2932. The outer parentheses keep the macro from
        // splitting the record at its commas.
        QCOMPARE(s.Quests[1].Labels[0], (LabelRec{1500, 1150, 3000, 3075, 2932, -1250, "bay"}));
    }

    // A run and label placement share the main window's boxes and lines, so
    // neither starts while the other is under way.
    void placementAndRunsExcludeEachOther() {
        // Tries the two conflicts in turn: a placement asked for during a run, then a run asked
        // for during a placement. The refused side must leave the other undisturbed both times.
        AppFixture a;
        const QString picture =
            writePicture(QDir(a.folder), QStringLiteral("pic.bmp"), QSize(100, 100));
        QVERIFY(!picture.isEmpty());
        Store& s = a.app->store();
        // One stored question lets the run start; with an empty test the command would answer "No
        // Questions" instead. The labelling question is written in the next slot.
        s.Quests[0].QType = "DC";
        s.QuestCount = 1;
        s.EditPos = 1;
        MainWindow& f = a.app->mainWindow();
        QuestionEditor& e = a.app->editor();
        controls::choose(f, "editTestAction");
        controls::kindList(e)->setCurrentIndex(QuestionEditor::Labelling);
        QTest::keyClicks(controls::rowBox(e, 0), picture);

        controls::choose(f, "runTestAction");
        QVERIFY(a.run().Running);
        // The run hides the editor; its Labels button, pressed all the same,
        // still refuses.
        QVERIFY(!e.isVisible());
        // click() works on a button whose window is hidden, whereas a simulated mouse click needs
        // a visible one. This reaches the refusal in the button's own handler.
        controls::button(e, "labelsButton")->click();
        QCOMPARE(a.prompts.messages.size(), 1);
        QCOMPARE(a.prompts.messages.last().title, QStringLiteral("Error"));
        QVERIFY(!a.app->labelPlacer().placing());
        controls::choose(f, "runTestAction"); // Stop Test
        QVERIFY(!a.run().Running);

        controls::choose(f, "editTestAction");
        // The same button with the same picture now succeeds, so the earlier refusal came from the
        // run and not from the question.
        QTest::mouseClick(controls::button(e, "labelsButton"), Qt::LeftButton);
        QVERIFY(a.app->labelPlacer().placing());
        // Drops the first refusal, so that the count of 1 below speaks for the second one alone.
        a.prompts.clear();
        controls::choose(f, "runTestAction");
        QVERIFY(!a.run().Running);
        QCOMPARE(a.prompts.messages.size(), 1);
        QCOMPARE(a.prompts.messages.last().title, QStringLiteral("Error"));
        // The unchanged caption shows that the refused command did not switch the action to its
        // stopping role.
        QCOMPARE(controls::action(f, "runTestAction")->text(), QStringLiteral("&Run Test"));
    }

    // While labels are being placed, the commands that would take the
    // display or the question being placed are refused with one message,
    // over the window that asked; "No Questions" still comes first. The
    // placement goes on and confirms into the question it began on.
    void commandsWaitForPlacement_data() {
        // The command column is a key for the chain of branches in the test. overDialog says
        // whether Load Test is opened beforehand, and so which window must own the message.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("emptyTest");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("overDialog");
        QTest::newRow("Run Test") << "run" << false << PlacingRefusal << "Error" << false;
        // With no question stored there is nothing to run, and that answer wins over the refusal
        // although labels are being placed at the time.
        QTest::newRow("Run Test on an empty test") << "run" << true << "No Questions"
                                                   << "Quorrix" << false;
        QTest::newRow("New Test") << "new" << false << PlacingRefusal << "Error" << false;
        QTest::newRow("Open Test") << "open" << false << PlacingRefusal << "Error" << false;
        QTest::newRow("Insert Question") << "insert" << false << PlacingRefusal << "Error" << false;
        QTest::newRow("Delete Question") << "delete" << false << PlacingRefusal << "Error" << false;
        QTest::newRow("OK in the open Load Test")
            << "ok" << false << PlacingRefusal << "Error" << true;
        QTest::newRow("Enter in the open Load Test")
            << "enter" << false << PlacingRefusal << "Error" << true;
        QTest::newRow("double click in the open Load Test")
            << "double click" << false << PlacingRefusal << "Error" << true;
    }
    // Sets up one placed label, issues the row's command, checks that it changed nothing, then
    // confirms the placement. The last part matters as much as the refusal: a command could be
    // refused and still spoil the question being placed.
    void commandsWaitForPlacement() {
        QFETCH(QString, command);
        QFETCH(bool, emptyTest);
        QFETCH(QString, told);
        QFETCH(QString, title);
        QFETCH(bool, overDialog);
        AppFixture a;
        const QString picture =
            writePicture(QDir(a.folder), QStringLiteral("pic.bmp"), QSize(400, 300));
        QVERIFY(!picture.isEmpty());
        // Gives the Load Test list an entry to choose, so that its OK, Enter and double click
        // would really open something if they were not refused.
        a.writeFile(QStringLiteral("Other.tst"), " 1\r\n 0\r\n 0\r\nDC\r\nQ\r\nA\r\n||\r\n");
        Store& s = a.store();
        if (!emptyTest) {
            s.Quests[0].QType = "DC";
            s.Quests[0].QText = "first";
            s.QuestCount = 1;
            s.EditPos = 1;
        }
        MainWindow& f = a.mainWindow();
        QuestionEditor& e = a.app->editor();
        LoadTestDialog& d = a.app->loadTestDialog();
        // The dialog has to be opened before the labels are started, since Open Test is itself
        // refused once placing has begun.
        if (overDialog)
            controls::choose(f, "openTestAction");
        controls::choose(f, "editTestAction");
        controls::kindList(e)->setCurrentIndex(QuestionEditor::Labelling);
        QTest::keyClicks(controls::rowBox(e, 0), picture);
        QTest::mouseClick(controls::button(e, "labelsButton"), Qt::LeftButton);
        QTest::mouseClick(&f.display(), Qt::LeftButton, {}, QPoint(40, 40));
        QTest::mouseClick(&f.display(), Qt::LeftButton, {}, QPoint(120, 60));
        QTest::keyClicks(controls::labelBox(f, 0), QStringLiteral("roof"));
        // Confirms that the setup was silent, so a message found later belongs to the command
        // under test.
        QVERIFY(a.prompts.messages.isEmpty());

        if (command == QStringLiteral("run")) {
            controls::choose(f, "runTestAction");
        } else if (command == QStringLiteral("new")) {
            controls::choose(f, "newTestAction");
        } else if (command == QStringLiteral("open")) {
            controls::choose(f, "openTestAction");
        } else if (command == QStringLiteral("insert")) {
            controls::choose(f, "insertQuestionAction");
        } else if (command == QStringLiteral("delete")) {
            controls::choose(f, "deleteQuestionAction");
        } else if (command == QStringLiteral("ok")) {
            controls::testList(d)->setCurrentRow(0);
            QTest::mouseClick(controls::button(d, "okButton"), Qt::LeftButton);
        } else if (command == QStringLiteral("enter")) {
            controls::testList(d)->setCurrentRow(0);
            QTest::keyClick(controls::testList(d), Qt::Key_Return);
        } else {
            controls::doubleClick(controls::testList(d), QStringLiteral("Other"));
        }
        // Comparing the whole list catches a second message as well as a wrong one.
        QCOMPARE(a.prompts.messages, (QList<ScriptedPrompts::Shown>{{told, title}}));
        // The cast gives both branches of the conditional one pointer type; a pointer to the
        // dialog and one to the main window do not convert to each other.
        QCOMPARE(a.prompts.owners, (QList<QWidget*>{overDialog ? static_cast<QWidget*>(&d) : &f}));

        // Nothing was run, emptied or opened.
        QVERIFY(!a.run().Running);
        QCOMPARE(controls::action(f, "runTestAction")->text(), QStringLiteral("&Run Test"));
        // A refused OK, Enter or double click leaves Load Test open for another try, and a refused
        // Open Test does not show it.
        QCOMPARE(d.isVisible(), overDialog);
        QVERIFY(s.TestName.empty());
        // The question being placed is not counted yet. Its slot is filled by the confirmation, so
        // the store still holds just what the setup put there.
        QCOMPARE(s.QuestCount, std::int16_t(emptyTest ? 0 : 1));
        QCOMPARE(s.Quests[0].QText, std::string(emptyTest ? "" : "first"));
        QVERIFY(a.app->labelPlacer().placing());
        QVERIFY(controls::bigOk(f)->isVisible());
        QVERIFY(f.display().hasBackgroundPicture());

        QTest::mouseClick(controls::bigOk(f), Qt::LeftButton);
        QVERIFY(!a.app->labelPlacer().placing());
        QVERIFY(e.isVisible());
        // The editor began at slot 0 in the empty test and at slot 1 after the one stored
        // question; the labels must arrive there.
        const QuestRec& q = s.Quests[emptyTest ? 0 : 1];
        QCOMPARE(q.QType, std::string("L"));
        QCOMPARE(q.Labels[0].LabelText, std::string("roof"));
        QCOMPARE(q.labelCount(), 1);
    }

    // Test > Insert Question and Delete Question on the editor's question:
    // the later questions move, the counters and the status bar follow, and
    // the editor shows the question now at its place.
    void insertAndDeleteQuestion_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("editPos");
        QTest::addColumn<QStringList>("after"); // the questions' texts
        QTest::addColumn<int>("editPosAfter");
        QTest::addColumn<QString>("shown"); // in the editor's first box
        QTest::addColumn<QString>("marks");
        // Q1, a labelling question of three labels on "pic.bmp", Q3: five marks.
        QTest::newRow("delete the first")
            << "delete" << 0 << QStringList{"", "Q3"} << 0 << "pic.bmp"
            << "Marks: 4";
        QTest::newRow("delete the labelling one")
            << "delete" << 1 << QStringList{"Q1", "Q3"} << 1 << "Q3"
            << "Marks: 2";
        // The last place disappears with its question, so the position falls back from 2 to 1,
        // where the labelling question is.
        QTest::newRow("delete the last") << "delete" << 2 << QStringList{"Q1", ""} << 1 << "pic.bmp"
                                         << "Marks: 4";
        QTest::newRow("insert before the first")
            << "insert" << 0 << QStringList{"", "Q1", "", "Q3"} << 0 << ""
            << "Marks: 6";
        // Two texts are empty for different reasons: the second is the labelling question, which
        // has a picture and no text, and the third is the inserted blank.
        QTest::newRow("insert before the last")
            << "insert" << 2 << QStringList{"Q1", "", "", "Q3"} << 2 << ""
            << "Marks: 6";
    }
    void insertAndDeleteQuestion() {
        QFETCH(QString, command);
        QFETCH(int, editPos);
        QFETCH(QStringList, after);
        QFETCH(int, editPosAfter);
        QFETCH(QString, shown);
        QFETCH(QString, marks);
        AppFixture a;
        Store& s = a.store();
        // Fills the two plain questions around the labelling one; slot 0 becomes Q1 and slot 2
        // becomes Q3.
        for (int i : {0, 2}) {
            s.Quests[i].QType = "DC";
            s.Quests[i].QText = "Q" + std::to_string(i + 1);
            s.Quests[i].Answers[0] = "A";
        }
        s.Quests[1].QType = "L";
        s.Quests[1].PicFile = "pic.bmp";
        for (int k = 0; k < 3; ++k)
            s.Quests[1].Labels[k].LabelText = "label";
        s.QuestCount = 3;
        s.EditPos = static_cast<std::int16_t>(editPos);
        MainWindow& f = a.mainWindow();
        QuestionEditor& e = a.app->editor();
        // The store was filled behind the program's back, so the editor and the status bar have to
        // be told to read it. Without this the command would start from an editor still set up for
        // the empty test.
        e.setUpForEditPos();
        f.showStatus();
        QCOMPARE(a.panel(PanelStatusBar::Marks), QStringLiteral("Marks: 5"));

        controls::choose(f, command == QStringLiteral("insert") ? "insertQuestionAction"
                                                                : "deleteQuestionAction");
        QVERIFY(a.prompts.messages.isEmpty());
        QStringList texts;
        for (int i = 0; i < s.QuestCount; ++i)
            texts << QString::fromStdString(s.Quests[i].QText);
        QCOMPARE(texts, after);
        // The slot just past the last question must be blank. After a deletion it is the one that
        // the final question moved out of, and a leftover there would show up as soon as a
        // question was added.
        QVERIFY(s.Quests[s.QuestCount].QType.empty());
        QCOMPARE(s.EditPos, std::int16_t(editPosAfter));
        QCOMPARE(a.panel(PanelStatusBar::Questions),
                 QStringLiteral("Questions: %1").arg(after.size()));
        QCOMPARE(a.panel(PanelStatusBar::Marks), marks);
        // Edit Test was not chosen in this test, so the command itself brought the editor up.
        QVERIFY(e.isVisible());
        QCOMPARE(e.windowTitle(), QStringLiteral("Question %1").arg(editPosAfter + 1));
        QCOMPARE(controls::rowBox(e, 0)->text(), shown);
    }

    // What is typed into the question shown moves down with it; deleting the
    // only question leaves an empty first one.
    void insertKeepsTypingAndDeleteEmpties() {
        // Checks typing that has not been stored at the time of the insertion, then empties the
        // test one deletion at a time.
        AppFixture a;
        MainWindow& f = a.mainWindow();
        QuestionEditor& e = a.app->editor();
        controls::choose(f, "editTestAction");
        QTest::keyClicks(controls::rowBox(e, 0), QStringLiteral("typed"));
        QTest::keyClicks(controls::rowBox(e, 1), QStringLiteral("answer"));
        QTest::mouseClick(controls::button(e, "nextButton"), Qt::LeftButton);
        QTest::mouseClick(controls::button(e, "previousButton"), Qt::LeftButton);
        // Going back refilled the box and left the cursor at the end, so these keys extend the
        // text to "typed again". This addition is still unstored when Insert Question is chosen.
        QTest::keyClicks(controls::rowBox(e, 0), QStringLiteral(" again"));
        controls::choose(f, "insertQuestionAction");
        Store& s = a.store();
        // Three questions: the inserted blank at the front, the typed one pushed to slot 1, and
        // the blank that Next had created behind it.
        QCOMPARE(s.QuestCount, std::int16_t(3));
        QCOMPARE(s.Quests[1].QText, std::string("typed again"));
        QCOMPARE(controls::rowBox(e, 0)->text(), QString());
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 1"));

        // The position stays at 0 while later questions slide down to it, so the three deletions
        // remove the inserted blank, the typed question and the last blank in that order.
        for (int i = 0; i < 3; ++i)
            controls::choose(f, "deleteQuestionAction");
        QCOMPARE(s.QuestCount, std::int16_t(0));
        QCOMPARE(s.EditPos, std::int16_t(0));
        // Compares the whole record with a new one, so a leftover answer, picture or label would
        // fail here too, not just a leftover text.
        QCOMPARE(s.Quests[0], QuestRec{});
        QCOMPARE(a.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 0"));
        QCOMPARE(a.panel(PanelStatusBar::Marks), QStringLiteral("Marks: 0"));
        QCOMPARE(controls::rowBox(e, 0)->text(), QString());
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 1"));
        QVERIFY(a.prompts.messages.isEmpty());
    }

    // A full test takes no inserted question, and neither command moves
    // questions during a run.
    void insertAndDeleteRefused_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("title");
        const QString inRun = QStringLiteral(
            "Questions cannot be deleted or inserted while a test is running. Stop the test "
            "first.");
        // The limit is spelled out in the expected text, so a change of Store::MaxQuests has to be
        // followed here and in the comparison with "1000" below.
        QTest::newRow("insert into a full test")
            << "insert" << false
            << "The test already holds 1000 questions, as many as it can: delete one before "
               "inserting another."
            << "Questionoholic";
        // The test is full in this row as well, so the row also settles which reason is told
        // first: the run, not the missing space.
        QTest::newRow("insert in a run") << "insert" << true << inRun << "Error";
        QTest::newRow("delete in a run") << "delete" << true << inRun << "Error";
    }
    void insertAndDeleteRefused() {
        QFETCH(QString, command);
        QFETCH(bool, running);
        QFETCH(QString, told);
        QFETCH(QString, title);
        AppFixture a;
        Store& s = a.store();
        // Numbers the questions by their place, from "1" to "1000", so that a shift by one slot
        // would show in the texts.
        for (int i = 0; i < Store::MaxQuests; ++i) {
            s.Quests[i].QType = "DC";
            s.Quests[i].QText = std::to_string(i + 1);
        }
        s.QuestCount = Store::MaxQuests;
        s.EditPos = 5;
        a.app->editor().setUpForEditPos();
        MainWindow& f = a.mainWindow();
        if (running) {
            controls::choose(f, "runTestAction");
            QVERIFY(a.run().Running);
        } else {
            controls::choose(f, "editTestAction");
        }
        controls::choose(f, command == QStringLiteral("insert") ? "insertQuestionAction"
                                                                : "deleteQuestionAction");
        QCOMPARE(a.prompts.messages, (QList<ScriptedPrompts::Shown>{{told, title}}));
        QCOMPARE(s.QuestCount, std::int16_t(Store::MaxQuests));
        // At position 5 an insertion would leave a blank and a deletion would bring in "7". The
        // last slot is checked too, because an insertion into a full test would push its question
        // out.
        QCOMPARE(s.Quests[5].QText, std::string("6"));
        QCOMPARE(s.Quests[Store::MaxQuests - 1].QText, std::string("1000"));
        // The refusal leaves the editor as it was: open beside an idle test, hidden during a run.
        QCOMPARE(a.app->editor().isVisible(), !running);
    }

    // New Test and Open Test are refused while labels are being placed: the
    // placement's OK would store its labels into the new or opened test.
    // The placement then confirms into the question it began on.
    void newAndOpenTestWaitForPlacement() {
        // Issues three refused commands within a single placement, where the table above tries one
        // per placement. It shows that repeated refusals do not wear the placement down.
        AppFixture a;
        const QString picture =
            writePicture(QDir(a.folder), QStringLiteral("pic.bmp"), QSize(400, 300));
        QVERIFY(!picture.isEmpty());
        QFile other(a.dir.filePath(QStringLiteral("Other.tst")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(" 1\r\n 0\r\n 0\r\nDC\r\nQ\r\nA\r\n||\r\n");
        // Closing writes the buffered bytes to disk, so the file is complete before Load Test is
        // opened and lists it.
        other.close();
        MainWindow& f = a.app->mainWindow();
        QuestionEditor& e = a.app->editor();
        // Load Test stays open while the placement begins.
        controls::choose(f, "openTestAction");
        QVERIFY(a.app->loadTestDialog().isVisible());
        controls::choose(f, "editTestAction");
        controls::kindList(e)->setCurrentIndex(QuestionEditor::Labelling);
        QTest::keyClicks(controls::rowBox(e, 0), picture);
        QTest::mouseClick(controls::button(e, "labelsButton"), Qt::LeftButton);
        QVERIFY(a.app->labelPlacer().placing());
        QTest::mouseClick(&f.display(), Qt::LeftButton, {}, QPoint(40, 40));
        QTest::mouseClick(&f.display(), Qt::LeftButton, {}, QPoint(120, 60));
        QTest::keyClicks(controls::labelBox(f, 0), QStringLiteral("roof"));

        controls::choose(f, "newTestAction");
        controls::testList(a.app->loadTestDialog())->setCurrentRow(0);
        QTest::mouseClick(controls::button(a.app->loadTestDialog(), "okButton"), Qt::LeftButton);
        // The refused OK left the dialog open. It is hidden by hand so that the next Open Test
        // would have to show it, which makes the later visibility check meaningful.
        a.app->loadTestDialog().hide();
        controls::choose(f, "openTestAction");
        // The three messages come from New Test, the dialog's OK and Open Test, and their texts
        // are the same; a missing one would show as a shorter list.
        QCOMPARE(a.prompts.messages, (QList<ScriptedPrompts::Shown>{{PlacingRefusal, "Error"},
                                                                    {PlacingRefusal, "Error"},
                                                                    {PlacingRefusal, "Error"}}));
        QVERIFY(!a.app->loadTestDialog().isVisible());
        QVERIFY(a.app->store().TestName.empty());
        QCOMPARE(f.windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QVERIFY(f.display().hasBackgroundPicture());

        QTest::mouseClick(controls::bigOk(f), Qt::LeftButton);
        QVERIFY(!a.app->labelPlacer().placing());
        // The test was empty when placing began, so the question belongs in slot 0. The picture
        // name is checked along with the label, since New Test would have cleared both.
        const QuestRec& q = a.app->store().Quests[0];
        QCOMPARE(q.QType, std::string("L"));
        QCOMPARE(q.PicFile, picture.toStdString());
        QCOMPARE(q.Labels[0].LabelText, std::string("roof"));
        QCOMPARE(q.labelCount(), 1);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the test slots. The moc
// output is included after it because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TestAppEditor)
#include "tst_appeditor.moc"
