// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/twips.h"

#include <QRectF>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace twips {
namespace {
// One property for all four, since every lookup of a property by name
// searches the widget's class properties first: a run places its boxes
// and marks several times for each question.
const char* const GeometryKey = "twipGeometry";

QRectF stored(const QWidget* w) {
    if (const auto* keeper = dynamic_cast<const PlaceKeeper*>(w->parentWidget())) {
        QRectF kept;
        if (keeper->placeOf(w, kept))
            return kept;
    }
    const QVariant v = w->property(GeometryKey);
    if (v.isValid())
        return v.toRectF();
    return {fromPx(w->x()), fromPx(w->y()), fromPx(w->width()), fromPx(w->height())};
}

void store(QWidget* w, const QRectF& r) {
    w->setProperty(GeometryKey, r);
    w->setGeometry(toPx(r.left()), toPx(r.top()), toPx(r.width()), toPx(r.height()));
}
} // namespace

int toPx(double t) {
    return static_cast<int>(std::lround(t / PerPixel));
}
double fromPx(double px) {
    return px * PerPixel;
}

void setGeometry(QWidget* w, double l, double t, double wd, double h) {
    store(w, QRectF(l, t, wd, h));
}

void setLeft(QWidget* w, double v) {
    QRectF r = stored(w);
    r.moveLeft(v);
    store(w, r);
}
void setTop(QWidget* w, double v) {
    QRectF r = stored(w);
    r.moveTop(v);
    store(w, r);
}
void setWidth(QWidget* w, double v) {
    QRectF r = stored(w);
    r.setWidth(v);
    store(w, r);
}
void setHeight(QWidget* w, double v) {
    QRectF r = stored(w);
    r.setHeight(v);
    store(w, r);
}

double left(const QWidget* w) {
    return stored(w).left();
}
double top(const QWidget* w) {
    return stored(w).top();
}
double width(const QWidget* w) {
    return stored(w).width();
}
double height(const QWidget* w) {
    return stored(w).height();
}
} // namespace twips
