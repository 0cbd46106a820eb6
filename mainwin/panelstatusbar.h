// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

// The status bar of five text panels of one fixed width, from the left: the
// run's clock, its marks right and its marks done, the test's questions and
// its marks. The panels sit at fixed places rather than in the bar's
// layout, so that they never set the window's least width: a window narrower
// than the five cuts the last ones off at its right edge.
class PanelStatusBar : public QStatusBar {
    Q_OBJECT
public:
    enum Panel { Clock, Right, Done, Questions, Marks, PanelCount };
    static constexpr double PanelWidthTwips = 2400;
    static constexpr double HeightTwips = 270;

    explicit PanelStatusBar(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setPanelText(Panel panel, const QString& text);

    // Where a message of showMessage() is drawn: right of the panels, so
    // that it hides none of their texts.
    QRect messageRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The panels' margins and gap, in pixels, as a status bar lays out its
    // items.
    static constexpr int PanelsLeft = 2, PanelTop = 3, PanelBottom = 2, Gap = 6;
    static int panelLeft(int i);

    std::array<QLabel*, PanelCount> panels_{};
};
