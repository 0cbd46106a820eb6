// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/labelplacer.h"

#include "mainwin/testdisplay.h"
#include "model/kinds.h"
#include "model/numbers.h"
#include "model/store.h"
#include "widgets/prompts.h"

#include "widgets/twips.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {
// The box stands this far from the pointer: below it at the anchoring
// click, beside it (centred on the line's end) while it follows the mouse.
constexpr double HalfBox = 143;
constexpr double LineReach = 500;
constexpr double LeftBoxOffset = 2900;
// The point's steps by the arrow keys, and with Shift: four pixels and forty.
constexpr double KeyStep = 60;
constexpr double LongKeyStep = 600;
} // namespace

LabelPlacer::LabelPlacer(Store& store, TestDisplay& display, Prompts& prompts)
    : store_(store), display_(display), prompts_(prompts) {
    // Until a run or a placement draws them, the lines stand where the
    // display put them at start-up; their boxes are placed afresh at the
    // anchoring click.
    for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
        const QLineF line = TestDisplay::startLine(k);
        places_[k] = {line.x1(), line.y1(), line.x2(), line.y2(), 0, 0};
    }
}

void LabelPlacer::draw(int k) {
    const Place& p = places_[k];
    display_.setLabelLine(k, p.x1, p.y1, p.x2, p.y2);
    display_.placeLabelBox(k, p.boxTop, p.boxLeft);
}

void LabelPlacer::keep(int k, const LabelRec& l) {
    places_[k] = {double(l.X1), double(l.Y1),     double(l.X2),
                  double(l.Y2), double(l.BoxTop), double(l.BoxLeft)};
}

void LabelPlacer::linesShown(const QuestRec& quest) {
    // Only a labelling question's labels are drawn by a run.
    if (quest.QType != kinds::Labelling)
        return;
    const int count = quest.labelCount();
    for (int k = 0; k < count; ++k)
        keep(k, quest.Labels[k]);
}

void LabelPlacer::startPlacement(const QString& picture) {
    const QuestRec& q = store_.Quests[store_.EditPos];
    const int count = q.labelCount();
    for (int k = 0; k < count; ++k) {
        keep(k, q.Labels[k]);
        draw(k);
        display_.setLabelText(k, QString::fromStdString(q.Labels[k].LabelText));
        display_.showLabelBox(k);
    }
    labelPos_ = count;
    awaitAnchor_ = true;
    justFixed_ = false;
    display_.showOk();
    display_.setPlacementKeys(true);
    emit placementStarted();

    // Without a name the labels are placed on the plain window.
    bool shown = true;
    if (picture.isEmpty()) {
        display_.removeBackgroundPicture();
    } else if (!display_.setBackgroundPicture(picture)) {
        shown = false;
    }
    // The keys' point starts in the middle of the picture, or of the window.
    const QSizeF area = display_.hasBackgroundPicture()
                            ? display_.backgroundPicture().deviceIndependentSize()
                            : QSizeF(display_.size());
    movePoint(twips::fromPx(std::round(area.width() / 2)),
              twips::fromPx(std::round(area.height() / 2)));
    showHint();
    display_.focusPicture();
    if (!shown) {
        // The file went away since the picture check; placement goes on, on
        // the plain window, and can still be confirmed.
        prompts_.message(display_.window(), tr("Image does not exist!"), tr("Error"));
        return;
    }
    // Activation refits the main window, which puts OK at the bottom centre.
    display_.window()->activateWindow();
}

void LabelPlacer::follow(int k, double x, double y) {
    Place& p = places_[k];
    // The side is chosen by the line's end as the previous event left it.
    const bool right = p.x2 > p.x1;
    p.x2 = right ? x + LineReach : x - LineReach;
    p.y2 = y;
    p.boxTop = y - HalfBox;
    p.boxLeft = right ? x + LineReach : x - LeftBoxOffset;
    draw(k);
}

void LabelPlacer::movePoint(double x, double y) {
    pointX_ = x;
    pointY_ = y;
    display_.setCrossHair(x, y);
}

void LabelPlacer::mousePressed(double x, double y) {
    const int k = labelPos_;
    if (placing()) {
        movePoint(x, y);
        justFixed_ = false;
    }
    if (awaitAnchor_ && k >= QuestRec::MaxListEntries) {
        prompts_.message(display_.window(), tr("Label limit Exceeded!"), tr("Error"));
    } else if (awaitAnchor_) {
        // The line's far end stays where it was last drawn, until the mouse
        // moves.
        Place& p = places_[k];
        unanchored_ = p;
        p = {x, y, p.x2, p.y2, y + HalfBox, x};
        draw(k);
        display_.showLabelBox(k);
        awaitAnchor_ = false;
        dragBox_ = true;
    } else if (dragBox_) {
        follow(k, x, y);
        dragBox_ = false;
        awaitAnchor_ = true;
        display_.focusLabelBox(k);
        labelPos_ = k + 1;
        justFixed_ = true;
    }
    if (placing())
        showHint();
}

void LabelPlacer::mouseMoved(double x, double y) {
    if (!placing())
        return;
    movePoint(x, y);
    if (dragBox_)
        follow(labelPos_, x, y);
}

void LabelPlacer::keyPressed(int key, Qt::KeyboardModifiers modifiers) {
    if (!placing())
        return;
    const double step = modifiers & Qt::ShiftModifier ? LongKeyStep : KeyStep;
    // The point stays on the display, where it can be seen.
    const double right = twips::fromPx(display_.width()), bottom = twips::fromPx(display_.height());
    auto moveBy = [&](double dx, double dy) {
        justFixed_ = false;
        mouseMoved(std::clamp(pointX_ + dx, 0.0, right), std::clamp(pointY_ + dy, 0.0, bottom));
        showHint();
    };
    switch (key) {
    case Qt::Key_Left:
        moveBy(-step, 0);
        break;
    case Qt::Key_Right:
        moveBy(step, 0);
        break;
    case Qt::Key_Up:
        moveBy(0, -step);
        break;
    case Qt::Key_Down:
        moveBy(0, step);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        mousePressed(pointX_, pointY_);
        break;
    case Qt::Key_Escape:
        // A box that follows the point has nothing to keep yet, and OK would
        // only ask for it to be placed: Escape drops that label alone. Else
        // it finishes as OK does, keeping every label placed and typed.
        if (dragBox_)
            dropLabel();
        else
            confirm();
        break;
    default:
        break;
    }
}

void LabelPlacer::pictureFocused() {
    if (!placing())
        return;
    justFixed_ = false;
    showHint();
}

void LabelPlacer::dropLabel() {
    const int k = labelPos_;
    places_[k] = unanchored_;
    draw(k);
    display_.hideLabel(k);
    dragBox_ = false;
    awaitAnchor_ = true;
    display_.focusPicture();
    showHint();
}

void LabelPlacer::showHint() {
    QString hint;
    if (dragBox_)
        hint = tr("Arrows move the box (Shift: further), Enter fixes it; Escape drops this label.");
    else if (justFixed_)
        hint = tr("Type the label, then Tab back to the picture; Enter or Escape finishes.");
    else if (labelPos_ >= QuestRec::MaxListEntries)
        hint = tr("Twelve labels are placed: Tab reaches OK; Escape finishes.");
    else
        hint = tr("Arrows move the point (Shift: further), Enter fixes it; Tab reaches OK; "
                  "Escape finishes.");
    display_.setPlacementHint(hint);
}

void LabelPlacer::confirm() {
    if (dragBox_) {
        prompts_.message(display_.window(), tr("Please place your TextBox!!"), tr("Error"));
        return;
    }
    if (!awaitAnchor_)
        return;

    // The labels belong to the labelling question shown in the editor: its
    // kind and picture are stored with them first, so that a question
    // written this way counts its labels and is saved whole even before the
    // editor's own buttons store it. The marks figure follows from the
    // store; only the count of questions is raised here.
    emit aboutToStoreLabels();
    QuestRec& q = store_.Quests[store_.EditPos];
    store_.countEditPos();
    for (int k = 0; k < labelPos_; ++k) {
        const Place& p = places_[k];
        LabelRec& l = q.Labels[k];
        l.LabelText = display_.labelAnswer(k).toStdString();
        l.X1 = numbers::toInt16(p.x1);
        l.Y1 = numbers::toInt16(p.y1);
        l.X2 = numbers::toInt16(p.x2);
        l.Y2 = numbers::toInt16(p.y2);
        l.BoxTop = numbers::toInt16(p.boxTop);
        l.BoxLeft = numbers::toInt16(p.boxLeft);
        display_.hideLabel(k);
    }
    // Labels beyond the last one stored must never come back.
    for (int k = labelPos_; k < QuestRec::ListSize; ++k)
        q.Labels[k] = LabelRec{};

    awaitAnchor_ = false;
    dragBox_ = false;
    justFixed_ = false;
    display_.setPlacementKeys(false);
    display_.removeBackgroundPicture();
    display_.hideOk();
    emit placementFinished();
}
