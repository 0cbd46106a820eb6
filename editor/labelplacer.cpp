// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/labelplacer.h"

#include "mainwin/testdisplay.h"
#include "model/kinds.h"
#include "model/numbers.h"
#include "model/store.h"
#include "widgets/prompts.h"

#include <QLineF>

namespace {
// The box stands this far from the pointer: below it at the anchoring
// click, beside it (centred on the line's end) while it follows the mouse.
constexpr double HalfBox = 143;
constexpr double LineReach = 500;
constexpr double LeftBoxOffset = 2900;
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
    display_.showOk();
    emit placementStarted();

    // Without a name the labels are placed on the plain window.
    if (picture.isEmpty()) {
        display_.removeBackgroundPicture();
    } else if (!display_.setBackgroundPicture(picture)) {
        // The file went away since the picture check; placement goes on, on
        // the plain window, and can still be confirmed.
        prompts_.message(display_.window(), tr("Image does not exist!"), tr("Error"));
        return;
    }
    // Activation refits the main window, which puts OK at the bottom centre.
    display_.window()->activateWindow();
    display_.window()->setFocus();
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

void LabelPlacer::mousePressed(double x, double y) {
    const int k = labelPos_;
    if (awaitAnchor_ && k >= QuestRec::MaxListEntries) {
        prompts_.message(display_.window(), tr("Label limit Exceeded!"), tr("Error"));
    } else if (awaitAnchor_) {
        // The line's far end stays where it was last drawn, until the mouse
        // moves.
        Place& p = places_[k];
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
    }
}

void LabelPlacer::mouseMoved(double x, double y) {
    if (dragBox_)
        follow(labelPos_, x, y);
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
    display_.removeBackgroundPicture();
    display_.hideOk();
    emit placementFinished();
}
