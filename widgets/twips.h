// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QRectF;
class QWidget;

// Places and sizes are kept in twips, as the program has always measured
// them (15 to a device-independent pixel). A widget's twip geometry is
// remembered on the widget itself, so that a place set with a fraction of a
// pixel reads back exactly as it was set.
namespace twips {
inline constexpr double PerPixel = 15.0;

int toPx(double twips);
double fromPx(double px);

void setGeometry(QWidget* w, double left, double top, double width, double height);
void setLeft(QWidget* w, double left);
void setTop(QWidget* w, double top);
void setWidth(QWidget* w, double width);
void setHeight(QWidget* w, double height);

double left(const QWidget* w);
double top(const QWidget* w);
double width(const QWidget* w);
double height(const QWidget* w);

// A parent that keeps its children's twip places itself, in plain arrays,
// so that placing them often costs no property lookups: left(), top(),
// width() and height() ask it first. Its children are placed through it
// alone.
class PlaceKeeper {
public:
    // The child's place, false when the keeper does not place that child.
    virtual bool placeOf(const QWidget* child, QRectF& place) const = 0;

protected:
    ~PlaceKeeper() = default;
};
} // namespace twips
