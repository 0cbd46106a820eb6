// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"
#include "dialogs/helpwindow.h"
#include "dialogs/loadtestdialog.h"
#include "dialogs/saveasdialog.h"
#include "editor/labelplacer.h"
#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "mainwin/panelstatusbar.h"
#include "tests/support/appfixture.h"
#include "tests/support/controls.h"
#include "tests/support/scriptedprompts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Drives the whole program through its menus, buttons and keys, and checks what the user would
// see: windows, status panels, messages and the files left in the folder. Each test, and each data
// row of one, builds its own AppFixture, so no store, dialog or folder carries over from one to
// the next. The fixture's scripted prompts record messages and their owner windows, which the
// tests compare afterwards. Functions ending in _data supply the rows for the test of the same
// name.
class TestApp : public QObject {
    Q_OBJECT
private slots:
    void startsMaximisedAndUnnamed() {
        AppFixture a;
        QVERIFY(a.app->mainWindow().isVisible());
        // The window state is a set of flags, so the maximised bit is tested by itself rather than
        // the whole value compared.
        QVERIFY(a.app->mainWindow().windowState() & Qt::WindowMaximized);
        QCOMPARE(a.app->mainWindow().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QCOMPARE(controls::panelText(a.app->mainWindow(), PanelStatusBar::Questions),
                 QStringLiteral("Questions: 0"));
        QCOMPARE(controls::panelText(a.app->mainWindow(), PanelStatusBar::Marks),
                 QStringLiteral("Marks: 0"));
        // Starting up must not put a message in front of the user.
        QVERIFY(a.prompts.messages.isEmpty());
    }

    // Run Test, the clock, Enter in the answer box and the advance reach the
    // runner through the program's own wiring; the timers' ticks are sent
    // by hand rather than waited for.
    void runThroughTheProgram() {
        AppFixture a;
        MainWindow& window = a.app->mainWindow();
        for (int i = 0; i < 2; ++i) {
            a.app->store().Quests[i].QType = "DC";
            a.app->store().Quests[i].QText = "Question " + std::to_string(i + 1);
            a.app->store().Quests[i].Answers[0] = "yes";
        }
        // The slots were filled directly, so the count has to be set by hand; at 0 Run Test would
        // only answer "No Questions".
        a.app->store().QuestCount = 2;

        controls::action(window, "runTestAction")->trigger();
        QCOMPARE(controls::action(window, "runTestAction")->text(), QStringLiteral("&Stop Test"));
        QVERIFY(controls::timer(window, "clockTimer")->isActive());
        // Invoking the timer's timeout signal runs whatever is connected to it, just as a real
        // tick would, without waiting a second. The panel then reads "0:0:1", as the parts are not
        // padded with zeros.
        QMetaObject::invokeMethod(controls::timer(window, "clockTimer"), "timeout");
        QCOMPARE(controls::panelText(window, PanelStatusBar::Clock), QStringLiteral("0:0:1"));

        // A wrong answer to slot 0, whose answer is "yes". It has to bring up the right answer,
        // start the pause and later appear in "rots".
        QTest::keyClicks(controls::answerBox(window), QStringLiteral("no"));
        QTest::keyClick(controls::answerBox(window), Qt::Key_Return);
        QVERIFY(controls::timer(window, "advanceTimer")->isActive());
        QCOMPARE(controls::rightAnswerBar(window)->text(), QStringLiteral("yes"));
        QMetaObject::invokeMethod(controls::timer(window, "advanceTimer"), "timeout");
        QCOMPARE(controls::questionLabel(window)->text(), QStringLiteral("Question 2"));

        // The capital letter is deliberate: "Yes" must count as right against the stored "yes",
        // which the score of 1 out of 2 confirms.
        QTest::keyClicks(controls::answerBox(window), QStringLiteral("Yes"));
        QTest::keyClick(controls::answerBox(window), Qt::Key_Return);
        // This advance moves from slot 1 to slot 2, which holds no question, so the run ends by
        // itself: score message, menu text and "rots" all follow from this one tick.
        QMetaObject::invokeMethod(controls::timer(window, "advanceTimer"), "timeout");
        QCOMPARE(a.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{{"You got 1 out of 2(50%) in 0:0:1", "Marks"}}));
        QCOMPARE(controls::action(window, "runTestAction")->text(), QStringLiteral("&Run Test"));
        QFile rots(QDir(a.dir.path()).filePath(QStringLiteral("rots")));
        QVERIFY(rots.open(QIODevice::ReadOnly));
        // Slots are written counting from 0, with a space in front and a carriage return and line
        // feed behind. Only the first question was missed, so there is just one line.
        QCOMPARE(rots.readAll(), QByteArray(" 0\r\n"));
    }

    // Load Test and Help are made when the menu first opens them, once: the
    // window the menu shows is the one the program keeps.
    void menuOpensLoadTestAndHelp() {
        AppFixture a;
        QFile test(QDir(a.dir.path()).filePath(QStringLiteral("Planets.tst")));
        // An empty file is enough, because the dialog only has to list it and the test is never
        // loaded.
        QVERIFY(test.open(QIODevice::WriteOnly));
        test.close();
        // Searches the visible top-level windows by object name, without asking the program for
        // its dialogs, so it can also show that none is open yet. Gives null when nothing matches.
        auto shown = [](const QString& name) {
            QWidget* found = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() == name && w->isVisible())
                    found = w;
            }
            return found;
        };
        QVERIFY(!shown(QStringLiteral("loadTestDialog")));
        QVERIFY(!shown(QStringLiteral("helpWindow")));

        // The second round must reuse the windows made in the first.
        for (int i = 0; i < 2; ++i) {
            controls::action(a.app->mainWindow(), "openTestAction")->trigger();
            controls::action(a.app->mainWindow(), "helpAction")->trigger();
        }
        QCOMPARE(shown(QStringLiteral("loadTestDialog")), &a.app->loadTestDialog());
        // Opening the dialog twice must not list the file twice; the name appears without its
        // ".tst".
        QCOMPARE(controls::testList(a.app->loadTestDialog())->count(), 1);
        QCOMPARE(controls::testList(a.app->loadTestDialog())->item(0)->text(),
                 QStringLiteral("Planets"));
        QCOMPARE(shown(QStringLiteral("helpWindow")), &a.app->helpWindow());
        QVERIFY(a.prompts.messages.isEmpty());
    }

    // Each box is owned by the window that asked for it, which gets the
    // focus back when the box closes.
    void boxesOwnedByTheWindowThatAsked_data() {
        // The command picks the branch that provokes one box; the owner is the object name of the
        // window that box must belong to.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("owner");
        QTest::newRow("Run Test of an empty test") << "run"
                                                   << "mainWindow";
        QTest::newRow("Goto in the editor") << "goto"
                                            << "questionEditor";
        QTest::newRow("a missing picture in the editor") << "picture"
                                                         << "questionEditor";
        QTest::newRow("a test that cannot be loaded") << "load"
                                                      << "loadTestDialog";
        QTest::newRow("a heading refused in Save As") << "heading"
                                                      << "saveAsDialog";
        QTest::newRow("Save Test refused") << "save"
                                           << "mainWindow";
    }
    void boxesOwnedByTheWindowThatAsked() {
        QFETCH(QString, command);
        QFETCH(QString, owner);
        AppFixture a;
        MainWindow& window = a.app->mainWindow();
        if (command == QStringLiteral("run")) {
            controls::action(window, "runTestAction")->trigger();
        } else if (command == QStringLiteral("goto")) {
            controls::action(window, "editTestAction")->trigger();
            QTest::mouseClick(controls::button(a.app->editor(), "gotoButton"), Qt::LeftButton);
        } else if (command == QStringLiteral("picture")) {
            controls::action(window, "editTestAction")->trigger();
            controls::kindList(a.app->editor())->setCurrentIndex(QuestionEditor::Labelling);
            // The picture row was left empty, so moving on from a labelling question brings up the
            // message.
            QTest::mouseClick(controls::button(a.app->editor(), "nextButton"), Qt::LeftButton);
        } else if (command == QStringLiteral("load")) {
            QFile bad(QDir(a.dir.path()).filePath(QStringLiteral("Bad.tst")));
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("not a test\r\n");
            bad.close();
            controls::action(window, "openTestAction")->trigger();
            // Bad.tst is the only test in the fixture's folder, so it is in row 0.
            controls::testList(a.app->loadTestDialog())->setCurrentRow(0);
            QTest::mouseClick(controls::button(a.app->loadTestDialog(), "okButton"),
                              Qt::LeftButton);
        } else if (command == QStringLiteral("heading")) {
            controls::action(window, "saveAsAction")->trigger();
            controls::headingBox(a.app->saveAsDialog())->setText(QStringLiteral("a/b"));
            QTest::mouseClick(a.app->saveAsDialog().okButton(), Qt::LeftButton);
        } else {
            // Put straight into the store, past the Save As dialog that would have refused the
            // slash, so that Save Test itself has to refuse it.
            a.app->store().TestName = "a/b";
            controls::action(window, "saveTestAction")->trigger();
        }
        // Message boxes and input boxes are recorded in separate lists. Joined, they must hold
        // exactly one owner, which proves that the command raised a single box of either sort; the
        // size is checked before first() is used.
        QList<QWidget*> owners = a.prompts.owners + a.prompts.inputOwners;
        QCOMPARE(owners.size(), 1);
        QVERIFY(owners.first());
        QCOMPARE(owners.first()->objectName(), owner);
    }

    // The empty main window says what to do first, until a run or label
    // placement takes the display, and again once it is over.
    void hintWhileNothingIsShown() {
        AppFixture a;
        a.twoQuestions();
        MainWindow& w = a.mainWindow();
        QLabel* hint = controls::named<QLabel>(w, QStringLiteral("hintLabel"));
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(),
                 QStringLiteral(
                     "Open a test with File > Open Test, or write one with Test > Edit Test."));
        // The text must fit on one line inside the label, or its end would be cut off.
        QVERIFY(hint->fontMetrics().horizontalAdvance(hint->text()) <=
                hint->contentsRect().width());
        controls::choose(w, "runTestAction");
        QVERIFY(a.run().Running);
        QVERIFY(!hint->isVisible());
        // The same action stops the run, and the hint has to come back with the empty display.
        controls::choose(w, "runTestAction");
        QVERIFY(hint->isVisible());

        const QString picture = QDir(a.folder).filePath(QStringLiteral("pic.png"));
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Label placement needs a picture that can really be loaded, so a plain one is saved to
        // the fixture's folder first.
        QVERIFY(image.save(picture));
        controls::choose(w, "editTestAction");
        QuestionEditor& e = a.app->editor();
        controls::kindList(e)->setCurrentIndex(QuestionEditor::Labelling);
        QTest::keyClicks(controls::rowBox(e, 0), picture);
        QTest::mouseClick(controls::button(e, "labelsButton"), Qt::LeftButton);
        QVERIFY(a.app->labelPlacer().placing());
        QVERIFY(!hint->isVisible());
        // The main window's OK button ends label placement here, as no run is under way.
        QTest::mouseClick(controls::bigOk(w), Qt::LeftButton);
        QVERIFY(!a.app->labelPlacer().placing());
        QVERIFY(hint->isVisible());
    }

    // A save says so on the status bar, right of the panels, whose texts it
    // leaves whole; a failed one says nothing there.
    void saveIsTold_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("told");
        QTest::newRow("saved") << "Keys"
                               << "Saved as \"Keys.tst\".";
        // A folder stands where the file would go.
        QTest::newRow("not saved") << "Blocked"
                                   << "";
    }
    void saveIsTold() {
        QFETCH(QString, heading);
        QFETCH(QString, told);
        AppFixture a;
        a.twoQuestions();
        a.store().TestName = heading.toStdString();
        // An empty expected text marks the failing row: the folder made here takes the name
        // Blocked.tst, so the save cannot put its file there.
        if (told.isEmpty())
            QVERIFY(QDir(a.folder).mkdir(heading + QStringLiteral(".tst")));
        MainWindow& w = a.mainWindow();
        w.showStatus();
        controls::choose(w, "saveTestAction");
        // statusBar() returns the base class; the cast relies on the main window having installed
        // a PanelStatusBar.
        auto* bar = static_cast<PanelStatusBar*>(w.statusBar());
        QCOMPARE(bar->currentMessage(), told);
        // The message area must begin beyond the right edge of the Marks panel, so that a message
        // never covers a panel.
        QVERIFY(bar->messageRect().left() >
                controls::panel(w, PanelStatusBar::Marks)->geometry().right());
        QCOMPARE(controls::panelText(w, PanelStatusBar::Questions), QStringLiteral("Questions: 2"));
    }

    // Save Incorrect Questions suggests a heading of their own after the
    // test's, unless another was typed for them already.
    void incorrectQuestionsSuggestAHeading_data() {
        // The columns are the test's name, a heading typed earlier in the same dialog (empty for
        // none) and the heading that must then be offered. An earlier heading equal to the test's
        // own does not count as one chosen for the incorrect questions.
        QTest::addColumn<QString>("testName");
        QTest::addColumn<QString>("typedBefore");
        QTest::addColumn<QString>("shown");
        QTest::newRow("named test") << "Maths"
                                    << ""
                                    << "Maths – again";
        QTest::newRow("the test's own heading typed") << "Maths"
                                                      << "Maths"
                                                      << "Maths – again";
        QTest::newRow("another heading typed") << "Maths"
                                               << "Practice"
                                               << "Practice";
        QTest::newRow("unnamed test") << ""
                                      << ""
                                      << "";
    }
    void incorrectQuestionsSuggestAHeading() {
        QFETCH(QString, testName);
        QFETCH(QString, typedBefore);
        QFETCH(QString, shown);
        AppFixture a;
        a.twoQuestions();
        a.store().TestName = testName.toStdString();
        MainWindow& w = a.mainWindow();
        SaveAsDialog& d = a.app->saveAsDialog();
        if (!typedBefore.isEmpty()) {
            controls::choose(w, "saveAsAction");
            QTest::keyClicks(controls::headingBox(d), typedBefore);
            // Cancel leaves the typed heading in the dialog without saving anything, which is the
            // state the next command has to deal with.
            QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
        }
        // No run has taken place, yet the dialog must still open with its heading.
        controls::choose(w, "saveWrongAction");
        QVERIFY(d.isVisible());
        QCOMPARE(d.heading(), shown);
        // Typing replaces the suggestion.
        if (shown != typedBefore) {
            // Keys are added at the cursor, so ending up with "Again" alone shows that the
            // suggestion was selected as a whole. Rows where the heading is unchanged from what
            // was typed before offer no suggestion and skip this.
            QTest::keyClicks(controls::headingBox(d), QStringLiteral("Again"));
            QCOMPARE(d.heading(), QStringLiteral("Again"));
        }
    }
};

// Supplies a main() that creates the QApplication the widgets need and runs the slots. The moc
// file is included below because the class with Q_OBJECT is defined in this source file, not in a
// header.
QTEST_MAIN(TestApp)
#include "tst_app.moc"
