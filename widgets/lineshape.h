// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// A line drawn on the main window's drawing area, its end points in twips.
// Label placement moves the ends with fractions of a twip; they are rounded
// only when a label is stored.
class LineShape {
public:
    explicit LineShape(std::function<void()> changed = {});

    void setStart(double x, double y);
    void setEnd(double x, double y);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setVisible(bool visible);
    bool isVisible() const { return visible_; }

private:
    void notify();

    std::function<void()> changed_;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool visible_ = false;
};
