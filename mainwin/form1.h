#pragma once

#include <QMainWindow>

#include <array>

class ClickLabel;
class DrawingArea;
class LineShape;
class PanelStatusBar;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTimer;
class RandomSource;
class Store;

// The main window: the menu bar through which every command is reached, the
// display controls on which a run shows and marks questions, the drawing
// area on which labels are placed, the two timers and the status bar. The
// window knows no editor or runner: commands reach them through the menu
// actions, and the OK label's click through okClicked().
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ArraySize = 12;
    static constexpr double RestoredLeft = 2550, RestoredTop = 1860;
    static constexpr double RestoredWidth = 9555, RestoredHeight = 8310;

    // Runs the start-up sequence: seeds the generator, clears the flags and
    // shows the empty test on the status bar.
    Form1(Store& store, RandomSource& random, QWidget* parent = nullptr);

    // Fits the controls to the window's present outer size.
    void AlignStuff();

    // The caption: "Quorrix - " and the test's heading, or "UnNamed" for a
    // test that has none yet.
    void showTestName(const QString& heading);
    void showUnnamed() { showTestName(QStringLiteral("UnNamed")); }

    // During the pause after marking, the marked answer stays as it was
    // marked: the answer and label boxes take no typing, and the options no
    // click or key but Tab, until the next question is shown.
    void setAnswersLocked(bool locked);
    bool answersLocked() const { return answersLocked_; }

    DrawingArea* drawingArea() const { return area_; }
    PanelStatusBar* statusBar1() const { return StatusBar1; }

    // Menus and their items.
    QMenu* filemenu = nullptr;
    QMenu* opmenu = nullptr;
    QMenu* testmenu = nullptr;
    QMenu* helpmenu = nullptr;
    QAction* newtest = nullptr;
    QAction* opentest = nullptr;
    QAction* savetest = nullptr;
    QAction* saveas = nullptr;
    QAction* incsave = nullptr;
    QAction* exitprog = nullptr;
    QAction* siqs = nullptr;
    QAction* runtest = nullptr;
    QAction* testedit = nullptr;
    QAction* testhelp = nullptr;

    // Display controls, shared by a run and by label placement.
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QRadioButton*, ArraySize> Option1{};
    std::array<QLineEdit*, ArraySize> Label3{};
    std::array<QLineEdit*, ArraySize> Text2{};
    std::array<LineShape*, ArraySize> Line1{};
    QLabel* Image1 = nullptr; // holds the cross
    QLabel* Image2 = nullptr; // holds the tick
    QLabel* Image3 = nullptr; // shows one of them after marking
    ClickLabel* OK = nullptr;
    QTimer* Timer1 = nullptr; // the advance after marking
    QTimer* Timer2 = nullptr; // the run clock
    PanelStatusBar* StatusBar1 = nullptr;

signals:
    // The Click of OK, also raised by Enter in Text1, an option or a label box.
    void okClicked();
    // Presses and moves over the drawing area's background, in twips.
    void backgroundPressed(double x, double y);
    void backgroundMoved(double x, double y);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void createControls();
    void createStatusBar();
    void startUp(RandomSource& random);
    void endProgram();

    bool optionInputHeld(QEvent* event) const;

    Store& store_;
    DrawingArea* area_ = nullptr;
    bool answersLocked_ = false;
};
