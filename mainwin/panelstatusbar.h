#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

// The status bar of five text panels of one fixed width, numbered 1 to 5
// from the left.
class PanelStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 5;
    static constexpr double PanelWidthTwips = 2400;
    static constexpr double HeightTwips = 270;

    explicit PanelStatusBar(QWidget* parent = nullptr);

    QLabel* panel(int n) const { return panels_[n - 1]; }
    void setPanelText(int n, const QString& text);
    QString panelText(int n) const;

private:
    std::array<QLabel*, PanelCount> panels_{};
};
