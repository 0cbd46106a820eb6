// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse goes through the window system, as a user's does: a press goes
// to the control under it, which then has the moves until the button is let
// go.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/quorrixapp.h"
#include "editor/labelplacer.h"
#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "mainwin/testdisplay.h"
#include "model/store.h"
#include "tests/app/keyboard.h"
#include "tests/support/appfixture.h"
#include "tests/support/controls.h"
#include "tests/support/labelrecstring.h"
#include "tests/support/picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace {
using Labels = std::vector<LabelRec>;

// Twips of a point of the display given in pixels.
std::int16_t tw(int px) {
    return static_cast<std::int16_t>(px * 15);
}

// A label placed by two clicks on the right of its point, the box's left
// edge at the line's end: as the placement's rules store it.
LabelRec rightOf(QPoint anchor, QPoint fix, const std::string& text) {
    const auto at = [](int px, int offset) { return static_cast<std::int16_t>(px * 15 + offset); };
    return {at(anchor.x(), 0),
            at(fix.x(), 500),
            at(anchor.y(), 0),
            at(fix.y(), 0),
            at(fix.y(), -143),
            at(fix.x(), 500),
            text};
}

LabelRec moved(LabelRec l, QPoint by, bool point) {
    if (point) {
        l.X1 += tw(by.x());
        l.Y1 += tw(by.y());
    } else {
        l.X2 += tw(by.x());
        l.Y2 += tw(by.y());
        l.BoxLeft += tw(by.x());
        l.BoxTop += tw(by.y());
    }
    return l;
}

QString hint(const MainWindow& window) {
    QLabel* line = controls::named<QLabel>(window, QStringLiteral("placementHint"));
    return line && line->isVisible() ? line->text() : QString();
}

const QString TakenHint = QStringLiteral(
    "Arrows move the box, Ctrl+arrows its point; Delete removes the label; Escape lets it go.");
const QString LabelsHint = QStringLiteral(
    "Arrows move the point, Enter fixes it; Page Down takes a label, Ctrl+Z undoes; Escape "
    "finishes.");

// The program placing labels on a white picture of 400 x 300 pixels, with
// the mouse on the main window's display.
struct Placing {
    AppFixture a;
    TestDisplay& display = a.mainWindow().display();

    // The question in slot 0 holds these labels; placement starts on it from
    // the editor's Labels button.
    explicit Placing(const Labels& before = {}) {
        const QString picture =
            writePicture(QDir(a.folder), QStringLiteral("map.bmp"), QSize(400, 300), Qt::white);
        QVERIFY(!picture.isEmpty());
        QuestRec& q = a.store().Quests[0];
        q.QType = "L";
        q.PicFile = picture.toStdString();
        for (size_t k = 0; k < before.size(); ++k)
            q.Labels[k] = before[k];
        a.store().QuestCount = 1;
        a.app->editor().setUpForEditPos();
        a.app->editor().editTest();
        QTest::mouseClick(controls::button(a.app->editor(), "labelsButton"), Qt::LeftButton);
        QVERIFY(a.app->labelPlacer().placing());
        QVERIFY(keyboard::isActive(a.mainWindow()));
    }

    void press(QPoint p) { QTest::mousePress(&display, Qt::LeftButton, {}, p); }
    void move(QPoint p) { QTest::mouseMove(&display, p); }
    void release(QPoint p) { QTest::mouseRelease(&display, Qt::LeftButton, {}, p); }
    void click(QPoint p) { QTest::mouseClick(&display, Qt::LeftButton, {}, p); }
    void drag(QPoint from, QPoint to) {
        press(from);
        // In two moves, as a hand moves.
        move((from + to) / 2);
        move(to);
        release(to);
    }

    // A new label: a click at its point, the mouse to the right, a click
    // there and its name typed.
    void place(QPoint anchor, QPoint fix, const QString& text) {
        click(anchor);
        move(fix + QPoint(-10, 0));
        move(fix);
        click(fix);
        keyboard::type(text);
    }

    QLineEdit* box(int k) { return controls::labelBox(a.mainWindow(), k); }
    // Where the display shows them.
    QRect boxPlace(int k) { return box(k)->geometry(); }
    QPoint pointOf(int k) {
        return QPointF(display.line(k).X1() / 15, display.line(k).Y1() / 15).toPoint();
    }
    // On box k's top edge, inside the box, or just above it.
    QPoint topEdge(int k, bool inside = true) {
        const QRect r = boxPlace(k);
        return {r.center().x(), inside ? r.top() + 1 : r.top() - 3};
    }

    // OK, and the labels the question then holds.
    Labels confirm() {
        QTest::mouseClick(controls::bigOk(a.mainWindow()), Qt::LeftButton);
        Labels stored;
        if (a.app->labelPlacer().placing())
            return stored;
        const QuestRec& q = a.store().Quests[0];
        for (int k = 0; k < q.labelCount(); ++k)
            stored.push_back(q.Labels[k]);
        return stored;
    }
};

// Each box is fixed level with its point: a mouse that went down from the
// point would pass over the box as the anchoring click placed it, below the
// point, and the box would not follow it there.
const QPoint A0(40, 60), F0(80, 60);
const QPoint A1(60, 150), F1(100, 150);
const QPoint A2(30, 220), F2(70, 220);
} // namespace

// Labels already placed are taken again during placement: a press on a
// box's edge takes it and drags it with its line's end, the taken label's
// point is dragged by the square on it, Delete removes it and Ctrl+Z undoes
// the last step. The stored places are the ones shown, rounded only when
// stored.
class TestLabelMoving : public QObject {
    Q_OBJECT
private slots:
    // Dragged by its edge, from inside the box or just outside it, the box
    // moves with its line's end; the point and the text stay.
    void dragTheBox_data() {
        QTest::addColumn<bool>("inside");
        QTest::newRow("by the box's own edge") << true;
        QTest::newRow("just outside the box") << false;
    }
    void dragTheBox() {
        QFETCH(bool, inside);
        Placing p;
        if (QTest::currentTestFailed())
            return;
        p.place(A0, F0, QStringLiteral("river"));
        const QPoint from = p.topEdge(0, inside);
        p.press(from);
        QCOMPARE(p.a.app->labelPlacer().selectedLabel(), 0);
        QCOMPARE(p.display.selectedLabel(), 0);
        // The keys go to the picture, where Delete acts on the label.
        QCOMPARE(QApplication::focusWidget(), &p.display);
        QCOMPARE(hint(p.a.mainWindow()), TakenHint);
        const QPoint by(30, 45);
        p.move(from + QPoint(10, 10));
        p.move(from + by);
        QCOMPARE(p.boxPlace(0).topLeft(), QPoint(F0.x() + 33, F0.y() - 10) + by);
        p.release(from + by);
        // Let go, it stays where it was put, and moves no more.
        p.move(from + by + QPoint(50, 50));
        QCOMPARE(p.confirm(), (Labels{moved(rightOf(A0, F0, "river"), by, false)}));
        QVERIFY(p.a.prompts.messages.isEmpty());
    }

    // A press in the middle of a box is the box's, for typing: it takes
    // nothing and anchors nothing.
    void aPressInTheBoxTypes() {
        Placing p;
        if (QTest::currentTestFailed())
            return;
        p.place(A0, F0, QStringLiteral("river"));
        QTest::mouseClick(p.box(0), Qt::LeftButton, {}, p.box(0)->rect().center());
        QCOMPARE(QApplication::focusWidget(), p.box(0));
        QCOMPARE(p.a.app->labelPlacer().selectedLabel(), -1);
        QVERIFY(p.box(1)->isHidden());
        keyboard::press(Qt::Key_End);
        keyboard::type(QStringLiteral(" bed"));
        QCOMPARE(p.confirm(), (Labels{rightOf(A0, F0, "river bed")}));
    }

    // The taken label's point is dragged by its square; a press there on a
    // label not taken anchors a new label, as on the picture anywhere.
    void dragThePoint() {
        Placing p;
        if (QTest::currentTestFailed())
            return;
        p.place(A0, F0, QStringLiteral("river"));
        p.place(A1, F1, QStringLiteral("hill"));
        p.click(p.topEdge(0));
        QCOMPARE(p.pointOf(0), A0);
        const QPoint by(-20, 25);
        // A pixel off the point, still on its square.
        p.drag(A0 + QPoint(1, -1), A0 + QPoint(1, -1) + by);
        QCOMPARE(p.pointOf(0), A0 + by);
        QCOMPARE(p.a.app->labelPlacer().selectedLabel(), 0);
        // Label 1's point is not taken: a press there starts a third label.
        p.click(A1);
        QCOMPARE(p.a.app->labelPlacer().selectedLabel(), -1);
        QVERIFY(p.box(2)->isVisible());
        keyboard::press(Qt::Key_Escape);
        QVERIFY(p.box(2)->isHidden());
        QCOMPARE(p.confirm(),
                 (Labels{moved(rightOf(A0, F0, "river"), by, true), rightOf(A1, F1, "hill")}));
    }

    // Delete removes the taken label; the later ones move up, so that the
    // list keeps no gap, with their texts.
    void removeALabel_data() {
        QTest::addColumn<int>("removed");
        QTest::newRow("the first") << 0;
        QTest::newRow("the middle one") << 1;
        QTest::newRow("the last") << 2;
    }
    void removeALabel() {
        QFETCH(int, removed);
        Placing p;
        if (QTest::currentTestFailed())
            return;
        p.place(A0, F0, QStringLiteral("river"));
        p.place(A1, F1, QStringLiteral("hill"));
        p.place(A2, F2, QStringLiteral("town"));
        p.click(p.topEdge(removed));
        keyboard::press(Qt::Key_Delete);
        QCOMPARE(p.a.app->labelPlacer().selectedLabel(), -1);
        QVERIFY(p.box(2)->isHidden());
        QVERIFY(!p.display.line(2).isVisible());
        QCOMPARE(QApplication::focusWidget(), &p.display);
        Labels all{rightOf(A0, F0, "river"), rightOf(A1, F1, "hill"), rightOf(A2, F2, "town")};
        all.erase(all.begin() + removed);
        QCOMPARE(p.confirm(), all);
    }

    // Ctrl+Z puts back the labels as they were before the last step, each
    // kind of step; the stored places are those of before.
    void undoEachStep_data() {
        QTest::addColumn<QString>("step");
        QTest::newRow("a placement") << "place";
        QTest::newRow("a box's move") << "box";
        QTest::newRow("a point's move") << "point";
        QTest::newRow("a removal") << "remove";
        QTest::newRow("a run of moves by the arrow keys") << "keys";
    }
    void undoEachStep() {
        QFETCH(QString, step);
        Placing p;
        if (QTest::currentTestFailed())
            return;
        p.place(A0, F0, QStringLiteral("river"));
        p.place(A1, F1, QStringLiteral("hill"));
        // Typed into a box after the step, a text is not what the step
        // changed, and stays.
        if (step == "place") {
            p.place(A2, F2, QStringLiteral("town"));
        } else if (step == "box") {
            p.drag(p.topEdge(0), p.topEdge(0) + QPoint(50, 70));
        } else if (step == "point") {
            p.click(p.topEdge(1));
            p.drag(A1, A1 + QPoint(40, -30));
        } else if (step == "remove") {
            p.click(p.topEdge(0));
            keyboard::press(Qt::Key_Delete);
            QCOMPARE(p.box(0)->text(), QStringLiteral("hill"));
        } else {
            p.click(p.topEdge(1));
            keyboard::press(Qt::Key_Right, Qt::ShiftModifier);
            keyboard::press(Qt::Key_Down);
            keyboard::press(Qt::Key_Left, Qt::ControlModifier);
            QCOMPARE(p.boxPlace(1).topLeft(), QPoint(F1.x() + 33 + 40, F1.y() - 10 + 4));
        }
        keyboard::press(Qt::Key_Z, Qt::ControlModifier);
        if (step == "keys") {
            // The point's moves were the last step, the box's the one before.
            QCOMPARE(p.pointOf(1), A1);
            QCOMPARE(p.boxPlace(1).topLeft(), QPoint(F1.x() + 33 + 40, F1.y() - 10 + 4));
            keyboard::press(Qt::Key_Z, Qt::ControlModifier);
        }
        QCOMPARE(p.confirm(), (Labels{rightOf(A0, F0, "river"), rightOf(A1, F1, "hill")}));
        QVERIFY(p.a.prompts.messages.isEmpty());
    }

    // Step by step back to the labels as placement started, and no further;
    // what OK then stores is the question as it was.
    void undoDownToTheStart() {
        const Labels before{{750, 1800, 900, 1200, 1057, 1800, "river"},
                            {5400, 6000, 1500, 1800, 1657, 6000, "hill"}};
        Placing p(before);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(hint(p.a.mainWindow()), LabelsHint);
        p.place(A2, F2, QStringLiteral("town"));
        p.drag(p.topEdge(0), p.topEdge(0) + QPoint(100, 50));
        p.click(p.topEdge(1, false));
        p.drag(p.pointOf(1), p.pointOf(1) + QPoint(-30, -30));
        keyboard::press(Qt::Key_Delete);
        p.click(p.topEdge(0));
        keyboard::press(Qt::Key_Delete);
        QCOMPARE(p.box(0)->text(), QStringLiteral("town"));
        QVERIFY(p.box(1)->isHidden());
        for (int undo = 0; undo < 6; ++undo)
            keyboard::press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(p.box(2)->isHidden());
        QCOMPARE(p.box(0)->text(), QStringLiteral("river"));
        QCOMPARE(p.box(1)->text(), QStringLiteral("hill"));
        // One more does nothing.
        keyboard::press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(p.confirm(), before);
        QVERIFY(p.a.prompts.messages.isEmpty());
    }

    // In a box, Ctrl+Z undoes the typing first, then the placement.
    void undoInABox() {
        Placing p;
        if (QTest::currentTestFailed())
            return;
        p.place(A0, F0, QStringLiteral("river"));
        QCOMPARE(QApplication::focusWidget(), p.box(0));
        keyboard::press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(p.box(0)->text(), QString());
        QVERIFY(p.box(0)->isVisible());
        keyboard::press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(p.box(0)->isHidden());
        QCOMPARE(QApplication::focusWidget(), &p.display);
        // While a box follows the mouse, Ctrl+Z drops that label.
        p.click(A1);
        QVERIFY(p.box(0)->isVisible());
        keyboard::press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(p.box(0)->isHidden());
        QVERIFY(p.a.app->labelPlacer().placing());
        QCOMPARE(p.confirm(), Labels{});
    }

    // From the keyboard: Page Down and Page Up take the next and previous
    // label, the arrows move its box and with Ctrl its point, Delete
    // removes it and Escape lets it go.
    void takenByTheKeys() {
        Placing p;
        if (QTest::currentTestFailed())
            return;
        p.place(A0, F0, QStringLiteral("river"));
        p.place(A1, F1, QStringLiteral("hill"));
        p.place(A2, F2, QStringLiteral("town"));
        keyboard::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &p.display);
        LabelPlacer& placer = p.a.app->labelPlacer();
        keyboard::press(Qt::Key_PageDown);
        QCOMPARE(placer.selectedLabel(), 0);
        keyboard::press(Qt::Key_PageUp);
        QCOMPARE(placer.selectedLabel(), 2);
        keyboard::press(Qt::Key_PageDown);
        QCOMPARE(placer.selectedLabel(), 0);
        keyboard::press(Qt::Key_PageDown);
        QCOMPARE(placer.selectedLabel(), 1);
        QCOMPARE(hint(p.a.mainWindow()), TakenHint);
        const QPointF crossHair = p.display.crossHair();
        keyboard::press(Qt::Key_Right, Qt::ShiftModifier); // 40 pixels
        keyboard::press(Qt::Key_Up, Qt::ControlModifier);  // 4 pixels
        // The cross-hair stays where it was.
        QCOMPARE(p.display.crossHair(), crossHair);
        keyboard::press(Qt::Key_Escape);
        QCOMPARE(placer.selectedLabel(), -1);
        QVERIFY(placer.placing());
        QCOMPARE(hint(p.a.mainWindow()), LabelsHint);
        keyboard::press(Qt::Key_PageUp);
        QCOMPARE(placer.selectedLabel(), 2);
        keyboard::press(Qt::Key_Delete);
        QCOMPARE(p.confirm(),
                 (Labels{rightOf(A0, F0, "river"),
                         moved(moved(rightOf(A1, F1, "hill"), {40, 0}, false), {0, -4}, true)}));
    }

    // With twelve labels a press on the picture says so; once one is
    // removed a label can be placed again.
    void removedMakesRoom() {
        Labels twelve;
        for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
            const auto y = static_cast<std::int16_t>(300 + 300 * k);
            twelve.push_back({300, 4500, y, y, static_cast<std::int16_t>(y - 143), 4500,
                              "label " + std::to_string(k)});
        }
        Placing p(twelve);
        if (QTest::currentTestFailed())
            return;
        p.click({100, 280});
        QCOMPARE(p.a.prompts.lastText(), QStringLiteral("Label limit Exceeded!"));
        p.a.prompts.messages.clear();
        p.click(p.topEdge(4));
        keyboard::press(Qt::Key_Delete);
        p.place({100, 280}, {140, 280}, QStringLiteral("new"));
        QVERIFY(p.a.prompts.messages.isEmpty());
        Labels expected = twelve;
        expected.erase(expected.begin() + 4);
        expected.push_back(rightOf({100, 280}, {140, 280}, "new"));
        QCOMPARE(p.confirm(), expected);
    }

    // The taken label shows a ring around its box, in the highlight colour,
    // which goes when the label is let go.
    void theTakenLabelIsShown() {
        Placing p;
        if (QTest::currentTestFailed())
            return;
        p.place(A0, F0, QStringLiteral("river"));
        const QPoint beside = p.boxPlace(0).topLeft() + QPoint(20, -2);
        auto colour = [&p](QPoint at) { return p.display.grab().toImage().pixelColor(at); };
        const QColor highlight = p.display.palette().color(QPalette::Highlight);
        QCOMPARE(colour(beside), QColor(Qt::white));
        p.click(p.topEdge(0));
        QCOMPARE(colour(beside), highlight);
        QCOMPARE(colour(A0 + QPoint(2, 2)), highlight);
        keyboard::press(Qt::Key_Escape);
        QCOMPARE(colour(beside), QColor(Qt::white));
    }
};

QTEST_MAIN(TestLabelMoving)
#include "tst_labelmoving.moc"
