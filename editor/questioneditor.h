// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QWidget>

#include <array>

class LongTextBox;
class Prompts;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class Run;
class Store;

// The question editor: one question of the test at a time, in the layout of
// its kind. The kind list chooses the layout; Previous, Next, Goto and OK copy
// the question between the editor and the store and move between slots; the
// Labels button hands a labelling question over to label placement.
//
// The editor is a tool window of the main window: a fixed border, a caption
// and a close box that works as OK, not in the task bar, shown modeless. It is hidden, never
// destroyed, and keeps its contents meanwhile.
class QuestionEditor : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowCount = 13;
    static constexpr double Left = 2505, Top = 1215, OuterWidth = 6960;

    // Entries of the kind list, in their order.
    enum Kind { DirectQuestion = 0, MultipleChoice = 1, Labelling = 2 };

    // Creates the editor hidden, with its start-up settings, as a tool
    // window of the main window.
    // Labels are never placed while the run goes on. Pictures chosen with
    // Browse are kept in the working folder.
    QuestionEditor(Store& store, const Run& run, Prompts& prompts, QWidget* mainWindow,
                   const QDir& workFolder = QDir(QStringLiteral(".")));

    // Empties every box; captions, layout and selection stay.
    void clearBoxes();
    // Copies the question in slot EditPos into the editor.
    void loadQuestion();
    // Copies the editor into slot EditPos.
    void storeQuestion();
    // Selects Direct Question and runs the kind switch, even when it was
    // already selected.
    void resetKind();

    // Sets the editor up for slot EditPos after a test is loaded: caption,
    // kind, emptied rows, the kind's layout (with no change of the default
    // button and no move of the focus) and the boxes filled from the slot by
    // the kind the list shows. Works whether the editor is shown or hidden.
    void setUpForEditPos();

    // New Test: the caption of question 1 and every box but the last
    // emptied; the layout, the kind list and the captions stay.
    void showNewTest();

    // Edit Test: shows the editor modeless, exactly as it was left.
    void editTest();

    // With Labelling selected, loads the picture named in the first box into
    // the hidden picture holder; false, after "Image does not exist!", when
    // it cannot be loaded. Passes at once for the other kinds.
    bool pictureCheck();

    // Save and the recovery copy take what the teacher sees: while the
    // editor is shown, its question is stored as OK stores it, counters
    // raised, but the editor stays open and no picture check refuses it.
    void storeShownQuestion();

    // Stores the question shown when it is a labelling one: placed labels
    // go into the store with their question's kind and picture.
    void storeLabellingQuestion();

    // Delete Question: the question at EditPos leaves the test and the later
    // ones move up. Insert Question: an empty question at EditPos, the
    // question shown (stored first) and the later ones moved down; refused
    // when the test is full. Both are refused during a run, and afterwards
    // show the editor on the question now at EditPos.
    void deleteQuestion();
    void insertQuestion();

signals:
    // The Labels button passed the picture check: label placement starts,
    // on the picture named in the first box.
    void labelsRequested(const QString& picture);
    // The test's counters changed: Next, Previous and label placement call
    // for the status bar to be refreshed.
    void storeChanged();
    // The author typed in a box: the question shown is no longer the one
    // stored.
    void edited();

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
    bool refusedInRun();
    void showEditPos();

    void previousClicked();
    void nextClicked();
    void gotoClicked();
    void okClicked();
    void labelsClicked();
    void browseClicked();
    QString pictureFilter() const;

    Store& store_;
    const Run& run_;
    Prompts& prompts_;
    QDir workFolder_;
    QComboBox* kindList_ = nullptr;
    std::array<QLabel*, RowCount> rowCaptions_{};
    std::array<LongTextBox*, RowCount> rowBoxes_{};
    QPushButton* previousButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* labelsButton_ = nullptr;
    QPushButton* gotoButton_ = nullptr;
    QPushButton* browseButton_ = nullptr; // beside the picture's name, in the Labelling layout
    QLabel* pictureHolder_ = nullptr;     // receives the picture of the check; never shown
    QFrame* columnDivider_ = nullptr;     // between the two columns of choices
    QPushButton* defaultButton_ = nullptr;
    double outerHeight_ = 2670;
    // Set while the program changes the selection without the kind switch.
    bool switchHeld_ = false;
    // Set from the press of a key on the kind list to its release.
    bool kindKeyed_ = false;
};
