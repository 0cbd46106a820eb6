#pragma once

#include <QObject>

class Form1;
class Form2;
class Prompts;
class Store;

// Placing the labels of a labelling question with the mouse, on the main
// window over the question's picture. SOL starts it from the editor's Labels
// button; a first click anchors a label's line and shows its box, which then
// follows the mouse; a second click fixes them and puts the focus in the box.
// The Click of OK (or Enter in a box) confirms: every drawn label is stored
// into the question being edited and the editor comes back.
//
// Mouse positions are twips from the top-left corner of the main window's
// drawing area, where the picture's top-left corner lies.
class LabelPlacer : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxLabels = 12;

    LabelPlacer(Store& store, Form1& form1, Form2& form2, Prompts& prompts);

    // Starts placement: draws the question's labels, shows OK, hides the
    // editor, shows the picture and gives the main window the focus.
    void SOL();

    // A press or a move over the main window's background.
    void mousePressed(double x, double y);
    void mouseMoved(double x, double y);

    // The placement work in the Click of OK. It runs first in that Click;
    // marking an answer follows it.
    void confirm();

private:
    void follow(int k, double x, double y);

    Store& store_;
    Form1& form1_;
    Form2& form2_;
    Prompts& prompts_;
};
