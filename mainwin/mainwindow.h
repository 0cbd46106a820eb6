// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class MessageBar;
class PanelStatusBar;
class QAction;
class QMenu;
class Run;
class Store;
class TestDisplay;

// The main window: the menu bar through which every command is reached, the
// test display on which a run shows and marks questions and labels are
// placed, and the status bar. The window knows no editor or runner: it says
// which command was chosen, and the composition root connects that to the
// command and what the command did back to the window's intents.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr double RestoredLeft = 2550, RestoredTop = 1860;
    static constexpr double RestoredWidth = 9555, RestoredHeight = 8310;
    static constexpr int SavedMessageMs = 4000;

    // Shows the empty test on the status bar. The status bar reads the test
    // from the store and the progress of a run from the run.
    MainWindow(const Store& store, const Run& run, QWidget* parent = nullptr);

    // Fits the test display's controls to the window's present outer size.
    void fitControls();

    // The caption: "Quorrix - " and the test's heading, or "UnNamed" for a
    // test that has none yet.
    void showTestName(const QString& heading);
    void showUnnamed() { showTestName(tr("UnNamed")); }

    TestDisplay& display() const { return *display_; }

    // The store or the run changed: the status bar follows.
    void showStatus();
    // A run started: Run Test becomes Stop Test, Edit Test is barred, the
    // clock shows 00:00:00.
    void showRunStarted();
    // The run's clock, on the status bar.
    void showClock(const QString& clock);
    // The run stopped: Stop Test is Run Test again, Edit Test can be chosen
    // and the clock is gone.
    void showRunStopped();
    // A test file was saved: told for a few seconds on the status bar.
    void showSaved(const QString& fileName);
    // A note on the status bar's message line, kept until the next.
    void showStatusMessage(const QString& text);
    // The check mark of the option to offer saving the wrong answers.
    void showAutosaveWrong(bool checked);
    // The bar across the top: a test not saved when the program last ended,
    // offered with Open it and Discard; a fault, told with Close; hidden.
    void showUnsavedOffer(const QString& text);
    void showNotice(const QString& text);
    void hideMessageBar();
    // The Recent Tests submenu: each test's heading beside its folder, both
    // as shown, newest first; empty, the submenu cannot be opened.
    void showRecentTests(const QStringList& headings, const QStringList& folders);

signals:
    // The commands of the menus, as the user chose them.
    void newTestChosen();
    void openTestChosen();
    void recentTestChosen(int index); // from 0, the newest
    void saveTestChosen();
    void saveAsChosen();
    void importChosen(); // File > Import...
    void exportChosen(); // File > Export...
    void saveWrongChosen(); // Save Incorrect Questions
    void autosaveWrongChosen();
    void printChosen();
    void printPreviewChosen();
    void exportPdfChosen();
    void runTestChosen(); // Run Test, or Stop Test in a run
    void editTestChosen();
    void insertQuestionChosen(); // before the editor's question
    void deleteQuestionChosen(); // the editor's question
    void helpChosen();
    void resultsChosen();
    void studentNameChosen();
    // The buttons of the bar.
    void openUnsavedChosen();
    void discardUnsavedChosen();
    void noticeClosed();
    // The window is closing, by Exit or its close box: the program ends.
    void aboutToClose();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createMenus();
    void createStatusBar();
    void placeMessageBar();

    const Store& store_;
    const Run& run_;
    TestDisplay* display_ = nullptr;
    PanelStatusBar* panelBar_ = nullptr;
    MessageBar* messageBar_ = nullptr; // over the top of the test display, not in its layout
    QAction* runTest_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* editTest_ = nullptr;
    QAction* autosaveWrong_ = nullptr;
};
