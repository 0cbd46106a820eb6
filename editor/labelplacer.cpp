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
// A label box's size, and how near its edge, outside it, a press takes it:
// four pixels. (Presses on the box's own edge come from the display.)
constexpr double BoxWidth = 2415;
constexpr double BoxHeight = 285;
constexpr double BoxGrip = 60;
// How near a taken label's point a press takes the point: six pixels, the
// square drawn there and a little more.
constexpr double PointGrip = 90;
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
    grip_ = Grip::None;
    select(-1);
    steps_.clear();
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
    Grip grip = Grip::None;
    const int taken = awaitAnchor_ ? labelAt(x, y, grip) : -1;
    if (taken < 0) {
        press(x, y);
        return;
    }
    // A placed label taken again: what the press took follows the mouse
    // until the button is let go.
    movePoint(x, y);
    justFixed_ = false;
    select(taken);
    grip_ = grip;
    gripX_ = x;
    gripY_ = y;
    gripped_ = places_[taken];
    display_.focusPicture();
    showHint();
}

int LabelPlacer::labelAt(double x, double y, Grip& grip) const {
    // The taken label's point first: it may lie under another label's box.
    if (selected_ >= 0) {
        const Place& p = places_[selected_];
        if (std::abs(x - p.x1) <= PointGrip && std::abs(y - p.y1) <= PointGrip) {
            grip = Grip::Point;
            return selected_;
        }
    }
    // The later boxes lie over the earlier ones.
    for (int k = labelPos_ - 1; k >= 0; --k) {
        const Place& p = places_[k];
        if (x >= p.boxLeft - BoxGrip && x <= p.boxLeft + BoxWidth + BoxGrip &&
            y >= p.boxTop - BoxGrip && y <= p.boxTop + BoxHeight + BoxGrip) {
            grip = Grip::Box;
            return k;
        }
    }
    return -1;
}

void LabelPlacer::select(int k) {
    if (k != selected_ && grip_ != Grip::None)
        mouseReleased(gripX_, gripY_);
    selected_ = k;
    keyMoving_ = Grip::None;
    display_.setSelectedLabel(k);
}

void LabelPlacer::moveSelected(Grip grip, double dx, double dy, bool byKeys) {
    const int k = selected_;
    if (byKeys && keyMoving_ != grip) {
        steps_.push_back({Step::Moved, k, places_[k], {}});
        keyMoving_ = grip;
    }
    Place& p = places_[k];
    if (grip == Grip::Point) {
        p.x1 += dx;
        p.y1 += dy;
    } else {
        // The line's end stays where it meets the box.
        p.x2 += dx;
        p.y2 += dy;
        p.boxLeft += dx;
        p.boxTop += dy;
    }
    draw(k);
}

void LabelPlacer::mouseReleased(double, double) {
    if (grip_ == Grip::None)
        return;
    grip_ = Grip::None;
    // A press that moved nothing only took the label.
    if (places_[selected_] != gripped_)
        steps_.push_back({Step::Moved, selected_, gripped_, {}});
}

void LabelPlacer::removeSelected() {
    const int k = selected_;
    select(-1);
    steps_.push_back({Step::Removed, k, places_[k], display_.labelAnswer(k)});
    // The later labels move up: an empty label would end the list.
    const int last = labelPos_ - 1;
    for (int j = k; j < last; ++j) {
        places_[j] = places_[j + 1];
        display_.setLabelText(j, display_.labelAnswer(j + 1));
        draw(j);
    }
    display_.hideLabel(last);
    labelPos_ = last;
    justFixed_ = false;
    display_.focusPicture();
    showHint();
}

void LabelPlacer::undo() {
    if (grip_ != Grip::None)
        mouseReleased(gripX_, gripY_);
    // The label whose box follows is the step under way.
    if (dragBox_) {
        dropLabel();
        return;
    }
    justFixed_ = false;
    if (!steps_.empty()) {
        const Step s = steps_.back();
        steps_.pop_back();
        switch (s.kind) {
        case Step::Placed:
            select(-1);
            places_[s.k] = s.before;
            draw(s.k);
            display_.hideLabel(s.k);
            labelPos_ = s.k;
            break;
        case Step::Moved:
            places_[s.k] = s.before;
            draw(s.k);
            select(s.k);
            break;
        case Step::Removed:
            for (int j = labelPos_; j > s.k; --j) {
                places_[j] = places_[j - 1];
                display_.setLabelText(j, display_.labelAnswer(j - 1));
                draw(j);
            }
            places_[s.k] = s.before;
            display_.setLabelText(s.k, s.text);
            draw(s.k);
            display_.showLabelBox(labelPos_);
            ++labelPos_;
            select(s.k);
            break;
        }
    }
    display_.focusPicture();
    showHint();
}

void LabelPlacer::press(double x, double y) {
    const int k = labelPos_;
    if (placing()) {
        movePoint(x, y);
        justFixed_ = false;
    }
    if (awaitAnchor_)
        select(-1);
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
        steps_.push_back({Step::Placed, k, unanchored_, {}});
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
    if (dragBox_) {
        follow(labelPos_, x, y);
    } else if (grip_ != Grip::None) {
        places_[selected_] = gripped_;
        moveSelected(grip_, x - gripX_, y - gripY_, false);
    }
}

void LabelPlacer::keyPressed(int key, Qt::KeyboardModifiers modifiers) {
    if (!placing())
        return;
    const double step = modifiers & Qt::ShiftModifier ? LongKeyStep : KeyStep;
    const bool ctrl = modifiers & Qt::ControlModifier;
    // The point stays on the display, where it can be seen.
    const double right = twips::fromPx(display_.width()), bottom = twips::fromPx(display_.height());
    auto moveBy = [&](double dx, double dy) {
        justFixed_ = false;
        if (selected_ >= 0) {
            // The taken label's box moves, or with Ctrl its point.
            moveSelected(ctrl ? Grip::Point : Grip::Box, dx, dy, true);
            return;
        }
        mouseMoved(std::clamp(pointX_ + dx, 0.0, right), std::clamp(pointY_ + dy, 0.0, bottom));
        showHint();
    };
    auto take = [&](int k) {
        justFixed_ = false;
        select(k);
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
        press(pointX_, pointY_);
        break;
    case Qt::Key_PageDown:
        if (awaitAnchor_ && labelPos_ > 0)
            take((selected_ + 1) % labelPos_);
        break;
    case Qt::Key_PageUp:
        if (awaitAnchor_ && labelPos_ > 0)
            take(((selected_ < 0 ? labelPos_ : selected_) + labelPos_ - 1) % labelPos_);
        break;
    case Qt::Key_Delete:
        if (selected_ >= 0)
            removeSelected();
        break;
    case Qt::Key_Z:
        if (ctrl)
            undo();
        break;
    case Qt::Key_Escape:
        // A box that follows the point has nothing to keep yet, and OK would
        // only ask for it to be placed: Escape drops that label alone. A
        // taken label is let go. Else it finishes as OK does, keeping every
        // label placed and typed.
        if (dragBox_) {
            dropLabel();
        } else if (selected_ >= 0) {
            take(-1);
        } else {
            confirm();
        }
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
    else if (selected_ >= 0)
        hint =
            tr("Arrows move the box, Ctrl+arrows its point; Delete removes the label; Escape lets "
               "it go.");
    else if (justFixed_)
        hint = tr("Type the label, then Tab back to the picture; Enter or Escape finishes.");
    else if (labelPos_ >= QuestRec::MaxListEntries)
        hint =
            tr("Twelve labels are placed: Page Down takes one; Tab reaches OK; Escape finishes.");
    else if (labelPos_ > 0)
        hint = tr("Arrows move the point, Enter fixes it; Page Down takes a label, Ctrl+Z undoes; "
                  "Escape finishes.");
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
    if (grip_ != Grip::None)
        mouseReleased(gripX_, gripY_);
    select(-1);
    steps_.clear();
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
