// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

// The Help window: the logo and the user guide, shown beside the main window
// while a test is written or run. It holds no logic of its own.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr double Left = 2895, Top = 2250;
    static constexpr double Width = 8085, Height = 7275;

    explicit HelpWindow(QWidget* parent = nullptr);

    // The Help command: shows the guide from the top, or brings the window to
    // the front unchanged when it is already open.
    void showHelp();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void loadLogo();
    void loadGuide();

    QLabel* logo_ = nullptr;
    QPlainTextEdit* guide_ = nullptr; // the user guide
    bool watchingScreen_ = false;
};
