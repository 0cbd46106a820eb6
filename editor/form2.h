#pragma once

#include <QWidget>

#include <array>

class Form1;
class Prompts;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class Store;

// The question editor: one question of the test at a time, in the layout of
// its kind. The kind list chooses the layout; Previous, Next, Goto and OK copy
// the question between the editor and the store and move between slots; the
// Labels button hands a labelling question over to label placement.
//
// The editor is a tool window of the main window: a fixed border, a caption
// and no buttons of its own on the title bar, not in the task bar, shown
// modeless. It is hidden, never destroyed, and keeps its contents meanwhile.
class Form2 : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowCount = 13;
    static constexpr double Left = 2505, Top = 1215, OuterWidth = 6960;

    // Entries of the kind list, in their order.
    enum Kind { DirectQuestion = 0, MultipleChoice = 1, Labelling = 2 };

    // Creates the editor hidden, with its start-up settings.
    Form2(Store& store, Form1& form1, Prompts& prompts);

    // Empties every box; captions, layout and selection stay.
    void ClearStuff();
    // Copies the question in slot EditPos into the editor.
    void GetQuest();
    // Copies the editor into slot EditPos.
    void Memorize();
    // Selects Direct Question and runs the kind switch, even when it was
    // already selected.
    void ResetQ();

    // Sets the editor up for slot EditPos after a test is loaded: caption,
    // kind, emptied rows, the kind's layout (with no change of the default
    // button and no move of the focus) and the boxes filled from the slot by
    // the kind the list shows. Works whether the editor is shown or hidden.
    void setUpForEditPos();

    // Edit Test: shows the editor modeless, exactly as it was left.
    void editTest();

    // With Labelling selected, loads the picture named in the first box into
    // Image1; false, after "Image does not exist!", when it cannot be loaded.
    // Passes at once for the other kinds.
    bool pictureCheck();

    // The window's outer height in twips, title bar and border included.
    double outerHeight() const { return outerHeight_; }
    // The button that Enter in a box presses; none until the kind switch
    // first runs with the editor shown.
    QPushButton* defaultButton() const { return defaultButton_; }

    QComboBox* Combo1 = nullptr;
    std::array<QLabel*, RowCount> Label1{};
    std::array<QLineEdit*, RowCount> Text1{};
    QPushButton* Command1 = nullptr; // Previous
    QPushButton* Command2 = nullptr; // Next
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command4 = nullptr; // Labels
    QPushButton* Command5 = nullptr; // Goto Question...
    QLabel* Image1 = nullptr;        // receives the picture of the check; never shown
    QFrame* Line1 = nullptr;         // the divider between the two columns

signals:
    // The Labels button passed the picture check: label placement starts.
    void labelsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void createControls();
    void setTabOrder();
    void startUpSettings();

    void kindSwitch();
    void selectKind(int kind);
    void applyLayout(int kind);
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultFor(int kind) const;
    QPushButton* buttonForAccessKey(const QKeyEvent* event) const;
    void setCaption(int row, const QString& caption);
    void setRowShown(int row, bool shown);
    void setOuterHeight(double twips);
    void fitToFrame();
    void showPosition();
    void fillFromSlot(int kind);
    void updateStatus();

    void previousClicked();
    void nextClicked();
    void gotoClicked();
    void okClicked();
    void labelsClicked();

    Store& store_;
    Form1& form1_;
    Prompts& prompts_;
    QPushButton* defaultButton_ = nullptr;
    double outerHeight_ = 2670;
    // Set while the program changes the selection without the kind switch.
    bool switchHeld_ = false;
};
