// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/lineshape.h"

#include <utility>

LineShape::LineShape(std::function<void()> changed) : changed_(std::move(changed)) {}

// Only a change that can be seen asks for a repaint: a run hides every line
// after each question, shown or not.
void LineShape::setStart(double x, double y) {
    const bool moved = x != x1_ || y != y1_;
    x1_ = x;
    y1_ = y;
    if (moved && visible_)
        notify();
}

void LineShape::setEnd(double x, double y) {
    const bool moved = x != x2_ || y != y2_;
    x2_ = x;
    y2_ = y;
    if (moved && visible_)
        notify();
}

void LineShape::setVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    notify();
}

void LineShape::notify() {
    if (changed_)
        changed_();
}
