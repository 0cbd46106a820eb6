// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/questrec.h"

#include <QObject>

#include <array>

class MainWindow;
class Prompts;
class QuestionEditor;
class Store;

// Placing the labels of a labelling question with the mouse, on the test
// display over the question's picture. startPlacement starts it from the
// editor's Labels button; a first click anchors a label's line and shows its
// box, which then follows the mouse; a second click fixes them and puts the
// focus in the box. A click of OK (or Enter in a box) confirms: every drawn
// label is stored into the question being edited and the editor comes back.
//
// Mouse positions are twips from the top-left corner of the test display,
// where the picture's top-left corner lies.
class LabelPlacer : public QObject {
    Q_OBJECT
public:
    LabelPlacer(Store& store, MainWindow& window, QuestionEditor& editor, Prompts& prompts);

    // Starts placement: draws the question's labels, shows OK, hides the
    // editor, shows the picture and gives the main window the focus.
    void startPlacement();

    // A press or a move over the display's background.
    void mousePressed(double x, double y);
    void mouseMoved(double x, double y);

    // The placement work in a click of OK. It runs first in that click;
    // marking an answer follows it.
    void confirm();

    // Labels are being placed: a label awaits its anchor or its box follows
    // the mouse. The display's boxes and lines, and slot EditPos, belong to
    // the placement until OK confirms it.
    bool placing() const { return awaitAnchor_ || dragBox_; }
    bool awaitingAnchor() const { return awaitAnchor_; }
    bool draggingBox() const { return dragBox_; }
    // The label being placed, or to be placed next (0 to 12).
    int labelPos() const { return labelPos_; }
    // The labels the question held when the last confirmation began.
    int labelsBefore() const { return labelsBefore_; }

signals:
    // The test's counters changed.
    void storeChanged();

private:
    // A label as it is drawn: its line's ends and its box's place, in twips
    // with their fractions, rounded only when the label is stored.
    struct Place {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, boxTop = 0, boxLeft = 0;
    };

    void draw(int k);
    void follow(int k, double x, double y);

    Store& store_;
    MainWindow& window_;
    QuestionEditor& editor_;
    Prompts& prompts_;
    std::array<Place, QuestRec::MaxListEntries> places_{};
    bool awaitAnchor_ = false;
    bool dragBox_ = false;
    int labelPos_ = 0;
    int labelsBefore_ = 0;
};
