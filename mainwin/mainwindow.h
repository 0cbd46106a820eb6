// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class PanelStatusBar;
class QAction;
class QMenu;
class QTimer;
class RandomSource;
class Store;
class TestDisplay;

// The main window: the menu bar through which every command is reached, the
// test display on which a run shows and marks questions and labels are
// placed, the two timers and the status bar. The window knows no editor or
// runner: the composition root connects its commands to them.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr double RestoredLeft = 2550, RestoredTop = 1860;
    static constexpr double RestoredWidth = 9555, RestoredHeight = 8310;

    // Runs the start-up sequence: seeds the generator and shows the empty
    // test on the status bar.
    MainWindow(Store& store, RandomSource& random, QWidget* parent = nullptr);

    // Fits the test display's controls to the window's present outer size.
    void fitControls();

    // The caption: "Quorrix - " and the test's heading, or "UnNamed" for a
    // test that has none yet.
    void showTestName(const QString& heading);
    void showUnnamed() { showTestName(tr("UnNamed")); }

    TestDisplay& display() const { return *display_; }
    PanelStatusBar& panelBar() const { return *panelBar_; }
    QTimer* advanceTimer() const { return advanceTimer_; } // the pause after marking
    QTimer* clockTimer() const { return clockTimer_; }     // the run clock

    // The commands of the menus.
    QAction* newTestAction() const { return newTest_; }
    QAction* openTestAction() const { return openTest_; }
    QAction* saveTestAction() const { return saveTest_; }
    QAction* saveAsAction() const { return saveAs_; }
    QAction* saveWrongAction() const { return saveWrong_; } // Save Incorrect Questions
    QAction* exitAction() const { return exit_; }
    QAction* autosaveWrongAction() const { return autosaveWrong_; }
    QAction* runTestAction() const { return runTest_; } // Run Test, Stop Test in a run
    QAction* editTestAction() const { return editTest_; }
    QAction* helpAction() const { return help_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void createStatusBar();
    void startUp(RandomSource& random);

    Store& store_;
    TestDisplay* display_ = nullptr;
    PanelStatusBar* panelBar_ = nullptr;
    QTimer* advanceTimer_ = nullptr;
    QTimer* clockTimer_ = nullptr;
    QAction* newTest_ = nullptr;
    QAction* openTest_ = nullptr;
    QAction* saveTest_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* saveWrong_ = nullptr;
    QAction* exit_ = nullptr;
    QAction* autosaveWrong_ = nullptr;
    QAction* runTest_ = nullptr;
    QAction* editTest_ = nullptr;
    QAction* help_ = nullptr;
};
