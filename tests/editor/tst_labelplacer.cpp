// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorfixture.h"
#include "tests/support/controls.h"
#include "tests/support/labelrecstring.h"

#include "editor/labelplacer.h"
#include "mainwin/drawingarea.h"
#include "widgets/clicklabel.h"
#include "widgets/lineshape.h"
#include "widgets/twips.h"

#include <QApplication>

namespace {
using Shown = ScriptedPrompts::Shown;

// The editor and label placement wired as the program wires them.
struct LabelFixture : EditorFixture {
    // The signals join three objects that do not call each other here: the display reports the
    // mouse and OK, the placer handles them, and the editor hides and returns. All live in one
    // thread, so the slots run inside the emit and a test can check the result on its next line.
    LabelFixture() {
        QObject::connect(&editor, &QuestionEditor::labelsRequested, &placer,
                         &LabelPlacer::startPlacement);
        QObject::connect(&placer, &LabelPlacer::placementStarted, &editor, &QWidget::hide);
        // The placer stores labels only. Through this connection the editor writes the question
        // itself, which is how a new question gets its kind and picture.
        QObject::connect(&placer, &LabelPlacer::aboutToStoreLabels, &editor,
                         &QuestionEditor::storeLabellingQuestion);
        QObject::connect(&placer, &LabelPlacer::placementFinished, &editor,
                         &QuestionEditor::editTest);
        QObject::connect(&window.display(), &TestDisplay::pressed, &placer,
                         &LabelPlacer::mousePressed);
        QObject::connect(&window.display(), &TestDisplay::moved, &placer, &LabelPlacer::mouseMoved);
        QObject::connect(&window.display(), &TestDisplay::released, &placer,
                         &LabelPlacer::mouseReleased);
        QObject::connect(&window.display(), &TestDisplay::okClicked, &placer,
                         &LabelPlacer::confirm);
        // Boxes, lines and OK count as visible only inside a window that is shown.
        window.show();
    }

    // Slot 0 as a labelling question with `count` labels, the editor open on
    // it with its picture named. Without labels, a new question written as
    // the user does: Labelling picked in a fresh editor and the picture typed.
    void openLabelling(int count) {
        // Goes through the keyboard and leaves the store alone, so tests that start from zero
        // labels also cover the writing of a new question on confirmation.
        if (count == 0) {
            editor.editTest();
            pick(QuestionEditor::Labelling);
            type(0, picture());
            return;
        }
        // The numbers follow the shape of a label placed to the right: the box's left edge is the
        // line's far end and its top is 143 above that end, 300 - 143 = 157. Each further label is
        // shifted by 10 both ways, so label 2 runs from (120, 220) to (620, 320) with its box at
        // top 177.
        QuestRec& q = store->Quests[0];
        q.QType = "L";
        q.PicFile = picture().toStdString();
        for (int k = 0; k < count; ++k) {
            LabelRec& l = q.Labels[k];
            l.LabelText = "old " + std::to_string(k);
            l.X1 = static_cast<std::int16_t>(100 + 10 * k);
            l.Y1 = static_cast<std::int16_t>(200 + 10 * k);
            l.X2 = static_cast<std::int16_t>(600 + 10 * k);
            l.Y2 = static_cast<std::int16_t>(300 + 10 * k);
            l.BoxTop = static_cast<std::int16_t>(157 + 10 * k);
            l.BoxLeft = static_cast<std::int16_t>(600 + 10 * k);
        }
        // The question must be in the store and counted before the editor loads it, and the editor
        // must have loaded it before it is shown, since editTest shows whatever the editor already
        // holds.
        store->QuestCount = 1;
        editor.setUpForEditPos();
        editor.editTest();
    }

    void pressLabels() {
        QTest::mouseClick(controls::button(editor, "labelsButton"), Qt::LeftButton);
    }

    // One new label through the mouse handlers: anchor, two moves, fix, text.
    void place(double x, double y, const QString& text) {
        // Read before the first press, because that press shows the new box and the count would
        // then be one too high. Placement must be waiting for an anchor, and (x, y) must be clear
        // of labels already drawn, as a press on or near one takes hold of it instead.
        const int k = boxesShown();
        emit window.display().pressed(x, y);
        emit window.display().moved(x + 600, y);
        // The second move makes the result independent of where the line ended before. If the
        // first move went left, the end is at x + 600 - 500 = x + 100, already past the anchor, so
        // this move turns right. The fixing press then leaves the end at x + 800 + 500 = x + 1300.
        emit window.display().moved(x + 700, y);
        emit window.display().pressed(x + 800, y + 100);
        QTest::keyClicks(controls::labelBox(window, k), text);
    }

    int labelsOf(int slot) const { return store->slotMarks(slot); }
    bool placing() const { return placer.placing(); }

    const LineShape& line(int k) { return window.display().line(k); }
    QLineEdit* box(int k) const { return controls::labelBox(window, k); }

    // The label boxes shown, from the first: while placement waits for an
    // anchor, the labels drawn so far.
    int boxesShown() const {
        // Stops at the first hidden box, so a box showing after a gap is not counted. The bound is
        // tested first to keep the index within the boxes that exist.
        int n = 0;
        while (n < QuestRec::MaxListEntries && !box(n)->isHidden())
            ++n;
        return n;
    }

    // Every box's place and line's ends, as the display shows them.
    QList<double> drawn() {
        // Six numbers per label, hidden ones included. They are only compared with an earlier
        // reading, so exact equality of doubles is what is wanted.
        QList<double> out;
        for (int k = 0; k < QuestRec::MaxListEntries; ++k)
            out << twips::top(box(k)) << twips::left(box(k)) << line(k).X1() << line(k).Y1()
                << line(k).X2() << line(k).Y2();
        return out;
    }

    // Placement waits for an anchor: it is on, and a move leaves every box
    // and line where it was, since only a box that follows the mouse moves.
    bool awaitingAnchor() {
        // With placement off a move changes nothing either, so that case is ruled out first. The
        // probe point is far from the positions used in the tests; if a box is following the
        // mouse, the probe really drags it there.
        if (!placing())
            return false;
        const QList<double> before = drawn();
        emit window.display().moved(12345, 6789);
        return drawn() == before;
    }

    // The next press anchors label k: its line starts at the pointer and
    // its box shows 143 twips below it, the next box still hidden.
    void expectAnchor(int k, double x, double y) {
        // Use it only while placement waits for an anchor and labels 0 to k - 1 are drawn. A
        // failing check returns from this helper alone; the calling test is marked as failed but
        // runs on.
        emit window.display().pressed(x, y);
        QVERIFY(!box(k)->isHidden());
        QCOMPARE(twips::top(box(k)), y + 143);
        QCOMPARE(twips::left(box(k)), x);
        QCOMPARE(line(k).X1(), x);
        QCOMPARE(line(k).Y1(), y);
        QVERIFY(line(k).isVisible());
        QVERIFY(k + 1 == QuestRec::MaxListEntries || box(k + 1)->isHidden());
    }
};

struct Point {
    double x, y;
};
// Top comes before left, the reverse of Point's x before y, which matters for the bare braces in
// workedExample.
struct Box {
    double top, left;
};
} // namespace

// Follows label placement from the Labels button to the stored records. For a new label one press
// anchors the line, moves drag its far end and box, a second press fixes them and the text is
// typed; OK then stores the labels and brings the editor back. Positions are in twips. The far end
// lies 500 twips beyond the pointer on the right side and 500 short of it on the left, where the
// box starts another 2400 further left.
class TestLabelPlacer : public QObject {
    Q_OBJECT
private slots:
    // The confirmation stores labels, never a kind of its own: a question
    // the editor shows as another kind (a test opened meanwhile) keeps it.
    void confirmationKeepsAnotherKind() {
        LabelFixture f;
        f.openLabelling(0);
        f.pressLabels();
        QVERIFY(f.placing());
        f.place(1000, 1000, QStringLiteral("x"));
        // Changing slot 0 and loading it into the editor during placement stands for a test being
        // opened meanwhile. OK still asks the editor to store its question, and the editor, now
        // showing a direct question, must leave the kind and text alone.
        QuestRec& q = f.store->Quests[0];
        q.QType = "DC";
        q.QText = "loaded question";
        f.store->QuestCount = 1;
        f.editor.setUpForEditPos();
        QCOMPARE(controls::kindList(f.editor)->currentIndex(), int(QuestionEditor::DirectQuestion));
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);
        QVERIFY(!f.placing());
        QCOMPARE(q.QType, std::string("DC"));
        QCOMPARE(q.QText, std::string("loaded question"));
        QCOMPARE(f.labelsOf(0), 1);
    }

    void labelsButtonStartsPlacement() {
        LabelFixture f;
        f.openLabelling(3);
        f.pressLabels();
        QVERIFY(f.prompts.messages.isEmpty());
        QVERIFY(!f.editor.isVisible());
        QVERIFY(controls::bigOk(f.window)->isVisible());
        QVERIFY(f.awaitingAnchor());
        // 40 by 30 is the size of the picture the fixture writes, so this shows that the named
        // file was loaded.
        QCOMPARE(f.window.display().backgroundPicture().size(), QSize(40, 30));
        for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
            QCOMPARE(controls::labelBox(f.window, k)->isVisible(), k < 3);
            QCOMPARE(f.line(k).isVisible(), k < 3);
        }
        QCOMPARE(controls::labelBox(f.window, 2)->text(), QStringLiteral("old 2"));
        // Label 2 of openLabelling: 100 + 20, 200 + 20, 600 + 20 and 300 + 20, with the box at 157
        // + 20 and 600 + 20.
        QCOMPARE(f.line(2).X1(), 120.0);
        QCOMPARE(f.line(2).Y1(), 220.0);
        QCOMPARE(f.line(2).X2(), 620.0);
        QCOMPARE(f.line(2).Y2(), 320.0);
        QCOMPARE(twips::top(controls::labelBox(f.window, 2)), 177.0);
        QCOMPARE(twips::left(controls::labelBox(f.window, 2)), 620.0);
        QCOMPARE(twips::width(controls::labelBox(f.window, 2)), 2415.0);
        // The main window is active again, which put OK at the bottom centre.
        QTRY_COMPARE(QApplication::activeWindow(), &f.window);
        const double H = twips::fromPx(f.window.frameGeometry().height());
        QCOMPARE(twips::top(controls::bigOk(f.window)), H - 1095 - 1000);
        // The three are drawn; the next to be placed is the fourth.
        f.expectAnchor(3, 1000, 2000);
    }

    void labelsButtonChecksThePicture() {
        LabelFixture f;
        f.editor.editTest();
        f.pick(QuestionEditor::Labelling);
        // The name is typed and Enter pressed in the box, so the route is the user's own: the
        // default button for Labelling asks for placement only when the picture can be used.
        f.type(0, f.dir.filePath(QStringLiteral("missing.bmp")));
        QTest::keyClick(controls::rowBox(f.editor, 0), Qt::Key_Return); // Enter presses Labels
        QCOMPARE(f.prompts.messages, (QList<Shown>{{"Image does not exist!", "Error"}}));
        QVERIFY(f.editor.isVisible());
        QVERIFY(!f.placing());
        QVERIFY(!controls::bigOk(f.window)->isVisible());

        // The same editor goes on after the refusal. Typing replaces the bad name, and the second
        // Enter gets through.
        f.type(0, f.picture());
        QTest::keyClick(controls::rowBox(f.editor, 0), Qt::Key_Return);
        QVERIFY(f.awaitingAnchor());
        QVERIFY(!f.editor.isVisible());
    }

    void withoutAPictureNameThePlainWindow() {
        LabelFixture f;
        // A picture is put up first so that starting without a name has something to remove.
        f.window.display().setBackgroundPicture(f.picture());
        f.placer.startPlacement(QString());
        QVERIFY(!f.window.display().hasBackgroundPicture());
        QVERIFY(f.awaitingAnchor());

        // A picture gone since the check: told, and placement goes on.
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);
        QVERIFY(!f.placing());
        // Called directly, past the editor's own check, so that it is the placer that meets the
        // missing file.
        f.placer.startPlacement(f.dir.filePath(QStringLiteral("gone.bmp")));
        QCOMPARE(f.prompts.messages, (QList<Shown>{{"Image does not exist!", "Error"}}));
        QVERIFY(f.awaitingAnchor());

        // One that has become a named pipe is no picture either, at once.
        const auto pipe = f.picturePipe(QStringLiteral("pipe.bmp"));
        // Without a real pipe on disk the rest would only repeat the missing-file case.
        QVERIFY(pipe->made());
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);
        // Drops the message from the missing file, so the list compared below holds only what the
        // pipe caused.
        f.prompts.clear();
        f.placer.startPlacement(f.dir.filePath(QStringLiteral("pipe.bmp")));
        QCOMPARE(f.prompts.messages, (QList<Shown>{{"Image does not exist!", "Error"}}));
        QVERIFY(!f.window.display().hasBackgroundPicture());
        QVERIFY(f.awaitingAnchor());
    }

    // Traces one label event by event. The side is chosen by where the line ended before the
    // event: beyond the anchor means right, otherwise left. From 3600, left of 5000, the move to
    // 5200 goes left to 5200 - 500 = 4700, with the box at 4700 - 2400 = 2300. The move to 5600 is
    // still left and ends at 5100, so the one to 5700 goes right to 6200.
    void workedExample() {
        LabelFixture f;
        f.openLabelling(0);
        f.pressLabels();
        QCOMPARE(f.line(0).X2(), 3600.0); // not used since start-up

        struct Event {
            bool press;
            Point at;
            Point lineEnd; // {0, 0}: left as it was
            Box box;
        };
        const Event events[] = {
            {true, {5000, 3000}, {0, 0}, {3143, 5000}},
            {false, {5200, 3100}, {4700, 3100}, {2957, 2300}},
            {false, {5600, 3100}, {5100, 3100}, {2957, 2700}},
            {false, {5700, 3100}, {6200, 3100}, {2957, 6200}},
            {true, {5800, 3200}, {6300, 3200}, {3057, 6300}},
        };
        // Read from the line before the first event, as the anchoring press must leave the far
        // end's height untouched as well.
        const double startEndY = f.line(0).Y2();
        for (const Event& e : events) {
            const QByteArray where = QByteArray::number(e.at.x) + ", " + QByteArray::number(e.at.y);
            if (e.press)
                emit f.window.display().pressed(e.at.x, e.at.y);
            else
                emit f.window.display().moved(e.at.x, e.at.y);
            // An x of 0 serves as the mark for "unchanged"; none of the ends in the table lies at
            // 0, so it cannot be mistaken for a real one.
            const Point end = e.lineEnd.x == 0 ? Point{3600, startEndY} : e.lineEnd;
            QVERIFY2(f.line(0).X2() == end.x && f.line(0).Y2() == end.y, where);
            QVERIFY2(twips::top(controls::labelBox(f.window, 0)) == e.box.top, where);
            QVERIFY2(twips::left(controls::labelBox(f.window, 0)) == e.box.left, where);
            // Checked after each event: the anchor stays put while the far end and the box move.
            QCOMPARE(f.line(0).X1(), 5000.0);
            QCOMPARE(f.line(0).Y1(), 3000.0);
        }
        QCOMPARE(f.window.focusWidget(), controls::labelBox(f.window, 0));
        // The fixing press ends the following, so the probe must leave the box where it is, and a
        // further press would start label 1.
        QVERIFY(f.awaitingAnchor());
        QCOMPARE(f.boxesShown(), 1);
        QTest::keyClicks(controls::labelBox(f.window, 0), QStringLiteral("aorta"));
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);

        // The record lists both x values, then both y values, then the box's top and left: from
        // (5000, 3000) to (6300, 3200), with the top at 3200 - 143 = 3057.
        QCOMPARE(f.store->Quests[0].Labels[0],
                 (LabelRec{5000, 6300, 3000, 3200, 3057, 6300, "aorta"}));
    }

    // The anchoring click leaves the line's far end where it was last drawn,
    // and the first move chooses the box's side by it: at 3600 for a line
    // not used since start-up, otherwise where a run or the last placement
    // left it.
    void farEndStaysWhereItWasLastDrawn_data() {
        QTest::addColumn<QString>("lastDrawn");
        QTest::addColumn<double>("endX");
        QTest::addColumn<double>("endY");
        QTest::newRow("not used since start-up") << "nothing" << 3600.0 << 1200.0;
        QTest::newRow("by a run's labelling question") << "run" << 1000.0 << 700.0;
        QTest::newRow("a run's multiple-choice question draws none")
            << "choices" << 3600.0 << 1200.0;
        QTest::newRow("by the last placement") << "placement" << 1400.0 << 600.0;
    }
    void farEndStaysWhereItWasLastDrawn() {
        QFETCH(QString, lastDrawn);
        QFETCH(double, endX);
        QFETCH(double, endY);
        LabelFixture f;
        QuestRec shown;
        shown.QType = lastDrawn == QStringLiteral("run") ? "L" : "MC";
        // The multiple-choice record carries the same label on purpose: linesShown has to go by
        // the kind, not by labels that happen to be filled in.
        shown.Labels[0] = LabelRec{300, 1000, 700, 700, 557, 1000, "shown"};
        if (lastDrawn != QStringLiteral("nothing"))
            f.placer.linesShown(shown);
        f.openLabelling(0);
        f.pressLabels();
        if (lastDrawn == QStringLiteral("placement")) {
            emit f.window.display().pressed(2000, 500);
            // No move comes between the presses, so this one picks the side itself: 3600 lies
            // beyond 2000, which gives 900 + 500 = 1400.
            emit f.window.display().pressed(900, 600); // right, by 3600: ends at 1400
            QTest::keyClicks(f.box(0), QStringLiteral("first"));
            QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);
            QCOMPARE(f.store->Quests[0].Labels[0].X2, std::int16_t(1400));
            f.store->Quests[0].Labels[0] = LabelRec{};
            f.pressLabels();
            QCOMPARE(f.boxesShown(), 0);
        }

        emit f.window.display().pressed(1500, 3000);
        QCOMPARE(f.line(0).X2(), endX);
        QCOMPARE(f.line(0).Y2(), endY);
        emit f.window.display().moved(1600, 3100);
        // Of the three ends only 3600 lies beyond the anchor, and the move to 1600 then ends at
        // 2100. For 1000 and 1400 it goes left to 1100, with the box at 1100 - 2400 = -1300, off
        // the edge of the window.
        const bool right = endX > 1500;
        QCOMPARE(f.line(0).X2(), right ? 2100.0 : 1100.0);
        QCOMPARE(twips::left(f.box(0)), right ? 2100.0 : -1300.0);
    }

    // The side depends on the previous end, not on the pointer, so a repeated position can flip
    // it. At 4500 the first move is still on the right and ends exactly on the anchor, 4500 + 500
    // = 5000; equal does not count as beyond, so the repeat goes left to 4000.
    void sideChangesBackAtTheMargin() {
        LabelFixture f;
        f.openLabelling(0);
        f.pressLabels();
        emit f.window.display().pressed(5000, 3000);
        emit f.window.display().moved(5600, 3000); // left, by the end at 3600
        emit f.window.display().moved(5600, 3000); // right, by 5100
        QCOMPARE(f.line(0).X2(), 6100.0);
        emit f.window.display().moved(4500, 3000); // still right, by 6100
        QCOMPARE(f.line(0).X2(), 5000.0);
        emit f.window.display().moved(4500, 3000); // the end equals the anchor: left
        QCOMPARE(f.line(0).X2(), 4000.0);
        QCOMPARE(twips::left(controls::labelBox(f.window, 0)), 1600.0);
    }

    void marksAfterConfirming_data() {
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("marksBefore");
        QTest::addColumn<QString>("marksAfter");
        QTest::newRow("first question, four new labels") << 0 << 4 << "Marks: 0"
                                                         << "Marks: 4";
        QTest::newRow("three existing, two new") << 3 << 2 << "Marks: 3"
                                                 << "Marks: 5";
        QTest::newRow("confirmed again without a new label") << 3 << 0 << "Marks: 3"
                                                             << "Marks: 3";
    }
    void marksAfterConfirming() {
        QFETCH(int, existing);
        QFETCH(int, added);
        QFETCH(QString, marksBefore);
        QFETCH(QString, marksAfter);
        LabelFixture f;
        f.openLabelling(existing);
        // openLabelling fills the store directly for existing labels, which sends no change
        // signal, so the panel has to be refreshed by hand before it is read.
        f.window.showStatus();
        QCOMPARE(f.panel(PanelStatusBar::Marks), marksBefore);
        f.pressLabels();
        for (int i = 0; i < added; ++i)
            f.place(1000, 1000 + 600 * i, QStringLiteral("new %1").arg(i));
        // Nothing is stored before the confirmation.
        QCOMPARE(f.store->Quests[0].labelCount(), existing);
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);

        QCOMPARE(f.labelsOf(0), existing + added);
        // One question in both cases: a new one is counted on confirmation, and one that was
        // already counted is not counted again.
        QCOMPARE(f.store->QuestCount, std::int16_t(1));
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 1"));
        QCOMPARE(f.panel(PanelStatusBar::Marks), marksAfter);
        const QuestRec& q = f.store->Quests[0];
        QCOMPARE(q.QType, std::string("L"));
        QCOMPARE(QString::fromStdString(q.PicFile), f.picture());
        if (existing > 0) {
            // The last of the old labels must come through with its text and place unchanged, the
            // new ones following it without a gap.
            QCOMPARE(q.Labels[existing - 1].LabelText, "old " + std::to_string(existing - 1));
            QCOMPARE(q.Labels[existing - 1].BoxLeft, std::int16_t(600 + 10 * (existing - 1)));
        }
        if (added > 0) {
            const LabelRec& last = q.Labels[existing + added - 1];
            QCOMPARE(QString::fromStdString(last.LabelText),
                     QStringLiteral("new %1").arg(added - 1));
            QCOMPARE(last.X1, std::int16_t(1000));
            QCOMPARE(last.Y1, std::int16_t(1000 + 600 * (added - 1)));
            // place fixes the label with a press at 1000 + 800, to the right, so the end is at
            // 1800 + 500 = 2300.
            QCOMPARE(last.X2, std::int16_t(2300));
        }

        // Placement is over and the editor is back.
        QVERIFY(!f.placing());
        QVERIFY(f.editor.isVisible());
        QVERIFY(!controls::bigOk(f.window)->isVisible());
        QVERIFY(!f.window.display().hasBackgroundPicture());
        for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
            QVERIFY(controls::labelBox(f.window, k)->isHidden());
            QVERIFY(controls::labelBox(f.window, k)->text().isEmpty());
            QVERIFY(!f.line(k).isVisible());
        }
        // Asked again because the boxes have been emptied since: clearing the display must not
        // reach the stored labels.
        QCOMPARE(q.labelCount(), existing + added);
        QVERIFY(f.prompts.messages.isEmpty());
    }

    void labelLimit_data() {
        QTest::addColumn<int>("existing");
        QTest::newRow("twelve labels") << 12;
        QTest::newRow("eleven labels") << 11;
    }
    // Twelve labels are the most that can be placed. Starting from eleven shows that the twelfth
    // still goes in without a message; after that both cases must behave alike.
    void labelLimit() {
        QFETCH(int, existing);
        LabelFixture f;
        f.openLabelling(existing);
        f.pressLabels();
        if (existing == 11) {
            f.place(500, 5000, QStringLiteral("twelfth"));
            QVERIFY(f.prompts.messages.isEmpty());
            QCOMPARE(f.boxesShown(), 12);
        }
        // Pressed twice to show that a refusal leaves placement waiting as before: one message per
        // press, and no box starts to follow the mouse.
        for (int i = 0; i < 2; ++i) {
            emit f.window.display().pressed(800, 800);
            QCOMPARE(f.prompts.messages.size(), i + 1);
            QCOMPARE(f.prompts.messages.last(), (Shown{"Label limit Exceeded!", "Error"}));
            QVERIFY(f.awaitingAnchor());
        }
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);
        QCOMPARE(f.labelsOf(0), 12);
        QCOMPARE(f.panel(PanelStatusBar::Marks), QStringLiteral("Marks: 12"));
        QCOMPARE(f.store->Quests[0].Labels[11].LabelText,
                 std::string(existing == 11 ? "twelfth" : "old 11"));
        // The array has room beyond the twelfth label, so the refused presses could have left
        // something there.
        QVERIFY(f.store->Quests[0].Labels[12].LabelText.empty());
    }

    void confirmingWhileABoxFollowsTheMouse() {
        LabelFixture f;
        f.openLabelling(1);
        f.pressLabels();
        // Anchors label 1 and stops, so its box is still following the mouse when OK is clicked.
        emit f.window.display().pressed(2000, 2000);
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);
        QCOMPARE(f.prompts.messages, (QList<Shown>{{"Please place your TextBox!!", "Error"}}));
        QVERIFY(f.placing());
        QCOMPARE(f.labelsOf(0), 1);
        QVERIFY(controls::bigOk(f.window)->isVisible());
        emit f.window.display().moved(1000, 2500); // still following
        // The refused OK must not have fixed the box: it still takes the pointer's height, with
        // its top 143 above.
        QCOMPARE(f.line(1).Y2(), 2500.0);
        QCOMPARE(twips::top(f.box(1)), 2500.0 - 143);
        emit f.window.display().pressed(1000, 2500);
        QTest::keyClicks(controls::labelBox(f.window, 1), QStringLiteral("second"));
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);
        QCOMPARE(f.labelsOf(0), 2);
        // Still the one message from the first OK; the second one is accepted in silence.
        QCOMPARE(f.prompts.messages.size(), 1);
    }

    // Return typed in a label box does what a click on OK does, even when no label has been added.
    void enterInABoxConfirms() {
        LabelFixture f;
        f.openLabelling(2);
        f.pressLabels();
        QTest::keyClick(controls::labelBox(f.window, 1), Qt::Key_Return);
        QVERIFY(!f.placing());
        QVERIFY(f.editor.isVisible());
        QCOMPARE(f.labelsOf(0), 2);
    }

    void editedTexts_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("labels");
        QTest::newRow("changed text is stored") << 1 << "ventricle" << 3;
        // The list ends at the first empty text. With box 1 emptied only label 0 counts, although
        // box 2 still says "old 2", and with box 0 emptied none do.
        QTest::newRow("emptied box ends the list") << 1 << "" << 1;
        QTest::newRow("first box emptied") << 0 << "" << 0;
    }
    void editedTexts() {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(int, labels);
        LabelFixture f;
        f.openLabelling(3);
        f.pressLabels();
        controls::labelBox(f.window, box)->selectAll();
        // The box is emptied first because typing an empty text sends no keys at all and would
        // leave the old words in place.
        QTest::keyClick(controls::labelBox(f.window, box), Qt::Key_Delete);
        QTest::keyClicks(controls::labelBox(f.window, box), text);
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(f.store->Quests[0].Labels[box].LabelText), text);
        QCOMPARE(f.labelsOf(0), labels);
        QCOMPARE(f.panel(PanelStatusBar::Marks), QStringLiteral("Marks: %1").arg(labels));
    }

    void fewerLabelsLeaveNoTail() {
        LabelFixture f;
        f.openLabelling(5);
        // The question is placed again with only its first two labels drawn.
        f.store->Quests[0].Labels[2].LabelText.clear();
        f.pressLabels();
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);
        // Labels 3 and 4 were still in the store behind the emptied one. Confirming must reset the
        // whole rest of the array, or filling the gap later would bring them back.
        for (int k = 2; k < QuestRec::ListSize; ++k)
            QVERIFY(f.store->Quests[0].Labels[k] == LabelRec{});
    }

    void nothingHappensWhenPlacementIsOff() {
        LabelFixture f;
        emit f.window.display().pressed(1000, 1000);
        emit f.window.display().moved(1500, 1000);
        emit f.window.display().pressed(2000, 1000);
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);
        QVERIFY(!f.placing());
        QCOMPARE(f.boxesShown(), 0);
        QVERIFY(controls::labelBox(f.window, 0)->isHidden());
        QVERIFY(!f.line(0).isVisible());
        QCOMPARE(f.line(0).X1(), 3120.0);
        QCOMPARE(f.store->QuestCount, std::int16_t(0));
        QVERIFY(f.prompts.messages.isEmpty());
    }

    void positionsBeyond16BitsAreKeptAtTheEnd() {
        LabelFixture f;
        f.openLabelling(0);
        f.pressLabels();
        emit f.window.display().pressed(32000, 32700);
        // Anchored at 32000, this move ends at 32600 - 500 = 32100. That is beyond the anchor, so
        // the next one goes right.
        emit f.window.display().moved(32600, 32700); // left side
        emit f.window.display().moved(32700, 32700); // right side
        emit f.window.display().pressed(32800, 32750.5);
        // On the display the position is a double and may pass the 16-bit range: 32800 + 500 =
        // 33300.
        QCOMPARE(twips::left(controls::labelBox(f.window, 0)), 33300.0);
        QTest::keyClicks(controls::labelBox(f.window, 0), QStringLiteral("edge"));
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);
        const LabelRec& l = f.store->Quests[0].Labels[0];
        QCOMPARE(l.X1, std::int16_t(32000));
        // Stored values stop at 32767. A plain conversion to 16 bits would wrap 33300 round to
        // -32236 and put the box far off to the left.
        QCOMPARE(l.X2, std::int16_t(32767));
        QCOMPARE(l.BoxLeft, std::int16_t(32767));
        QCOMPARE(l.Y2, std::int16_t(32750));     // a half goes to the even neighbour
        QCOMPARE(l.BoxTop, std::int16_t(32608)); // 32607.5
    }

    // A label taken again moves by the mouse's steps with their fractions,
    // as a screen of high resolution gives them, and undoing a move puts
    // them back as they were: they are rounded once, when stored.
    void movesKeepTheFractions() {
        LabelFixture f;
        f.openLabelling(0);
        f.pressLabels();
        TestDisplay& d = f.window.display();
        emit d.pressed(1000.25, 2000.25);
        emit d.moved(1700.5, 2000.25);
        // The end goes to 1700.5 + 500 = 2200.5, and the top to 2000.25 - 143 = 1857.25.
        emit d.pressed(1700.5, 2000.25); // box at top 1857.25, left 2200.5
        QTest::keyClicks(f.box(0), QStringLiteral("ear"));
        // The box, taken just above its edge, by (100.25, 50.25).
        emit d.pressed(2210.5, 1827.25);
        QCOMPARE(f.placer.selectedLabel(), 0);
        // Two steps that add up to (100.25, 50.25). The box goes to left 2300.75 and top 1907.5
        // and takes the line's far end with it, to (2300.75, 2050.5).
        emit d.moved(2260.5, 1850);
        emit d.moved(2310.75, 1877.5);
        emit d.released(2310.75, 1877.5);
        // The point, taken beside it, by (0.5, 0.25).
        emit d.pressed(1020.25, 2000.25);
        emit d.moved(1020.75, 2000.5);
        emit d.released(1020.75, 2000.5);
        QCOMPARE(f.line(0).X1(), 1000.75);
        // A move undone.
        emit d.pressed(2310.75, 1877.5);
        emit d.moved(2810.75, 2377.5);
        emit d.released(2810.75, 2377.5);
        // Takes back only the last move, the one by (500, 500), so the box returns to 2300.75 and
        // not to its first place at 2200.5.
        f.placer.keyPressed(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(twips::left(f.box(0)), 2300.75);
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);
        // Rounded here for the first time: 1000.75 to 1001 and 2300.75 to 2301. The halves go to
        // the even neighbour, 2000.5 to 2000, 2050.5 to 2050 and 1907.5 to 1908.
        QCOMPARE(f.store->Quests[0].Labels[0],
                 (LabelRec{1001, 2301, 2000, 2050, 1908, 2301, "ear"}));
    }

    // Sends real mouse events to the display, where the other tests emit its signals, and so
    // covers the step from pixels to twips.
    void realMouse() {
        LabelFixture f;
        f.openLabelling(0);
        f.pressLabels();
        QWidget* area = &f.window.display();
        // Pixels on the drawing area; 15 twips each.
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(100, 100));
        // The release between the two presses must not end the following: a new label is fixed by
        // the second press, not by letting go of the first.
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(100, 100));
        // Anchored: the box shows below the pointer and follows the mouse.
        QVERIFY(!f.box(0)->isHidden());
        QCOMPARE(twips::top(f.box(0)), 1500.0 + 143);
        QTest::mouseMove(area, QPoint(120, 105));
        // Pixel 120 is 1800 twips, and 500 more makes 2300. The check retries because the move may
        // reach the widget only through the event loop.
        QTRY_COMPARE(f.line(0).X2(),
                     2300.0); // right of the anchor, by the end at 3600
        QCOMPARE(f.line(0).Y2(), 1575.0);
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(130, 110));
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(130, 110));
        QVERIFY(f.awaitingAnchor());
        QTest::keyClicks(controls::labelBox(f.window, 0), QStringLiteral("nose"));
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);

        // Pixel (130, 110) is (1950, 1650) twips, so the line ends at 1950 + 500 = 2450 and the
        // box's top is 1650 - 143 = 1507.
        QCOMPARE(f.store->Quests[0].Labels[0],
                 (LabelRec{1500, 2450, 1500, 1650, 1507, 2450, "nose"}));
        QVERIFY(f.editor.isVisible());
    }
};

QTEST_MAIN(TestLabelPlacer)
#include "tst_labelplacer.moc"
