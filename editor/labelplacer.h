// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/questrec.h"

#include <QObject>
#include <QString>

#include <array>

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

    // A press or a move over the display's background.
    void mousePressed(double x, double y);
    void mouseMoved(double x, double y);

    // A key of keyboard placement (an arrow key, Enter or Escape), with the
    // Shift key for longer steps.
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
    };

    // Label k as the stored label places it.
    void keep(int k, const LabelRec& label);
    void draw(int k);
    void follow(int k, double x, double y);
    void movePoint(double x, double y);
    void dropLabel();
    void showHint();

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
};
