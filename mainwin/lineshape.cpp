/*
 * Stores a line's end points and its visibility, and after each change runs the callback, if one
 * was given, to report it.
 */
#include "mainwin/lineshape.h"

#include <utility>

LineShape::LineShape(std::function<void()> changed) : changed_(std::move(changed)) {}

void LineShape::setStart(double x, double y) {
    x1_ = x;
    y1_ = y;
    if (changed_)
        changed_();
}

void LineShape::setEnd(double x, double y) {
    x2_ = x;
    y2_ = y;
    if (changed_)
        changed_();
}

void LineShape::setVisible(bool visible) {
    visible_ = visible;
    if (changed_)
        changed_();
}
