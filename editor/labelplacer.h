// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/questrec.h"

#include <QObject>
#include <QString>

#include <array>
#include <vector>

class Prompts;
class Store;
class TestDisplay;

// Placing the labels of a labelling question with the mouse, on the test
// display over the question's picture. startPlacement starts it from the
// editor's Labels button; a first click anchors a label's line and shows its
// box, which then follows the mouse; a second click fixes them and puts the
// focus in the box. A click of OK (or Enter in a box) confirms: every drawn
// label is stored into the question being edited and placement is over.
//
// The placer is the one owner of the labels' places while they are placed:
// it keeps every line's ends and box's place as it last drew them, with
// their fractions, hands them to the display to draw and rounds them only
// when a label is stored. It also knows where a run last drew each line, so
// that nothing is read back from the display.
//
// The keyboard places labels by the same rules: the arrow keys move a point
// (a cross-hair on the picture) as the mouse would move, Enter presses
// there, Tab reaches OK, and Escape drops the label whose box follows the
// point, or else finishes as OK does. A line on the display says what the
// keys do next.
//
// A label already placed can be taken again: a press on its box's edge (or
// just outside it) takes it, and dragging moves the box with its line's
// end; the taken label shows a square on its line's point, which drags the
// point. Page Down and Page Up take the next or previous label from the
// keyboard, whose arrows then move the box (with Ctrl, the point). Delete
// removes the taken label, the later ones moving up so that the list has no
// gap, and Ctrl+Z undoes the last step (a placement, a move or a removal),
// back to the labels as placement started.
//
// Mouse positions are twips from the top-left corner of the test display,
// where the picture's top-left corner lies.
class LabelPlacer : public QObject {
    Q_OBJECT
public:
    // Messages are shown over the display's window, the main window.
    LabelPlacer(Store& store, TestDisplay& display, Prompts& prompts);

    // Starts placement on the picture in that file (none for an empty name):
    // draws the question's labels, shows OK and the picture and gives the
    // main window the focus.
    void startPlacement(const QString& picture);

    // A press, a move or a let-go over the display's background.
    void mousePressed(double x, double y);
    void mouseMoved(double x, double y);
    void mouseReleased(double x, double y);

    // A key of keyboard placement (an arrow key, Enter, Escape, Delete, Page
    // Up, Page Down or Ctrl+Z), with the Shift key for longer steps and Ctrl
    // to move a taken label's point.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    // The keys are back on the picture: the hint says what they do there.
    void pictureFocused();

    // The placement work in a click of OK. It runs first in that click;
    // marking an answer follows it.
    void confirm();

    // A run drew the lines of this question's labels: an anchoring click
    // leaves a line's far end where the run left it.
    void linesShown(const QuestRec& quest);

    // Labels are being placed: a label awaits its anchor or its box follows
    // the mouse. The display's boxes and lines, and slot EditPos, belong to
    // the placement until OK confirms it.
    bool placing() const { return awaitAnchor_ || dragBox_; }
    // The label taken again, -1 for none.
    int selectedLabel() const { return selected_; }

signals:
    // Placement began: the editor steps aside.
    void placementStarted();
    // The confirmation is about to store the labels into slot EditPos.
    void aboutToStoreLabels();
    // The labels are stored and placement is over: the editor comes back,
    // and the status bar shows the test's new marks.
    void placementFinished();

private:
    // A label as it was last drawn: its line's ends and its box's place, in
    // twips with their fractions.
    struct Place {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, boxTop = 0, boxLeft = 0;
        bool operator==(const Place&) const = default;
    };
    // One step of placement, as Ctrl+Z undoes it: label k placed, moved
    // (its box or its point) or removed, with its place before the step and
    // a removed label's text.
    struct Step {
        enum Kind { Placed, Moved, Removed };
        Kind kind;
        int k;
        Place before;
        QString text;
    };
    enum class Grip { None, Box, Point };

    // Label k as the stored label places it.
    void keep(int k, const LabelRec& label);
    void draw(int k);
    void follow(int k, double x, double y);
    void movePoint(double x, double y);
    void dropLabel();
    void showHint();
    // The press of the mouse or of Enter as the first placement knew it.
    void press(double x, double y);
    // The label (and its part) a press at (x, y) takes, -1 for none.
    int labelAt(double x, double y, Grip& grip) const;
    void select(int k);
    void moveSelected(Grip grip, double dx, double dy, bool byKeys);
    void removeSelected();
    void undo();

    Store& store_;
    TestDisplay& display_;
    Prompts& prompts_;
    std::array<Place, QuestRec::MaxListEntries> places_{};
    bool awaitAnchor_ = false;
    bool dragBox_ = false;
    int labelPos_ = 0; // the label being placed, or to be placed next (0 to 12)
    // Where the keys press: the cross-hair, which the mouse carries along.
    double pointX_ = 0, pointY_ = 0;
    // Label labelPos_ as it was before its anchoring, for Escape to drop it.
    Place unanchored_{};
    bool justFixed_ = false; // the newest box awaits its text
    int selected_ = -1;
    // What the mouse holds of the taken label, where it took it and the
    // label's place then.
    Grip grip_ = Grip::None;
    double gripX_ = 0, gripY_ = 0;
    Place gripped_{};
    // The last step is a run of arrow-key moves of the taken label's box or
    // point, which one Ctrl+Z undoes together.
    Grip keyMoving_ = Grip::None;
    std::vector<Step> steps_;
};
