// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/drawingarea.h"

#include "widgets/picturefile.h"
#include "widgets/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
QPointF toPx(double x, double y) {
    return {x / twips::PerPixel, y / twips::PerPixel};
}
} // namespace

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent) {
    for (auto& l : lines_)
        l = LineShape([this] { update(); });
    setMouseTracking(true);
}

bool DrawingArea::setBackgroundPicture(const QString& file) {
    background_ = picturefile::load(file);
    update();
    return !background_.isNull();
}

void DrawingArea::removeBackgroundPicture() {
    // Called after every question of a run, most of which show no picture.
    if (background_.isNull())
        return;
    background_ = QPixmap();
    update();
}

void DrawingArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!background_.isNull())
        painter.drawPixmap(0, 0, background_);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (const auto& l : lines_) {
        if (l.isVisible())
            painter.drawLine(toPx(l.X1(), l.Y1()), toPx(l.X2(), l.Y2()));
    }
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
    emit pressed(twips::fromPx(event->position().x()), twips::fromPx(event->position().y()));
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    emit moved(twips::fromPx(event->position().x()), twips::fromPx(event->position().y()));
}
