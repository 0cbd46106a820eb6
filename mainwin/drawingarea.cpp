// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/drawingarea.h"

#include "widgets/picturefile.h"
#include "widgets/twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {
// Half the cross-hair's arms, in pixels.
constexpr double CrossReach = 8;

// Dividing doubles keeps fractions of a pixel, so a point in twips need not land on a whole pixel.
QPointF toPx(double x, double y) {
    return {x / twips::PerPixel, y / twips::PerPixel};
}
} // namespace

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent) {
    // Each line repaints the whole area through its callback when it moves, shows or hides, so
    // callers holding a line need not call update().
    for (auto& l : lines_)
        l = LineShape([this] { update(); });
    // Without tracking Qt reports moves only while a button is down, and moved() would miss the
    // bare pointer.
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
    // Drawn after the picture, which would otherwise cover them, and before the cross-hair, which
    // lies on top.
    for (const auto& l : lines_) {
        if (l.isVisible())
            painter.drawLine(toPx(l.X1(), l.Y1()), toPx(l.X2(), l.Y2()));
    }
    if (crossHairShown()) {
        // Black on a white edge, seen on any picture.
        const QPointF at = toPx(crossHair_.x(), crossHair_.y());
        // White goes first, 3 pixels wide, and black over its middle, 1 wide; with the centre at x
        // = 100 the level arm runs from 92 to 108.
        for (const auto& [colour, width] : {std::pair{Qt::white, 3}, std::pair{Qt::black, 1}}) {
            painter.setPen(QPen(colour, width));
            painter.drawLine(at - QPointF(CrossReach, 0), at + QPointF(CrossReach, 0));
            painter.drawLine(at - QPointF(0, CrossReach), at + QPointF(0, CrossReach));
        }
    }
}

void DrawingArea::setCrossHair(double x, double y) {
    crossHair_ = {x, y};
    crossHairOn_ = true;
    update();
}

void DrawingArea::hideCrossHair() {
    crossHairOn_ = false;
    update();
}

// crossHairShown() depends on the focus, so gaining or losing it repaints the area.
void DrawingArea::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void DrawingArea::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
    emit pressed(twips::fromPx(event->position().x()), twips::fromPx(event->position().y()));
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    emit moved(twips::fromPx(event->position().x()), twips::fromPx(event->position().y()));
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) {
    emit released(twips::fromPx(event->position().x()), twips::fromPx(event->position().y()));
}
