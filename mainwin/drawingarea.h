// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/questrec.h"
#include "widgets/lineshape.h"

#include <QPixmap>
#include <QWidget>

#include <array>

// The main window's client area, below the menu bar and above the status
// bar. Places, the background picture, the label lines and mouse positions
// are all measured from its top-left corner.
class DrawingArea : public QWidget {
    Q_OBJECT
public:
    explicit DrawingArea(QWidget* parent = nullptr);

    LineShape& line(int k) { return lines_[k]; }

    // Shows the picture in the file at its own size from the top-left corner.
    // False, with no picture shown, when the file cannot be loaded.
    bool setBackgroundPicture(const QString& file);
    void removeBackgroundPicture();
    bool hasBackgroundPicture() const { return !background_.isNull(); }
    const QPixmap& backgroundPicture() const { return background_; }

    // The cross-hair with which labels are placed from the keyboard, in
    // twips. It is drawn while the area has the keyboard focus, so that it
    // shows where the keys act.
    void setCrossHair(double x, double y);
    void hideCrossHair();
    bool crossHairShown() const { return crossHairOn_ && hasFocus(); }
    QPointF crossHair() const { return crossHair_; }

signals:
    // Presses and moves over the background itself, in twips.
    void pressed(double x, double y);
    void moved(double x, double y);
    // The button let go, wherever the press was: a label taken during
    // placement is put down.
    void released(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::array<LineShape, QuestRec::MaxListEntries> lines_;
    QPixmap background_;
    QPointF crossHair_;
    bool crossHairOn_ = false;
};
