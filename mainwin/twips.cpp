/*
 * Converts between twips and pixels, and keeps a widget's place in twips as properties on the
 * widget itself, so that fractions lost in rounding to pixels do not build up over repeated moves.
 * The single-side setters read the other three numbers and go through setGeometry, which stores
 * all four before the widget is moved from them.
 */
#include "mainwin/twips.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace twips {
namespace {
const char* const LeftKey = "twipLeft";
const char* const TopKey = "twipTop";
const char* const WidthKey = "twipWidth";
const char* const HeightKey = "twipHeight";

// Pixels stand in until setGeometry has stored a value; after that, a move made directly through
// QWidget is not seen here.
double stored(const QWidget* w, const char* key, int px) {
    const QVariant v = w->property(key);
    return v.isValid() ? v.toDouble() : fromPx(px);
}

// Place and size are rounded separately: a left of 10.4 pixels and a width of 5.4 end at 15, not
// 16.
void apply(QWidget* w) {
    w->setGeometry(toPx(left(w)), toPx(top(w)), toPx(width(w)), toPx(height(w)));
}
} // namespace

// lround takes a half away from zero: 2.5 pixels become 3, and -2.5 become -3.
int toPx(double t) { return static_cast<int>(std::lround(t / PerPixel)); }
double fromPx(double px) { return px * PerPixel; }

void setGeometry(QWidget* w, double l, double t, double wd, double h) {
    w->setProperty(LeftKey, l);
    w->setProperty(TopKey, t);
    w->setProperty(WidthKey, wd);
    w->setProperty(HeightKey, h);
    apply(w);
}

void setLeft(QWidget* w, double v) {
    setGeometry(w, v, top(w), width(w), height(w));
}
void setTop(QWidget* w, double v) {
    setGeometry(w, left(w), v, width(w), height(w));
}
void setWidth(QWidget* w, double v) {
    setGeometry(w, left(w), top(w), v, height(w));
}
void setHeight(QWidget* w, double v) {
    setGeometry(w, left(w), top(w), width(w), v);
}

double left(const QWidget* w) { return stored(w, LeftKey, w->x()); }
double top(const QWidget* w) { return stored(w, TopKey, w->y()); }
double width(const QWidget* w) { return stored(w, WidthKey, w->width()); }
double height(const QWidget* w) { return stored(w, HeightKey, w->height()); }
} // namespace twips
