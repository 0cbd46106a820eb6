// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/drawingarea.h"
#include "mainwin/mainwindow.h"
#include "mainwin/panelstatusbar.h"
#include "model/randomsource.h"
#include "model/run.h"
#include "model/store.h"
#include "runner/runner.h"
#include "tests/support/accessibilityspy.h"
#include "tests/support/controls.h"
#include "tests/support/fulldisk.h"
#include "tests/support/picture.h"
#include "tests/support/pipefeeder.h"
#include "tests/support/scriptedprompts.h"
#include "widgets/backcolour.h"
#include "widgets/clicklabel.h"
#include "widgets/lineshape.h"
#include "widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {
// Drives whole test runs through the real main window, with the prompts scripted and the runner's
// timer steps called by hand, so that no test waits for real time. A fixture joins store, run
// state, window and runner by their signals; a test fills the store, chooses Run Test, types or
// clicks an answer, then calls advance to end the pause after the mark. That order matters,
// because OK during the pause or outside a run marks nothing. Outcomes are read from the run's
// counters, the widgets, the status bar, the scripted messages and the "rots" file.
QuestRec direct(const std::string& text, const std::string& answer) {
    QuestRec q;
    q.QType = "DC";
    q.QText = text;
    q.Answers[0] = answer;
    return q;
}

// The wrong choices fill Answers from the first entry and the right one is held apart in
// RightAnswer. The list of wrong choices ends at the first empty entry, so an empty string among
// them would hide those after it.
QuestRec multiple(const std::string& text, const std::vector<std::string>& wrong,
                  const std::string& right) {
    QuestRec q;
    q.QType = "MC";
    q.QText = text;
    for (size_t k = 0; k < wrong.size(); ++k)
        q.Answers[k] = wrong[k];
    q.RightAnswer = right;
    return q;
}

// Takes the line as two points, x1, y1, x2, y2, while LabelRec holds both x values before both y
// values. The call label(300, 450, 3000, 600, ...) therefore fills the record with 300, 3000, 450,
// 600. The box's top comes before its left.
LabelRec label(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t top,
               std::int16_t left, const std::string& text) {
    return LabelRec{x1, x2, y1, y2, top, left, text};
}

// The question's text is filled in on purpose: a labelling question does not show it, and
// labellingLayout checks that the question label stays hidden. An empty picture name means a
// question without a picture.
QuestRec labelling(const std::string& picture, const std::vector<LabelRec>& labels) {
    QuestRec q;
    q.QType = "L";
    q.QText = "never shown";
    q.PicFile = picture;
    for (size_t k = 0; k < labels.size(); ++k)
        q.Labels[k] = labels[k];
    return q;
}

// Places are in twips. Each line ends at 3000 across and its box starts at 3100. The tests look up
// the expected text and place here by the label's index, so the order of the entries matters.
const std::vector<LabelRec> threeLabels = {
    label(300, 450, 3000, 600, 450, 3100, "Heart"),
    label(600, 1500, 3000, 1600, 1450, 3100, "Lung"),
    label(900, 2400, 3000, 2500, 2350, 3100, "Liver"),
};

// Types text as key presses; letters beyond ASCII go as key events carrying
// their text, as a keyboard layout would send them.
void type(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClicks(w, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// QPixmap has no comparison of its own, so both are turned into images and compared pixel by
// pixel. The check for a null picture keeps a label without one from passing as equal to an empty
// pixmap.
bool samePicture(const QLabel* a, const QPixmap& b) {
    return !a->pixmap().isNull() && a->pixmap().toImage() == b.toImage();
}

// A fresh store, main window and runner per test, wired as the program wires
// them, with the working folder in a temporary directory.
struct Fixture {
    // Members are built in this order and destroyed in reverse. The window and the runner refer to
    // the store, the run and the prompts, so those must be declared above them; the folder, where
    // "rots" is written, goes last of all.
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    std::unique_ptr<Store> store = std::make_unique<Store>();
    Run run;
    RandomSource random;
    MainWindow window{*store, run};
    Runner runner{*store, run, window.display(), random, prompts, &window, QDir(dir.path())};
    QList<QByteArray> rotsAtSaveOffer; // "rots" as the offer to save found it

    Fixture() {
        // Seeded with a constant, not from the clock, so the shuffles of the choices do not differ
        // from one execution to the next.
        random.seed(1.0f);
        // The same signal starts a run and stops it; the runner decides which from its state.
        QObject::connect(&window, &MainWindow::runTestChosen, &runner, &Runner::runTestClicked);
        QObject::connect(&window.display(), &TestDisplay::okClicked, &runner, &Runner::markAnswer);
        // The window shows what the runner says, as the program wires them.
        QObject::connect(&runner, &Runner::runStarted, &window, &MainWindow::showRunStarted);
        QObject::connect(&runner, &Runner::answerMarked, &window, &MainWindow::showStatus);
        QObject::connect(&runner, &Runner::clockChanged, &window, &MainWindow::showClock);
        QObject::connect(&runner, &Runner::runStopped, &window, &MainWindow::showRunStopped);
        // The lambda runs inside the signal's emission, so it reads "rots" as it stands at that
        // moment. The length of the list also tells how many offers were made.
        QObject::connect(&runner, &Runner::saveOfferDue, [this] { rotsAtSaveOffer << rots(); });
        window.show();
    }

    // Fills the slots from the first on and sets the count to match. Slots beyond the new
    // questions are not cleared, so a shorter test set after a longer one would leave old
    // questions behind it.
    void setTest(const std::vector<QuestRec>& quests) {
        for (size_t i = 0; i < quests.size(); ++i)
            store->Quests[i] = quests[i];
        store->QuestCount = static_cast<std::int16_t>(quests.size());
    }

    // Chooses the one menu action that is Run Test when idle and Stop Test during a run, so a
    // second call stops the run the first one started.
    void runTest() { controls::choose(window, "runTestAction"); }
    // Does at once what the end of the pause does: it goes on to the next question, or ends the
    // run when there is none.
    void advance() { runner.advance(); }
    // Each call counts one second of the run, without waiting for the clock's timer.
    void clockTick(int times = 1) {
        for (int i = 0; i < times; ++i)
            runner.clockTick();
    }
    QTimer* timer(const char* name) const { return controls::timer(runner, name); }
    // Return in the answer box acts as OK. The text is added to what the box holds, so a new
    // answer relies on the advance having emptied it.
    void answer(const QString& typed) {
        type(controls::answerBox(window), typed);
        QTest::keyClick(controls::answerBox(window), Qt::Key_Return);
    }
    void clickOK() { QTest::mouseClick(controls::bigOk(window), Qt::LeftButton); }
    // Clicks near the left edge at half height, on the round mark. A radio button takes clicks on
    // its mark and caption but not on the empty space after them, so the middle of a wide button
    // could miss.
    void choose(int k) {
        QRadioButton* b = controls::choiceButton(window, k);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    }
    // The shown choice button offering a choice, -1 if none does.
    int buttonOf(const QString& choice) const {
        // Hidden buttons are passed over because they can still carry a caption. With two choices
        // of the same text the first one is returned, which chosenChoice has to allow for.
        for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
            if (!controls::choiceButton(window, k)->isHidden() &&
                controls::choiceOf(controls::choiceButton(window, k)) == choice)
                return k;
        }
        return -1;
    }
    // Asks isHidden, which tells whether the button itself was hidden, and not isVisible, which
    // would also depend on the window being shown.
    int shownChoices() const {
        int n = 0;
        for (auto* b : controls::choiceButtons(window))
            n += b->isHidden() ? 0 : 1;
        return n;
    }
    QString panel(PanelStatusBar::Panel n) const { return controls::panelText(window, n); }
    // A missing file and an empty one mean different things: a run that ends without a wrong
    // answer leaves "rots" empty, a refused one makes no file. The marker text keeps them apart.
    QByteArray rots() const {
        QFile f(dir.filePath(QStringLiteral("rots")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }
    // The picture is 200 by 150 pixels, or 3000 by 2250 twips at 15 to the pixel; the places told
    // to a screen reader follow from that size.
    QString picture(const QString& name) const {
        return writePicture(QDir(dir.path()), name, QSize(200, 150), Qt::yellow);
    }
    // Takes the run's flag, the menu, both timers and the clock panel together, so a run that
    // ended by halves is noticed. It holds already while the score message is open. What the
    // display shows is left to displayCleared.
    bool idle() const {
        return !run.Running &&
               controls::action(window, "runTestAction")->text() == QStringLiteral("&Run Test") &&
               controls::action(window, "editTestAction")->isEnabled() &&
               !timer("clockTimer")->isActive() && !timer("advanceTimer")->isActive() &&
               panel(PanelStatusBar::Clock).isEmpty();
    }
    // Goes over every label, line and choice, not just those the last question used. The texts of
    // the revealed labels are not looked at, because they stay after their boxes are hidden.
    bool displayCleared() const {
        for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
            if (!controls::labelBox(window, k)->isHidden() ||
                window.display().line(k).isVisible() ||
                !controls::revealLabel(window, k)->isHidden() ||
                !controls::choiceButton(window, k)->isHidden() ||
                !controls::labelBox(window, k)->text().isEmpty())
                return false;
        }
        return controls::questionLabel(window)->isHidden() &&
               controls::rightAnswerBar(window)->isHidden() &&
               controls::answerBox(window)->isHidden() &&
               controls::answerBox(window)->text().isEmpty() &&
               controls::markImage(window)->isHidden() && !window.display().hasBackgroundPicture();
    }
};
} // namespace

// Qt Test calls each private slot as a test of its own. A slot whose name ends in _data fills a
// table instead, and the slot it is named after then runs once for each row, with a new fixture
// each time.
class TestRunner : public QObject {
    Q_OBJECT
private slots:
    // Run control.

    // What a screen reader is told through a run: each question with its
    // number, on the control that takes the focus or, where the focus stays
    // on the control it had, in a notice; each mark in a notice.
    void screenReaderIsTold() {
        Fixture f;
        const QString plant = f.picture(QStringLiteral("plant.png"));
        f.setTest({direct("What is 2 + 2?", "4"), direct("What is 3 + 3?", "6"),
                   multiple("Which is red?", {"grass"}, "a tomato"),
                   labelling(plant.toStdString(), threeLabels)});
        // Focus moves are reported in the active window, so the run must not start before the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        AccessibilitySpy spy;
        // Passes when each expected line is among those seen, in any order and with others between
        // them. A line that is missing is printed together with what was told instead, since a
        // failed QVERIFY would show neither.
        auto told = [&spy](const QString& what, const QStringList& expected) {
            const QStringList seen = spy.take();
            for (const QString& line : expected) {
                if (!seen.contains(line))
                    qWarning("%s: not told \"%s\"; told %s", qPrintable(what), qPrintable(line),
                             qPrintable(seen.join(QStringLiteral(" | "))));
            }
            return std::all_of(expected.begin(), expected.end(),
                               [&seen](const QString& line) { return seen.contains(line); });
        };

        f.runTest();
        QVERIFY(told("the first question",
                     {QStringLiteral("focus Answer: Question 1 of 4: What is 2 + 2?")}));
        f.answer(QStringLiteral("5"));
        QVERIFY(told("a wrong answer", {QStringLiteral("notice Wrong. The answer is 4.")}));
        // Counted from the slots the run asks, whatever QuestCount says.
        f.store->QuestCount = 9;
        f.advance();
        QVERIFY(told("the next question in the same box",
                     {QStringLiteral("notice Question 2 of 4: What is 3 + 3?")}));
        f.answer(QStringLiteral("6"));
        QVERIFY(told("a right answer", {QStringLiteral("notice Right.")}));

        f.advance();
        // The shuffle decides which choice stands on the first button, so its name is taken from
        // the control that has the focus.
        const QString first = QApplication::focusWidget()->accessibleName();
        QVERIFY(told("a multiple-choice question",
                     {QStringLiteral("focus %1: Question 3 of 4: Which is red?").arg(first)}));
        f.choose(f.buttonOf(QStringLiteral("grass")));
        f.clickOK();
        QVERIFY(told("a wrong choice", {QStringLiteral("notice Wrong. The answer is a tomato.")}));

        f.advance();
        QCOMPARE(f.window.display().accessibleDescription(), QStringLiteral("plant.png, 3 labels"));
        QVERIFY(told("a labelling question",
                     {QStringLiteral("focus Label 1: Question 4 of 4: plant.png, 3 labels. Label 1 "
                                     "of 3: upper left of the picture")}));
        // The picture is 3000 by 2250 twips, so its thirds are 1000 across and 750 down. The
        // second line starts at 600, 1500: in the first third across and, with 1500 the first
        // value of the last third, in the lower one.
        QCOMPARE(controls::labelBox(f.window, 1)->accessibleDescription(),
                 QStringLiteral("Label 2 of 3: lower left of the picture"));
        // The case of the letters does not count, so "heart" is right. "liver" is a label's text
        // but not the second label's, so it is wrong there: each box is compared with its own
        // label.
        type(controls::labelBox(f.window, 0), QStringLiteral("heart"));
        type(controls::labelBox(f.window, 1), QStringLiteral("liver"));
        type(controls::labelBox(f.window, 2), QStringLiteral("Liver"));
        f.clickOK();
        QVERIFY(told("the labels' marks",
                     {QStringLiteral("notice Label 1: right. Label 2: wrong. The answer is Lung. "
                                     "Label 3: right.")}));
        f.advance();
        QVERIFY(f.idle());
    }

    // Where a label's line starts, in thirds of the picture's width and
    // height, or of the display's without a picture.
    void labelBoxTellsWhereItsLinePoints_data() {
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("place");
        // The picture is 300 pixels square: 4500 twips, in thirds of 1500.
        QTest::newRow("upper left") << true << 100 << 100 << "upper left of the picture";
        // 2000 lies in the middle third across, and 1499 is the last value of the upper third.
        QTest::newRow("upper centre") << true << 2000 << 1499 << "upper centre of the picture";
        QTest::newRow("upper right") << true << 3000 << 0 << "upper right of the picture";
        // A value on the boundary belongs to the third that begins there: 1500 is already the
        // middle one.
        QTest::newRow("middle left") << true << 0 << 1500 << "middle left of the picture";
        QTest::newRow("centre") << true << 2250 << 2250 << "centre of the picture";
        QTest::newRow("middle right") << true << 4400 << 2999 << "middle right of the picture";
        // Likewise 3000 is the first value of the lower third.
        QTest::newRow("lower left") << true << 10 << 3000 << "lower left of the picture";
        QTest::newRow("lower centre") << true << 1500 << 4000 << "lower centre of the picture";
        // A start outside the picture counts as the nearest outer third, so 9000 in a picture of
        // 4500 is still told as lower right.
        QTest::newRow("beyond the lower right")
            << true << 9000 << 9000 << "lower right of the picture";
        QTest::newRow("no picture") << false << 0 << 0 << "upper left of the display";
    }
    void labelBoxTellsWhereItsLinePoints() {
        QFETCH(bool, withPicture);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, place);
        Fixture f;
        const QString file = withPicture
                                 ? writePicture(QDir(f.dir.path()), "square.png", QSize(300, 300))
                                 : QString();
        const auto at = [](int v) { return static_cast<std::int16_t>(v); };
        f.setTest(
            {labelling(file.toStdString(), {label(at(x), at(y), 6000, 600, 450, 6100, "Heart")})});
        f.runTest();
        // The first label takes the focus when the question is shown, so its description opens
        // with the question and what the picture is. The labels after it give just their own
        // number and place.
        QCOMPARE(controls::labelBox(f.window, 0)->accessibleDescription(),
                 QStringLiteral("Question 1 of 1: %1. Label 1 of 1: %2")
                     .arg(withPicture ? QStringLiteral("square.png, 1 label")
                                      : QStringLiteral("1 label"),
                          place));
    }

    void emptyStoreRefusesRun() {
        Fixture f;
        f.runTest();
        // The refusal comes before anything is changed: one message, no score, no "rots" and no
        // offer to save.
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{{"No Questions", Prompts::appTitle()}}));
        QVERIFY(f.idle());
        QVERIFY(controls::bigOk(f.window)->isHidden());
        QCOMPARE(f.rots(), QByteArray("<no file>"));
        QVERIFY(f.rotsAtSaveOffer.isEmpty());
    }

    void stopAfterThreeTicks() {
        Fixture f;
        f.setTest({direct("Capital of France?", "Paris")});
        f.runTest();
        QCOMPARE(controls::action(f.window, "runTestAction")->text(), QStringLiteral("&Stop Test"));
        QVERIFY(f.run.Running);
        QVERIFY(!controls::action(f.window, "editTestAction")->isEnabled());
        QVERIFY(f.timer("clockTimer")->isActive());
        // The panel starts with two digits to a part, but the ticks write the numbers unpadded, so
        // three seconds read 0:0:3.
        QCOMPARE(f.panel(PanelStatusBar::Clock), QStringLiteral("00:00:00"));
        QCOMPARE(f.panel(PanelStatusBar::Right), QStringLiteral("Correct 0 (0%)"));
        QCOMPARE(f.panel(PanelStatusBar::Done), QStringLiteral("Done 0 (0%)"));
        QCOMPARE(controls::questionLabel(f.window)->text(), QStringLiteral("Capital of France?"));
        QVERIFY(!controls::questionLabel(f.window)->isHidden() &&
                !controls::answerBox(f.window)->isHidden());
        QVERIFY(!controls::bigOk(f.window)->isHidden());

        f.clockTick(3);
        QCOMPARE(f.panel(PanelStatusBar::Clock), QStringLiteral("0:0:3"));
        // While the score message is open the run is over and the display
        // cleared, but "rots" is not yet written.
        bool checked = false;
        // The callback runs while the message is open, inside the call that stops the run, and so
        // sees the state between the clearing of the display and the writing of "rots". A failed
        // check in it merely leaves the lambda; the flag, set last, carries the failure to the
        // test.
        f.prompts.onMessage = [&](const ScriptedPrompts::Shown&) {
            QVERIFY(f.idle());
            QVERIFY(f.displayCleared());
            QVERIFY(controls::bigOk(f.window)->isHidden());
            QVERIFY(f.panel(PanelStatusBar::Right).isEmpty() &&
                    f.panel(PanelStatusBar::Done).isEmpty());
            QCOMPARE(f.rots(), QByteArray("<no file>"));
            checked = true;
        };
        // The second choice of the action stops the run with its question unanswered.
        f.runTest();
        QVERIFY(checked);
        // A question shown but not answered is not counted as done. With nothing done the
        // percentage is 0, not a division by zero.
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{{"You got 0 out of 0(0%) in 0:0:3", "Marks"}}));
        // The file now exists and is empty. The offer to save is due even then, and comes after
        // the writing.
        QCOMPARE(f.rots(), QByteArray());
        QCOMPARE(f.rotsAtSaveOffer, QList<QByteArray>{QByteArray()});
        QCOMPARE(f.run.AskPos, std::int16_t(0));
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 1"));
    }

    void clockOnTheStatusBar() {
        Fixture f;
        f.setTest({direct("q", "a")});
        f.runTest();
        QCOMPARE(f.panel(PanelStatusBar::Clock), QStringLiteral("00:00:00"));
        f.clockTick();
        QCOMPARE(f.panel(PanelStatusBar::Clock), QStringLiteral("0:0:1"));
        // 58 more ticks after the first make 59 seconds, the last value before the minutes change.
        f.clockTick(58);
        QCOMPARE(f.panel(PanelStatusBar::Clock), QStringLiteral("0:0:59"));
        f.clockTick();
        QCOMPARE(f.panel(PanelStatusBar::Clock), QStringLiteral("0:1:0"));
        // One minute has passed, so 3540 further ticks bring the run to 3600 seconds.
        f.clockTick(3600 - 60);
        QCOMPARE(f.panel(PanelStatusBar::Clock), QStringLiteral("1:0:0"));
        // 3600 and 61 make 3661 seconds: one hour, one minute and one second.
        f.clockTick(61);
        QCOMPARE(f.panel(PanelStatusBar::Clock), QStringLiteral("1:1:1"));
    }

    void firstSlotWithoutQuestion_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("free slot") << QString();
        // The kinds are compared with their case, so "dc" is no question although "DC" is.
        QTest::newRow("unknown kind") << QStringLiteral("dc");
    }
    // The slot after the emptied one still holds a question and the count still says two, yet the
    // run ends at once: the first slot without a known kind is the end of the test. The score and
    // the offer to save follow as after any run.
    void firstSlotWithoutQuestion() {
        QFETCH(QString, kind);
        Fixture f;
        f.setTest({direct("q", "a"), direct("q", "a")});
        f.store->Quests[0].QType = kind.toStdString();
        f.runTest();
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{{"You got 0 out of 0(0%) in 0:0:0", "Marks"}}));
        QVERIFY(f.idle());
        QVERIFY(controls::bigOk(f.window)->isHidden());
        QCOMPARE(f.rotsAtSaveOffer.size(), 1);
    }

    void runEndsByItselfWritingRots() {
        Fixture f;
        std::vector<QuestRec> quests;
        for (int i = 0; i < 7; ++i)
            quests.push_back(direct("q" + std::to_string(i), "a"));
        f.setTest(quests);
        f.runTest();
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(controls::questionLabel(f.window)->text(), QStringLiteral("q%1").arg(i));
            // Slots 3 and 5 are answered wrongly, which leaves 5 right of 7. The percentage is
            // 71.4, shown as 71.
            f.answer(i == 3 || i == 5 ? QStringLiteral("b") : QStringLiteral("a"));
            // After the seventh answer this call finds no question in the next slot and ends the
            // run itself.
            f.advance();
        }
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{{"You got 5 out of 7(71%) in 0:0:0", "Marks"}}));
        QVERIFY(f.idle());
        QVERIFY(f.displayCleared());
        // Each wrong slot stands on a line of its own, counted from 0, with a blank before it and
        // a carriage return and line feed after it.
        QCOMPARE(f.rots(), QByteArray(" 3\r\n 5\r\n"));
        QCOMPARE(f.rotsAtSaveOffer, QList<QByteArray>{QByteArray(" 3\r\n 5\r\n")});
        // The last run's results stay for the saving of the wrong answers.
        QCOMPARE(f.run.WrongCount, std::int16_t(2));
        QCOMPARE(f.run.WrongList[0], std::int16_t(3));
        QCOMPARE(f.run.WrongList[1], std::int16_t(5));
        QCOMPARE(f.run.RightCount, std::int16_t(5));
        QCOMPARE(f.run.DoneCount, std::int16_t(7));

        // The next stop rewrites the file: no wrong answer leaves it empty.
        f.runTest();
        // The counters are cleared when a run starts, not when one ends; until then the last
        // results remain for saving the wrong answers.
        QCOMPARE(f.run.WrongCount, std::int16_t(0));
        f.runTest();
        QCOMPARE(f.rots(), QByteArray());
    }

    // No one everyday rule gives all these percentages. Halves go to the even number: 12.5 gives
    // 12, 2.5 gives 2 and 99.5 gives 100. 66.67 goes up to 67, yet in the rows named "cut" 28.57
    // gives 28 and 54.55 gives 54. A change to the calculation has to keep every row.
    void scoreMessage_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("done");
        QTest::addColumn<QString>("message");
        QTest::newRow("2 of 3") << 2 << 3 << "You got 2 out of 3(67%) in 0:0:0";
        QTest::newRow("1 of 8") << 1 << 8 << "You got 1 out of 8(12%) in 0:0:0";
        QTest::newRow("1 of 40") << 1 << 40 << "You got 1 out of 40(2%) in 0:0:0";
        QTest::newRow("199 of 200") << 199 << 200 << "You got 199 out of 200(100%) in 0:0:0";
        QTest::newRow("2 of 7, cut") << 2 << 7 << "You got 2 out of 7(28%) in 0:0:0";
        QTest::newRow("6 of 11, cut") << 6 << 11 << "You got 6 out of 11(54%) in 0:0:0";
        QTest::newRow("0 of 2") << 0 << 2 << "You got 0 out of 2(0%) in 0:0:0";
    }
    void scoreMessage() {
        QFETCH(int, right);
        QFETCH(int, done);
        QFETCH(QString, message);
        Fixture f;
        // As many equal questions as the row's count; the first ones are then answered rightly and
        // the rest wrongly, so the order plays no part in the score.
        f.setTest(std::vector<QuestRec>(done, direct("q", "a")));
        f.runTest();
        for (int i = 0; i < done; ++i) {
            f.answer(i < right ? QStringLiteral("a") : QStringLiteral("b"));
            f.advance();
        }
        QCOMPARE(f.prompts.messages, (QList<ScriptedPrompts::Shown>{{message, "Marks"}}));
    }

    void rotsCannotBeWritten() {
        Fixture f;
        // A folder of that name cannot be opened as a file, whatever rights the test runs with.
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("rots")));
        f.setTest({direct("q", "a")});
        f.runTest();
        f.answer(QStringLiteral("b"));
        f.advance();
        // The score is shown first and the error after it, so a failed write does not cost the
        // student the result.
        QCOMPARE(f.prompts.messages.size(), 2);
        QCOMPARE(f.prompts.messages[0],
                 (ScriptedPrompts::Shown{"You got 0 out of 1(0%) in 0:0:0", "Marks"}));
        QCOMPARE(f.prompts.messages[1].title, QStringLiteral("Error"));
        QVERIFY(f.prompts.messages[1].text.contains(QStringLiteral("rots")));
        // The offer to save the wrong answers still follows.
        QCOMPARE(f.rotsAtSaveOffer.size(), 1);
        QVERIFY(f.idle());
    }

    // "rots" is replaced only once wholly written: a disk that fills up, or
    // a file made read-only, keeps the last run's and says why.
    void rotsKeptWhenItCannotBeReplaced_data() {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a full disk")
            << true << "the file could not be written to its end (the disk may be full)";
        QTest::newRow("read-only") << false << "it is read-only";
    }
    void rotsKeptWhenItCannotBeReplaced() {
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        Fixture f;
        FullDisk disk(f.dir.path());
        const QString rots = f.dir.filePath(QStringLiteral("rots"));
        {
            QFile last(rots);
            // The run before is taken to have missed slot 7. This run misses slots 0 and 1, so the
            // old content cannot be mistaken for the new.
            QVERIFY(last.open(QIODevice::WriteOnly));
            last.write(" 7\r\n");
        }
        if (!fullDisk)
            QVERIFY(QFile::setPermissions(rots, QFile::ReadOwner | QFile::ReadGroup));
        f.setTest({direct("q", "a"), direct("q2", "a")});
        f.runTest();
        f.answer(QStringLiteral("b"));
        f.advance();
        f.answer(QStringLiteral("b"));
        // The disk is filled just before the last advance, because that call ends the run and
        // writes the file. Filled earlier, it would test nothing more.
        if (fullDisk)
            disk.fill();
        f.advance();
        disk.empty();
        QCOMPARE(f.prompts.messages.size(), 2);
        QCOMPARE(f.prompts.messages[0].title, QStringLiteral("Marks"));
        QCOMPARE(
            f.prompts.messages[1],
            (ScriptedPrompts::Shown{
                "The wrongly answered questions could not be written to \"rots\": " + reason + ".",
                "Error"}));
        QCOMPARE(f.rots(), QByteArray(" 7\r\n"));
        // The offer to save follows the failure too, and at that moment the file still holds the
        // old run.
        QCOMPARE(f.rotsAtSaveOffer, QList<QByteArray>{QByteArray(" 7\r\n")});
        // Hidden files are listed as well, so a partly written temporary file left in the folder
        // would be found.
        QCOMPARE(
            QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("rots")});
        QVERIFY(f.idle());
    }

    // "rots" is written at every run's end without anyone choosing it, in a
    // folder a class may share: a link in its place is replaced by the file
    // itself, and what it pointed to, another test of the folder or a file
    // outside it, keeps its bytes.
    void rotsLinkIsReplacedItself_data() {
        QTest::addColumn<bool>("outside");
        QTest::newRow("a link to a test in the folder") << false;
        QTest::newRow("a link to a file outside the folder") << true;
    }
    void rotsLinkIsReplacedItself() {
        QFETCH(bool, outside);
        Fixture f;
        QTemporaryDir elsewhere;
        const QString target = outside ? elsewhere.filePath(QStringLiteral("notes.txt"))
                                       : f.dir.filePath(QStringLiteral("Maths.tst"));
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept as it is\r\n");
        }
        const QString rots = f.dir.filePath(QStringLiteral("rots"));
        // The link inside the folder is relative, so it resolves from where the link stands; the
        // one to the outside has the full path.
        QVERIFY(QFile::link(outside ? target : QStringLiteral("Maths.tst"), rots));
        f.setTest({direct("q", "a")});
        f.runTest();
        f.answer(QStringLiteral("b"));
        f.advance();
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{{"You got 0 out of 1(0%) in 0:0:0", "Marks"}}));
        // The name must now belong to a plain file. Had the numbers been written through the link,
        // the target's text checked below would have changed instead.
        QVERIFY(!QFileInfo(rots).isSymLink());
        QCOMPARE(f.rots(), QByteArray(" 0\r\n"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept as it is\r\n"));
        // QDir lists by name, so "Maths.tst" comes before "rots".
        QStringList inFolder{QStringLiteral("rots")};
        if (!outside)
            inFolder.prepend(QStringLiteral("Maths.tst"));
        QCOMPARE(
            QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            inFolder);
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 outside ? QStringList{QStringLiteral("notes.txt")} : QStringList());
    }

    void testEmptiedDuringRun() {
        Fixture f;
        f.setTest({direct("q0", "a"), direct("q1", "a")});
        f.runTest();
        f.answer(QStringLiteral("a"));
        // The test is emptied during the pause, as New Test would.
        f.store->Quests[0].QType.clear();
        f.store->Quests[1].QType.clear();
        // The kinds and the count are both emptied: the refusal concerns an empty test, while the
        // advance looks at the kind of the next slot.
        f.store->QuestCount = 0;
        // Stop Test on an empty store is refused, and the run goes on.
        f.runTest();
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{{"No Questions", Prompts::appTitle()}}));
        QVERIFY(f.run.Running);
        QCOMPARE(controls::action(f.window, "runTestAction")->text(), QStringLiteral("&Stop Test"));
        QVERIFY(f.timer("advanceTimer")->isActive());
        // The end of the test still ends the run.
        f.advance();
        // The question answered before the test was emptied still counts, so the score is 1 of 1.
        QCOMPARE(f.prompts.messages.size(), 2);
        QCOMPARE(f.prompts.messages[1],
                 (ScriptedPrompts::Shown{"You got 1 out of 1(100%) in 0:0:0", "Marks"}));
        QVERIFY(f.idle());
    }

    void thousandSlots() {
        Fixture f;
        // Every slot is filled, so no free slot marks the end. The run has to stop at the limit of
        // the store and must not look for a slot behind the last.
        f.setTest(std::vector<QuestRec>(Store::MaxQuests, direct("q", "a")));
        f.runTest();
        for (int i = 0; i < Store::MaxQuests; ++i) {
            QVERIFY(f.run.Running);
            QCOMPARE(f.run.AskPos, std::int16_t(i));
            f.answer(QStringLiteral("a"));
            f.advance();
        }
        QCOMPARE(f.prompts.messages, (QList<ScriptedPrompts::Shown>{
                                         {"You got 1000 out of 1000(100%) in 0:0:0", "Marks"}}));
        QVERIFY(f.idle());
    }

    // Direct questions.

    void directAnswer_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("same") << "Paris"
                              << "Paris" << true;
        QTest::newRow("letter case differs") << "Paris"
                                             << "PARIS" << true;
        QTest::newRow("blanks around it") << "Paris"
                                          << " Paris\t" << true;
        // Blanks are dropped at the ends and not inside the answer, so this one stays wrong.
        QTest::newRow("another spelling") << "Paris"
                                          << "Pari s" << false;
        // An empty stored answer is matched by pressing Return in the empty box.
        QTest::newRow("empty against empty") << ""
                                             << "" << true;
        QTest::newRow("other answer") << "Paris"
                                      << "london" << false;
        // Letters beyond ASCII are compared without their case too: the small "î" matches the
        // capital "Î".
        QTest::newRow("accented letters") << "Île"
                                          << "îLE" << true;
    }
    void directAnswer() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        Fixture f;
        // The second question keeps the run going after the advance, so the clearing of the mark
        // can be seen apart from the end of the run.
        f.setTest({direct("Capital?", stored.toStdString()), direct("next", "x")});
        f.runTest();
        f.answer(typed);

        QCOMPARE(f.run.DoneCount, std::int16_t(1));
        QCOMPARE(f.run.RightCount, std::int16_t(right ? 1 : 0));
        QCOMPARE(f.run.WrongCount, std::int16_t(right ? 0 : 1));
        QVERIFY(!controls::markImage(f.window)->isHidden());
        QVERIFY(samePicture(controls::markImage(f.window), f.window.display().markPicture(right)));
        QCOMPARE(controls::markImage(f.window)->accessibleName(),
                 right ? QStringLiteral("Right") : QStringLiteral("Wrong"));
        // The mark stands at a fixed height, 300 twips to the right of the answer box.
        QCOMPARE(twips::top(controls::markImage(f.window)), 2760.0);
        QCOMPARE(twips::left(controls::markImage(f.window)),
                 twips::left(controls::answerBox(f.window)) +
                     twips::width(controls::answerBox(f.window)) + 300);
        // The right answer is revealed after a wrong one and stays hidden after a right one.
        QCOMPARE(controls::rightAnswerBar(f.window)->isHidden(), right);
        if (!right)
            QCOMPARE(controls::rightAnswerBar(f.window)->text(), stored);
        // The two panels have different bases. Correct is a share of the questions answered, 1 of
        // 1 being 100%; Done is a share of the whole test, 1 of 2 being 50%.
        QCOMPARE(f.panel(PanelStatusBar::Right),
                 right ? QStringLiteral("Correct 1 (100%)") : QStringLiteral("Correct 0 (0%)"));
        QCOMPARE(f.panel(PanelStatusBar::Done), QStringLiteral("Done 1 (50%)"));
        QVERIFY(f.window.display().answersLocked());
        QVERIFY(f.timer("advanceTimer")->isActive());

        f.advance();
        // The advance takes back all that the mark set: the lock, the timer, the picture, the
        // revealed answer and the typed text.
        QVERIFY(!f.window.display().answersLocked());
        QVERIFY(!f.timer("advanceTimer")->isActive());
        QVERIFY(controls::rightAnswerBar(f.window)->isHidden() &&
                controls::markImage(f.window)->isHidden());
        QVERIFY(controls::answerBox(f.window)->text().isEmpty());
        QCOMPARE(f.run.AskPos, std::int16_t(1));
        QCOMPARE(controls::questionLabel(f.window)->text(), QStringLiteral("next"));
        QVERIFY(!controls::answerBox(f.window)->isHidden() &&
                !controls::bigOk(f.window)->isHidden());
    }

    // Once an answer is marked the boxes shown take no typing until the next
    // question; a box shown while the lock holds is locked as it appears,
    // and every box takes typing again after the advance.
    void shownBoxesLockedWhileMarked() {
        Fixture f;
        f.setTest({direct("Capital?", "Paris"), direct("next", "x")});
        f.runTest();
        f.answer(QStringLiteral("Lyon"));
        QVERIFY(controls::answerBox(f.window)->isReadOnly());
        // Label box 3 has no part in a direct question. Showing it by hand during the pause checks
        // that showing a box applies the lock as well, not just the marking.
        f.window.display().showLabelBox(3);
        QVERIFY(controls::labelBox(f.window, 3)->isReadOnly());
        // The box is hidden again before the advance, so the loop below shows that hidden boxes
        // are unlocked too.
        f.window.display().hideLabel(3);

        f.advance();
        QVERIFY(!controls::answerBox(f.window)->isReadOnly());
        for (QLineEdit* box : controls::labelBoxes(f.window))
            QVERIFY(!box->isReadOnly());
    }

    // The answer takes the keys as soon as its question is shown, at the
    // start and after the advance; a choice kept from the question before
    // keeps the focus with it.
    void answerTakesFocus_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("next");
        QTest::newRow("direct") << "DC"
                                << "answerBox"
                                << "answerBox";
        // Button 2 is chosen in the first question and nothing unsets it, so the second question
        // starts with the focus there and not on button 0.
        QTest::newRow("multiple choice") << "MC"
                                         << "choiceButton0"
                                         << "choiceButton2";
        QTest::newRow("labelling") << "L"
                                   << "labelBox0"
                                   << "labelBox0";
    }
    void answerTakesFocus() {
        QFETCH(QString, kind);
        QFETCH(QString, first);
        QFETCH(QString, next);
        Fixture f;
        const QuestRec quest = kind == QStringLiteral("DC")   ? direct("q", "a")
                               : kind == QStringLiteral("MC") ? multiple("q", {"b", "c", "d"}, "a")
                                                              : labelling("", threeLabels);
        f.setTest({quest, quest});
        // Asks the window for its own focus widget, which it has even when it is not the active
        // window.
        auto focused = [&f] {
            const QWidget* w = f.window.focusWidget();
            return w ? w->objectName() : QString();
        };
        f.runTest();
        QCOMPARE(focused(), first);
        if (kind == QStringLiteral("MC"))
            f.choose(2);
        // The direct and the labelling question are left empty here. They are marked wrong, which
        // still leads to the next question.
        f.clickOK();
        f.advance();
        QCOMPARE(f.run.AskPos, std::int16_t(1));
        QCOMPARE(focused(), next);
    }

    void okInPauseAndOutsideRunMarksNothing() {
        Fixture f;
        f.setTest({direct("q0", "a"), direct("q1", "a")});
        // Before the run the keys and the click still reach the controls, but no question is open,
        // so nothing is counted and no pause begins.
        f.answer(QStringLiteral("a"));
        f.clickOK();
        QCOMPARE(f.run.DoneCount, std::int16_t(0));
        QVERIFY(!f.timer("advanceTimer")->isActive());

        f.runTest();
        f.answer(QStringLiteral("b"));
        // The right answer comes during the pause after the wrong one. Had it been taken, the
        // counters would show two questions done or the mark would have changed.
        f.answer(QStringLiteral("a"));
        f.clickOK();
        QCOMPARE(f.run.DoneCount, std::int16_t(1));
        QCOMPARE(f.run.RightCount, std::int16_t(0));
        QCOMPARE(f.run.WrongCount, std::int16_t(1));
        QVERIFY(samePicture(controls::markImage(f.window), f.window.display().markPicture(false)));
        f.advance();
        QCOMPARE(f.run.AskPos, std::int16_t(1));
        // The next question is marked again, here with the OK label.
        QTest::keyClicks(controls::answerBox(f.window), QStringLiteral("A"));
        f.clickOK();
        QCOMPARE(f.run.RightCount, std::int16_t(1));
        QCOMPARE(f.run.DoneCount, std::int16_t(2));
    }

    // The pause after marking changes nothing of the marked answer: no key
    // or click reaches the answer box, the choices or the label boxes until
    // the next question is shown, where they take input again.
    void pauseChangesNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("direct question") << "DC";
        QTest::newRow("multiple choice") << "MC";
        QTest::newRow("labelling") << "L";
    }
    void pauseChangesNothing() {
        QFETCH(QString, kind);
        Fixture f;
        if (kind == QStringLiteral("DC"))
            f.setTest({direct("q0", "a"), direct("q1", "a")});
        else if (kind == QStringLiteral("MC"))
            f.setTest({multiple("q0", {"b", "c"}, "a"), multiple("q1", {"b", "c"}, "a")});
        else
            f.setTest({labelling(f.picture("p.bmp").toStdString(), threeLabels),
                       labelling(f.picture("p.bmp").toStdString(), threeLabels)});
        f.runTest();

        if (kind == QStringLiteral("DC")) {
            f.answer(QStringLiteral("b"));
            // The locked box drops the letters and the Backspace, so the answer that was marked
            // stays in view.
            type(controls::answerBox(f.window), QStringLiteral("xyz"));
            QTest::keyClick(controls::answerBox(f.window), Qt::Key_Backspace);
            QCOMPARE(controls::answerBox(f.window)->text(), QStringLiteral("b"));
        } else if (kind == QStringLiteral("MC")) {
            f.choose(0);
            f.clickOK();
            QRadioButton* other = controls::choiceButton(f.window, 1);
            // Moving the focus to another choice is possible during the pause, but Return on it
            // must neither choose it nor mark again.
            other->setFocus();
            QTest::keyClick(other, Qt::Key_Return);
            QVERIFY(!other->isChecked());
            f.choose(2);
            QVERIFY(!controls::choiceButton(f.window, 2)->isChecked());
            // The arrow keys normally move the choice within a group of radio buttons, and Space
            // sets it. The lock has to stop these as well as clicks.
            QTest::keyClick(controls::choiceButton(f.window, 0), Qt::Key_Down);
            QTest::keyClick(controls::choiceButton(f.window, 0), Qt::Key_Space);
            QVERIFY(controls::choiceButton(f.window, 0)->isChecked());
            QVERIFY(!controls::choiceButton(f.window, 1)->isChecked() &&
                    !controls::choiceButton(f.window, 2)->isChecked());
        } else {
            type(controls::labelBox(f.window, 0), QStringLiteral("Heart"));
            f.clickOK();
            // Both a box that was filled and one left empty are tried, since each could be
            // changed.
            type(controls::labelBox(f.window, 0), QStringLiteral("s"));
            type(controls::labelBox(f.window, 1), QStringLiteral("Lung"));
            QCOMPARE(controls::labelBox(f.window, 0)->text(), QStringLiteral("Heart"));
            QVERIFY(controls::labelBox(f.window, 1)->text().isEmpty());
        }
        // Each label counts as one item done, so the labelling question adds 3 and the other kinds
        // 1.
        QCOMPARE(f.run.DoneCount, std::int16_t(kind == QStringLiteral("L") ? 3 : 1));

        f.advance();
        QCOMPARE(f.run.AskPos, std::int16_t(1));
        if (kind == QStringLiteral("DC")) {
            type(controls::answerBox(f.window), QStringLiteral("a"));
            QCOMPARE(controls::answerBox(f.window)->text(), QStringLiteral("a"));
        } else if (kind == QStringLiteral("MC")) {
            f.choose(1);
            QVERIFY(controls::choiceButton(f.window, 1)->isChecked());
        } else {
            type(controls::labelBox(f.window, 1), QStringLiteral("Lung"));
            QCOMPARE(controls::labelBox(f.window, 1)->text(), QStringLiteral("Lung"));
        }
    }

    // A long answer and a long label are marked and revealed whole.
    void longAnswersAreKeptWhole() {
        Fixture f;
        // Longer than the 32767 characters a QLineEdit holds unless its limit is raised, so an
        // answer box or reveal box with the default limit would cut the text.
        const std::string longAnswer(40000, 'a');
        const std::string longLabel(40000, 'l');
        f.setTest({direct("q0", longAnswer),
                   labelling(f.picture("p.bmp").toStdString(),
                             {label(300, 450, 3000, 600, 450, 3100, longLabel)})});
        f.runTest();
        // Inserted in one step, as 40000 key presses would be slow. The insertion still obeys the
        // box's limit of length.
        controls::answerBox(f.window)->insert(QString::fromStdString(longAnswer));
        QTest::keyClick(controls::answerBox(f.window), Qt::Key_Return);
        QCOMPARE(f.run.RightCount, std::int16_t(1));
        f.advance();
        controls::labelBox(f.window, 0)->insert(QStringLiteral("wrong"));
        f.clickOK();
        QCOMPARE(controls::revealLabel(f.window, 0)->text().size(), 40000);
    }

    // Answers of ten million characters, pasted into the answer box or
    // chosen, are marked whole; the right answer revealed is shown cut, and
    // read whole by a screen reader.
    void megabyteAnswersAreMarkedWhole() {
        Fixture f;
        const std::string answer(10'000'000, 'a');
        // As long as the right answer and different in its last character alone. A comparison of
        // shortened texts would take the two as equal.
        const std::string wrong = answer.substr(1) + "b";
        f.setTest({direct("q0", answer), direct("q1", answer), multiple("q2", {wrong}, answer)});
        f.runTest();
        QApplication::clipboard()->setText(QString::fromStdString(answer));
        QTest::keyClick(controls::answerBox(f.window), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(controls::answerBox(f.window), Qt::Key_Return);
        QCOMPARE(f.run.RightCount, std::int16_t(1));

        f.advance();
        QTest::keyClick(controls::answerBox(f.window), Qt::Key_V, Qt::ControlModifier);
        // Removes the last of the pasted characters, so the answer is one short and must be marked
        // wrong.
        QTest::keyClick(controls::answerBox(f.window), Qt::Key_Backspace);
        QTest::keyClick(controls::answerBox(f.window), Qt::Key_Return);
        QCOMPARE(f.run.RightCount, std::int16_t(1));
        QLabel* bar = controls::rightAnswerBar(f.window);
        QVERIFY(!bar->isHidden());
        // The bar shows a shortened text, while its accessible name holds the whole answer.
        QVERIFY(bar->text().size() < 10'000);
        // Compared inside QVERIFY because QCOMPARE would print the long texts if they differed.
        QVERIFY(bar->accessibleName() == QString::fromStdString(answer));

        f.advance();
        for (QRadioButton* b : controls::choiceButtons(f.window)) {
            // The two long choices differ only at their end, so the whole text is looked for in
            // the accessible name and not in the caption.
            if (!b->isHidden() && b->accessibleName() == QString::fromStdString(answer))
                f.choose(controls::choiceButtons(f.window).indexOf(b));
        }
        f.clickOK();
        QCOMPARE(f.run.RightCount, std::int16_t(2));
    }

    // Multiple choice.

    void choicesShown() {
        Fixture f;
        f.setTest({multiple("Pick one", {"Salt & pepper", "Oil", "Vinegar"}, "Mustard")});
        f.runTest();
        QCOMPARE(controls::questionLabel(f.window)->text(), QStringLiteral("Pick one"));
        QVERIFY(!controls::questionLabel(f.window)->isHidden() &&
                !controls::bigOk(f.window)->isHidden());
        QVERIFY(controls::answerBox(f.window)->isHidden());
        // Three wrong choices and the right one make four buttons.
        QCOMPARE(f.shownChoices(), 4);
        // A set, because the shuffle leaves the order open. It needs all four texts to match
        // below, so a choice shown twice in place of another is noticed.
        std::set<QString> shown;
        for (int k = 0; k < 4; ++k) {
            QRadioButton* b = controls::choiceButton(f.window, k);
            QVERIFY(!b->isHidden());
            shown.insert(controls::choiceOf(b));
            QCOMPARE(b->accessibleName(), controls::choiceOf(b));
        }
        QCOMPARE(shown, (std::set<QString>{"Salt & pepper", "Oil", "Vinegar", "Mustard"}));
        // "&" is shown as typed, not taken as an access key.
        QCOMPARE(
            controls::choiceButton(f.window, f.buttonOf(QStringLiteral("Salt & pepper")))->text(),
            QStringLiteral("Salt && pepper"));
    }

    void choiceCounts_data() {
        QTest::addColumn<int>("wrongCount");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("notOffered");
        QTest::newRow("no wrong choice") << 0 << 1 << "leftover";
        // Eleven wrong choices and the right one fill all twelve buttons.
        QTest::newRow("eleven wrong choices") << 11 << 12 << "leftover";
        // The right answer keeps its button; the twelfth wrong choice goes.
        QTest::newRow("twelve wrong choices, from a file") << 12 << 12 << "w11";
    }
    void choiceCounts() {
        QFETCH(int, wrongCount);
        QFETCH(int, buttons);
        QFETCH(QString, notOffered);
        Fixture f;
        std::vector<std::string> wrong;
        for (int k = 0; k < wrongCount; ++k)
            wrong.push_back("w" + std::to_string(k));
        // Entries after the first empty one are no choices.
        QuestRec q = multiple("q", wrong, "right");
        // Leaves one empty entry between the last wrong choice and this text: with no wrong choice
        // it goes to the second entry, behind an empty first. With twelve there is no such gap,
        // and the row looks for "w11" instead.
        if (wrongCount < 12)
            q.Answers[wrongCount + 1] = "leftover";
        // Every showing, whatever the shuffle, offers the right answer.
        constexpr int showings = 40;
        // The question fills forty slots, so one run shows forty shuffles of it.
        f.setTest(std::vector<QuestRec>(showings, q));
        f.runTest();
        for (int i = 0; i < showings; ++i) {
            QCOMPARE(f.shownChoices(), buttons);
            QCOMPARE(f.buttonOf(notOffered), -1);
            const int right = f.buttonOf(QStringLiteral("right"));
            // The right answer must have a button each time, above all with twelve wrong choices,
            // where there is one choice more than there are buttons.
            QVERIFY(right >= 0);
            f.choose(right);
            QVERIFY(controls::choiceButton(f.window, right)->isChecked());
            // Return on a choice button acts as OK.
            QTest::keyClick(controls::choiceButton(f.window, right), Qt::Key_Return);
            QCOMPARE(f.run.RightCount, std::int16_t(i + 1));
            QVERIFY(
                samePicture(controls::markImage(f.window), f.window.display().markPicture(true)));
            f.advance();
        }
        QVERIFY(f.idle());
    }

    void chosenChoice_data() {
        QTest::addColumn<QString>("choice");  // empty: none chosen
        QTest::addColumn<bool>("lastOfText"); // the last button offering it, else the first
        QTest::newRow("right answer's text, first button") << "Salt & pepper" << false;
        QTest::newRow("right answer's text, last button") << "Salt & pepper" << true;
        QTest::newRow("wrong chosen") << "Oil" << false;
        QTest::newRow("none chosen") << "" << false;
    }
    void chosenChoice() {
        QFETCH(QString, choice);
        QFETCH(bool, lastOfText);
        const QString rightText = QStringLiteral("Salt & pepper");
        Fixture f;
        // A wrong choice with the right answer's text is right when chosen.
        f.setTest({multiple("q", {"Oil", "Vinegar", "Salt & pepper"}, "Salt & pepper")});
        f.runTest();
        QList<int> withRightText;
        for (int k = 0; k < 4; ++k) {
            if (controls::choiceOf(controls::choiceButton(f.window, k)) == rightText)
                withRightText << k;
        }
        // The right answer's text is offered twice, once as a wrong choice and once as the right
        // one. Which button has which origin cannot be told from outside, and either must count as
        // right.
        QCOMPARE(withRightText.size(), 2);
        // With nothing chosen the first button counts as the answer.
        int chosen = 0;
        if (!choice.isEmpty()) {
            chosen = lastOfText ? withRightText.last() : f.buttonOf(choice);
            f.choose(chosen);
            QVERIFY(controls::choiceButton(f.window, chosen)->isChecked());
        }
        QTest::keyClick(controls::choiceButton(f.window, chosen), Qt::Key_Return);

        const QRadioButton* button = controls::choiceButton(f.window, chosen);
        // Judged from the button's own text: when none is chosen, the shuffle decides whether the
        // first button is right or wrong.
        const bool right = controls::choiceOf(button) == rightText;
        if (!choice.isEmpty())
            QCOMPARE(right, choice == rightText);
        QCOMPARE(f.run.DoneCount, std::int16_t(1));
        QCOMPARE(f.run.RightCount, std::int16_t(right ? 1 : 0));
        QCOMPARE(f.run.WrongCount, std::int16_t(right ? 0 : 1));
        QVERIFY(samePicture(controls::markImage(f.window), f.window.display().markPicture(right)));
        // The mark stands 300 twips to the right of the button that counted and 360 above its top,
        // so its place also tells which button was taken.
        QCOMPARE(twips::left(controls::markImage(f.window)),
                 twips::left(button) + twips::width(button) + 300);
        QCOMPARE(twips::top(controls::markImage(f.window)), twips::top(button) - 360);
        // When wrong, the last button with the right text turns green: the
        // colour its background is painted with.
        for (int k = 0; k < 4; ++k) {
            const QRadioButton* b = controls::choiceButton(f.window, k);
            // After a right answer no button turns green. After a wrong one just one does,
            // although two carry the right text.
            const bool green = !right && k == withRightText.last();
            QCOMPARE(backcolour::of(b) == backcolour::green(), green);
            // Looks at the palette as well as the colour on record, because a button paints its
            // background only when autoFillBackground is set.
            QCOMPARE(b->autoFillBackground() &&
                         b->palette().color(b->backgroundRole()) == backcolour::green(),
                     green);
        }
        // The mark's description names the right answer after a wrong choice, for those who cannot
        // see the green button.
        QCOMPARE(controls::markImage(f.window)->accessibleDescription().contains(rightText),
                 !right);

        f.advance();
        for (auto* b : controls::choiceButtons(f.window)) {
            QVERIFY(b->isHidden());
            QCOMPARE(backcolour::of(b), backcolour::systemButtonFace());
        }
    }

    void chosenChoiceKeptAndHiddenOnesIgnored() {
        Fixture f;
        f.setTest({multiple("q0", {"a", "b", "c"}, "d"), multiple("q1", {"a", "b", "c"}, "d"),
                   multiple("q2", {"x"}, "y"), multiple("q3", {"x"}, "y")});
        f.runTest();
        f.choose(2);
        QVERIFY(controls::choiceButton(f.window, 2)->isChecked());
        f.clickOK();
        f.advance();

        // Nothing unsets the choice: the next question starts with it, and
        // OK at once marks it.
        QVERIFY(controls::choiceButton(f.window, 2)->isChecked());
        // The choices were shuffled anew, so button 2 may hold another text than before. What the
        // mark should be is read from the button.
        const bool secondRight =
            controls::choiceOf(controls::choiceButton(f.window, 2)) == QStringLiteral("d");
        const std::int16_t rightAtSecond = f.run.RightCount;
        f.clickOK();
        // The buttons start at 1200 twips and follow 240 apart. Button 2 is at 1680, so its mark
        // is at 1320, which shows that this button was the one marked.
        QCOMPARE(twips::top(controls::markImage(f.window)), 1200.0 + 240 * 2 - 360);
        QCOMPARE(f.run.RightCount - rightAtSecond, secondRight ? 1 : 0);
        f.advance();

        // Two buttons are shown and button 2, hidden, keeps its choice: none
        // of the shown ones is chosen, so the first button counts.
        QCOMPARE(f.shownChoices(), 2);
        QVERIFY(controls::choiceButton(f.window, 2)->isChecked());
        f.clickOK();
        // The first button is at 1200 and its mark at 840. Had the hidden button 2 counted, the
        // mark would stand at 1320.
        QCOMPARE(twips::top(controls::markImage(f.window)), 1200.0 - 360);
        f.advance();

        // A hidden button whose caption is the right answer is not taken as
        // the right one.
        controls::choiceButton(f.window, 5)->setText(QStringLiteral("y"));
        const int wrong = f.buttonOf(QStringLiteral("x"));
        // The search passes over hidden buttons, so this is the shown "y" and not button 5, which
        // was just given the same caption.
        const int rightButton = f.buttonOf(QStringLiteral("y"));
        f.choose(wrong);
        const std::int16_t rightBefore = f.run.RightCount;
        f.clickOK();
        QCOMPARE(f.run.RightCount, rightBefore);
        QCOMPARE(backcolour::of(controls::choiceButton(f.window, rightButton)),
                 backcolour::green());
        QVERIFY(backcolour::of(controls::choiceButton(f.window, 5)) != backcolour::green());
        // The slot of this question, 3, is the last entry of the list. How many stand before it
        // depends on the shuffles.
        QCOMPARE(f.run.WrongList[f.run.WrongCount - 1], std::int16_t(3));
    }

    void shuffleCoversEveryPosition() {
        Fixture f;
        const QStringList entries{"w0", "w1", "w2", "right"};
        // Four texts in four places make 16 pairs. With a fair shuffle the chance that a given
        // pair never comes up in 300 showings is 0.75 to the power 300, which is practically
        // nothing.
        f.setTest(std::vector<QuestRec>(300, multiple("q", {"w0", "w1", "w2"}, "right")));
        f.runTest();
        std::set<std::pair<QString, int>> seen;
        for (int showing = 0; showing < 300; ++showing) {
            QCOMPARE(f.shownChoices(), 4);
            QStringList shown;
            for (int k = 0; k < 4; ++k) {
                shown << controls::choiceOf(controls::choiceButton(f.window, k));
                seen.insert({shown.last(), k});
            }
            // Sorted, the four texts must be exactly the entries, so no shuffle loses one or shows
            // one twice.
            shown.sort();
            QCOMPARE(shown, (QStringList{"right", "w0", "w1", "w2"}));
            // Nothing needs to be chosen: OK marks the first button, and right or wrong does not
            // matter here.
            f.clickOK();
            f.advance();
        }
        for (const QString& e : entries) {
            for (int k = 0; k < 4; ++k)
                QVERIFY2(seen.count({e, k}), qPrintable(e + QStringLiteral(" never at %1").arg(k)));
        }
    }

    // Labelling.

    void labellingLayout_data() {
        QTest::addColumn<QString>("picture"); // "ok", "none" or "missing"
        QTest::newRow("with its picture") << "ok";
        QTest::newRow("no picture named") << "none";
        QTest::newRow("picture missing") << "missing";
        QTest::newRow("picture a named pipe") << "pipe";
    }
    void labellingLayout() {
        QFETCH(QString, picture);
        Fixture f;
        QString file;
        std::unique_ptr<PipeFeeder> pipe;
        if (picture == QStringLiteral("ok")) {
            file = f.picture(QStringLiteral("body.png"));
        } else if (picture == QStringLiteral("missing")) {
            file = f.dir.filePath(QStringLiteral("gone.bmp"));
        } else if (picture == QStringLiteral("pipe")) {
            // Its writer hands a picture to a reader that waits on it.
            QFile real(f.picture(QStringLiteral("body.png")));
            QVERIFY(real.open(QIODevice::ReadOnly));
            file = f.dir.filePath(QStringLiteral("pipe.png"));
            // The pipe offers the bytes of a real picture, so a reader that opened it would end up
            // with one. The layout must come up without a picture and without waiting on the pipe.
            pipe = std::make_unique<PipeFeeder>(QFile::encodeName(file).toStdString(),
                                                real.readAll().toStdString());
            QVERIFY(pipe->made());
        }
        f.setTest({labelling(file.toStdString(), threeLabels)});
        f.runTest();
        QVERIFY(f.run.Running);
        // Only the ordinary file gives a background. A missing picture or a pipe is treated like a
        // question without one, and the run goes on.
        QCOMPARE(f.window.display().hasBackgroundPicture(), picture == QStringLiteral("ok"));
        if (picture == QStringLiteral("ok"))
            QCOMPARE(f.window.display().backgroundPicture().size(), QSize(200, 150));
        QVERIFY(controls::questionLabel(f.window)->isHidden());
        QVERIFY(!controls::bigOk(f.window)->isHidden());
        for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
            const bool used = k < 3;
            QCOMPARE(controls::labelBox(f.window, k)->isHidden(), !used);
            QCOMPARE(f.window.display().line(k).isVisible(), used);
            if (!used)
                continue;
            const LabelRec& l = threeLabels[k];
            QCOMPARE(f.window.display().line(k).X1(), double(l.X1));
            QCOMPARE(f.window.display().line(k).Y1(), double(l.Y1));
            QCOMPARE(f.window.display().line(k).X2(), double(l.X2));
            QCOMPARE(f.window.display().line(k).Y2(), double(l.Y2));
            // 1450 twips, the second box's top, is not a whole number of pixels at 15 to the
            // pixel. The exact comparison therefore needs the place to be kept in twips and not
            // worked back from pixels.
            QCOMPARE(twips::top(controls::labelBox(f.window, k)), double(l.BoxTop));
            QCOMPARE(twips::left(controls::labelBox(f.window, k)), double(l.BoxLeft));
        }
        // The run goes on whatever became of the picture.
        QTest::keyClicks(controls::labelBox(f.window, 0), QStringLiteral("heart"));
        // Return in any one of the label boxes marks the whole question.
        QTest::keyClick(controls::labelBox(f.window, 0), Qt::Key_Return);
        // All three labels are done, the two left empty being wrong.
        QCOMPARE(f.run.DoneCount, std::int16_t(3));
        QCOMPARE(f.run.RightCount, std::int16_t(1));
        f.advance();
        QVERIFY(f.idle());
        QVERIFY(f.displayCleared());
    }

    void labellingMarks_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<bool>>("right");
        QTest::newRow("one of three wrong")
            << QStringList{"HEART", " Lung ", "Lever"} << QList<bool>{true, true, false};
        QTest::newRow("all wrong") << QStringList{"", "x", "y"} << QList<bool>{false, false, false};
        QTest::newRow("all right")
            << QStringList{"heart", "lung", "liver"} << QList<bool>{true, true, true};
    }
    void labellingMarks() {
        QFETCH(QStringList, typed);
        QFETCH(QList<bool>, right);
        Fixture f;
        // The direct question comes first so that the labels stand in slot 1; an entry of 1 in the
        // list of wrong answers cannot then be confused with a count or a default of 0.
        f.setTest({direct("first", "a"), labelling("", threeLabels)});
        f.runTest();
        f.answer(QStringLiteral("a"));
        f.advance();
        for (int k = 0; k < 3; ++k)
            QTest::keyClicks(controls::labelBox(f.window, k), typed[k]);
        QTest::keyClick(controls::labelBox(f.window, 2), Qt::Key_Return);

        const int rights = static_cast<int>(right.count(true));
        // One direct question and three labels make four items done, though the run has asked two
        // questions.
        QCOMPARE(f.run.DoneCount, std::int16_t(1 + 3));
        QCOMPARE(f.run.RightCount, std::int16_t(1 + rights));
        // One wrong label or three, the question is listed once, by its slot.
        QCOMPARE(f.run.WrongCount, std::int16_t(rights == 3 ? 0 : 1));
        if (rights != 3)
            QCOMPARE(f.run.WrongList[0], std::int16_t(1));
        QVERIFY(controls::markImage(f.window)->isHidden()); // no tick or cross
        // Children of a widget are stacked in the order of this list, the later ones on top.
        const QObjectList stacking = f.window.display().children();
        for (int k = 0; k < 3; ++k) {
            QLineEdit* box = controls::labelBox(f.window, k);
            QLineEdit* reveal = controls::revealLabel(f.window, k);
            QCOMPARE(backcolour::of(box), right[k] ? backcolour::green() : backcolour::red());
            QCOMPARE(reveal->isHidden(), right[k]);
            if (right[k])
                continue;
            QCOMPARE(reveal->text(), QString::fromStdString(threeLabels[k].LabelText));
            QCOMPARE(twips::top(reveal), double(threeLabels[k].BoxTop));
            // The revealed label is set 100 twips to the right of its box and overlaps it, so it
            // must be stacked above the box to be read.
            QCOMPARE(twips::left(reveal), threeLabels[k].BoxLeft + 100.0);
            QVERIFY(stacking.indexOf(reveal) > stacking.indexOf(box));
        }

        // The end of the pause hides the boxes and gives them back their
        // normal colour; the texts of the revealed labels stay.
        f.advance();
        for (int k = 0; k < 3; ++k) {
            QVERIFY(controls::labelBox(f.window, k)->isHidden() &&
                    controls::revealLabel(f.window, k)->isHidden());
            QCOMPARE(backcolour::of(controls::labelBox(f.window, k)),
                     backcolour::systemWindowBackground());
        }
    }

    // Every question shown is told with its slot once it stands on the
    // display; the end of the test shows none.
    void questionShownTellsItsSlot() {
        Fixture f;
        f.setTest({direct("first", "a"), labelling("", threeLabels)});
        // The spy is made before the run starts, because the first question is told within that
        // call.
        QSignalSpy shown(&f.runner, &Runner::questionShown);
        f.runTest();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(0).toInt(), 0);
        f.answer(QStringLiteral("a"));
        f.advance();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).at(0).toInt(), 1);
        // The last label box is out by the time the second signal has been counted.
        QVERIFY(!controls::labelBox(f.window, 2)->isHidden());
        f.clickOK();
        f.advance();
        QVERIFY(f.idle());
        // The advance after the last question ends the run without another signal.
        QCOMPARE(shown.size(), 2);
    }

    void labellingWithoutLabels() {
        Fixture f;
        const QString file = f.picture(QStringLiteral("map.png"));
        f.setTest({labelling(file.toStdString(), {}), direct("after", "a")});
        f.runTest();
        QVERIFY(f.window.display().hasBackgroundPicture());
        QVERIFY(!controls::bigOk(f.window)->isHidden());
        for (int k = 0; k < QuestRec::MaxListEntries; ++k)
            QVERIFY(controls::labelBox(f.window, k)->isHidden() &&
                    !f.window.display().line(k).isVisible());
        // With no labels there is nothing to count, but OK must still start the pause; without it
        // the run could not leave this question.
        f.clickOK();
        QCOMPARE(f.run.DoneCount, std::int16_t(0));
        QCOMPARE(f.run.WrongCount, std::int16_t(0));
        QVERIFY(f.timer("advanceTimer")->isActive());
        f.advance();
        // The picture belongs to the labelling question and goes with it; the direct question
        // after it has none.
        QVERIFY(!f.window.display().hasBackgroundPicture());
        QCOMPARE(controls::questionLabel(f.window)->text(), QStringLiteral("after"));
    }

    // Stop Test during the pause.

    void stopInPause_data() {
        QTest::addColumn<bool>("labels"); // else multiple choice
        QTest::newRow("labelling") << true;
        QTest::newRow("multiple choice") << false;
    }
    void stopInPause() {
        QFETCH(bool, labels);
        Fixture f;
        const QuestRec first =
            labels ? labelling("", threeLabels) : multiple("q", {"a", "b", "c"}, "d");
        f.setTest({first, direct("second", "a")});
        f.runTest();
        // One label is right and two stay empty, so the score is 1 of 3. In the other row a wrong
        // choice gives 0 of 1.
        if (labels)
            QTest::keyClicks(controls::labelBox(f.window, 0), QStringLiteral("heart"));
        else
            f.choose(f.buttonOf(QStringLiteral("a")));
        f.clickOK();
        QCOMPARE(f.run.WrongCount, std::int16_t(1));

        // Stops the run while the timer of the pause is still running. The stop has to clear what
        // the advance would have cleared.
        f.runTest();
        QCOMPARE(f.prompts.lastText(), labels ? QStringLiteral("You got 1 out of 3(33%) in 0:0:0")
                                              : QStringLiteral("You got 0 out of 1(0%) in 0:0:0"));
        QVERIFY(f.idle());
        // If the lock outlived the run, the first question of the next one would take no answer.
        QVERIFY(!f.window.display().answersLocked());
        QVERIFY(f.displayCleared());
        QVERIFY(controls::bigOk(f.window)->isHidden());
        // Red and green must be gone from all the boxes and choices although no advance put them
        // back.
        for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
            QCOMPARE(backcolour::of(controls::labelBox(f.window, k)),
                     backcolour::systemWindowBackground());
            QCOMPARE(backcolour::of(controls::choiceButton(f.window, k)),
                     backcolour::systemButtonFace());
        }

        // The next run accepts the answer to its first question.
        f.runTest();
        QCOMPARE(f.run.AskPos, std::int16_t(0));
        // OK without typing or choosing is enough: the counter shows that marking works again,
        // three items for the labels and one for the choice.
        f.clickOK();
        QCOMPARE(f.run.DoneCount, std::int16_t(labels ? 3 : 1));
        QVERIFY(f.timer("advanceTimer")->isActive());
    }

    // The marks are put back only where a mark coloured, until the
    // desktop's colours change: then every box and choice takes the new
    // ones, those no mark coloured as well.
    void marksClearedInTheDesktopsNewColours() {
        Fixture f;
        f.setTest({multiple("q1", {"a", "b", "c"}, "d"), multiple("q2", {"a", "b", "c"}, "d"),
                   labelling("", threeLabels), direct("last", "a")});
        f.runTest();
        // A wrong choice, so that a button is coloured green and has to be put back in the old
        // colours first.
        f.choose(f.buttonOf(QStringLiteral("a")));
        f.clickOK();
        const int green = f.buttonOf(QStringLiteral("d"));
        QCOMPARE(backcolour::of(controls::choiceButton(f.window, green)), backcolour::green());
        f.advance();
        for (auto* b : controls::choiceButtons(f.window))
            QCOMPARE(backcolour::of(b), backcolour::systemButtonFace());

        const QPalette before = QApplication::palette();
        // The desktop's colours as they were, whatever fails.
        struct Restore {
            QPalette palette;
            ~Restore() { QApplication::setPalette(palette); }
        } restore{before};
        QPalette changed = before;
        changed.setColor(QPalette::Button, QColor(10, 20, 30));
        changed.setColor(QPalette::Base, QColor(40, 50, 60));
        QApplication::setPalette(changed);
        // The right choice colours no button. If the buttons take the new colours now, it is
        // because of the changed palette and not because a mark was undone.
        f.choose(f.buttonOf(QStringLiteral("d")));
        f.clickOK();
        f.advance();
        // The results are kept and checked at the end, so that the label boxes are tried too even
        // when the choices failed.
        const bool allNew =
            std::ranges::all_of(controls::choiceButtons(f.window), [](QRadioButton* b) {
                return backcolour::of(b) == QColor(10, 20, 30);
            });
        bool boxesNew = true;
        for (int k = 0; k < QuestRec::MaxListEntries; ++k)
            boxesNew = boxesNew && backcolour::of(controls::labelBox(f.window, k)) ==
                                       QColor(40, 50, 60);

        // A mark of a label, and the boxes put back in the desktop's colours
        // once more.
        QTest::keyClicks(controls::labelBox(f.window, 0), QStringLiteral("spleen"));
        // "spleen" is not the first label's text, so its box turns red while the changed colours
        // hold.
        f.clickOK();
        QCOMPARE(backcolour::of(controls::labelBox(f.window, 0)), backcolour::red());
        // The colours change back during the pause, with the red mark still showing; the advance
        // must take the present colours and not those from when the mark was made.
        QApplication::setPalette(before);
        f.advance();
        bool boxesBack = true;
        for (int k = 0; k < QuestRec::MaxListEntries; ++k)
            boxesBack = boxesBack && backcolour::of(controls::labelBox(f.window, k)) ==
                                         backcolour::systemWindowBackground();
        QVERIFY(allNew);
        QVERIFY(boxesNew);
        QVERIFY(boxesBack);
    }
};

// These tests need real widgets, so they run under an application with a user interface.
QTEST_MAIN(TestRunner)
#include "tst_runner.moc"
