// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/backcolour.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace backcolour {
namespace {
// The role the widget fills its background with: Button for an option
// button, Window for a label.
QPalette::ColorRole roleOf(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) ? QPalette::Base : w->backgroundRole();
}
} // namespace

void set(QWidget* w, const QColor& colour) {
    // A run puts every box and option back to its normal colour after each
    // question; a widget that already shows the colour is left alone, since
    // a new palette is sent through the widget and repaints it.
    const bool filled = roleOf(w) == QPalette::Base || w->autoFillBackground();
    if (filled && of(w) == colour)
        return;
    QPalette p = w->palette();
    p.setColor(roleOf(w), colour);
    w->setPalette(p);
    if (roleOf(w) != QPalette::Base)
        w->setAutoFillBackground(true);
}

QColor of(const QWidget* w) {
    return w->palette().color(roleOf(w));
}

QColor green() {
    return QColor(0, 255, 0);
}
QColor red() {
    return QColor(255, 0, 0);
}
QColor systemWindowBackground() {
    return QApplication::palette().color(QPalette::Base);
}
QColor systemButtonFace() {
    return QApplication::palette().color(QPalette::Button);
}
} // namespace backcolour
