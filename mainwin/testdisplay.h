// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwin/drawingarea.h"
#include "model/questrec.h"
#include "widgets/twips.h"

#include <QColor>
#include <QLineF>
#include <QPixmap>
#include <QRectF>
#include <QStringList>

#include <array>
#include <bitset>

class ClickLabel;
class LongTextBox;
class SpokenNotice;
class QLabel;
class QRadioButton;

// The test display: the main window's client area and everything a run or
// label placement shows on it: the question, the answer box, the bar that
// reveals a right answer, the choice buttons, the label boxes with their
// lines and revealed answers, the mark picture and the big OK. It is the one
// owner of those controls; the runner and label placement say what is to be
// shown and read the answers back through it. Places are twips from its
// top-left corner, kept by the display itself beside its controls: a run
// moves boxes and marks for every question, and each moves once.
class TestDisplay : public DrawingArea, public twips::PlaceKeeper {
    Q_OBJECT
public:
    explicit TestDisplay(QWidget* parent = nullptr);

    // Fits the controls to the window's outer size, in twips.
    void fitTo(double outerWidth, double outerHeight);

    // Showing a question. The choices are shown as typed: "&" is no access
    // key on them. A label's line and box stand where the label says, the
    // box empty.
    void showDirect(const QString& question);
    void showChoices(const QString& question, const QStringList& choices);
    void showLabel(int k, const LabelRec& label);
    // The picture of a labelling question; an empty name, or a file that
    // cannot be loaded, leaves the plain display.
    void showPicture(const QString& file);
    void showOk();
    // Tells a screen reader which question is shown, "Question 3 of 8", with
    // its text, on the control that takes the focus; a labelling question's
    // picture is described by its file and labels, and each box by where
    // its line points. Called once the question's controls are shown.
    void tellQuestion(int number, int count);
    // The question's answer takes the keyboard focus: the answer box, the
    // chosen choice (the first shown while none is chosen) or the first
    // label box.
    void focusFirstAnswer();
    // Hides and empties what a question showed, all but OK, and removes the
    // picture.
    void clearQuestion();
    // Hides every control of the display and removes the picture.
    void clearDisplay();
    // The line that says what to do first, shown while the display shows
    // nothing else: neither a run nor label placement.
    void showHint(bool shown);

    // Reading the answer.
    QString typedAnswer() const;
    // The shown choice button that is chosen; the first when none of the
    // shown ones is (a hidden button keeps the choice an earlier question
    // left on it, and never counts).
    int chosenChoice() const;
    QString choice(int k) const;
    // The shown button offering that choice (the last, where two read
    // alike), -1 when none does.
    int buttonOffering(const QString& choice) const;
    QString labelAnswer(int k) const;

    // Marks. A direct or multiple-choice mark shows the tick or the cross
    // beside the answer; a wrong one reveals the right answer, in the bar
    // or on the right choice. A label's box turns green or red, and a wrong
    // one is covered by its right text but for a red strip at its left. The
    // mark is told in words on the control that was answered.
    void markDirect(bool right, const QString& rightAnswer);
    void markChoice(int chosen, bool right, int rightButton, const QString& rightAnswer);
    void markLabel(int k, bool right, const QString& rightAnswer);
    // The marks of the labels, once all are marked, spoken together.
    void tellLabelMarks();
    // Every box and choice back to its normal colour, the marks' words gone.
    void clearMarks();
    // During the pause after marking, the marked answer stays as it was
    // marked: the boxes take no typing, and the choices no click or key but
    // Tab, until the next question is shown.
    void setAnswersLocked(bool locked);

    // Label line k as it stands from start-up until a run or label
    // placement first draws it.
    static QLineF startLine(int k);

    // Label placement: lines and boxes moved with the mouse, in twips.
    void setLabelLine(int k, double x1, double y1, double x2, double y2);
    void placeLabelBox(int k, double top, double left);
    void showLabelBox(int k);
    void setLabelText(int k, const QString& text);
    void hideLabel(int k);
    void focusLabelBox(int k);
    void hideOk();

    // Placing labels from the keyboard: while it is on, Tab reaches the
    // picture (the display itself, where a cross-hair shows the keys' point)
    // and OK, keys on the picture and Escape anywhere on the display are
    // passed on as placementKeyPressed, and a line at the foot of the
    // display says what the keys do.
    void setPlacementKeys(bool on);
    void setPlacementHint(const QString& hint);
    void focusPicture();
    // The label taken during placement (-1 for none): a ring around its box
    // and a square on its line's point, which can be dragged. A press on the
    // edge of a label box (its outer pixels) is passed on as a press on the
    // display, with the moves and the let-go that follow it, so that the
    // box is taken rather than typed in.
    void setSelectedLabel(int k);
    int selectedLabel() const { return selectedLabel_; }

    // The tick or the cross, made when first asked for.
    const QPixmap& markPicture(bool right);
    bool answersLocked() const { return answersLocked_; }
    bool placeOf(const QWidget* child, QRectF& place) const override;

signals:
    // A click of OK, also raised by Enter in the answer box, on a choice
    // or in a label box.
    void okClicked();
    // A key of label placement: an arrow key, Enter, Delete, Page Up, Page
    // Down or Ctrl+Z on the picture, Ctrl+Z in a box with no typing to undo,
    // or Escape anywhere on the display.
    void placementKeyPressed(int key, Qt::KeyboardModifiers modifiers);
    // The picture took the focus while labels are placed from the keyboard.
    void pictureFocused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The controls' slots in the arrays of places.
    enum Slot {
        QuestionSlot,
        AnswerSlot,
        RightAnswerSlot,
        MarkSlot,
        OkSlot,
        HintSlot,
        FirstChoiceSlot,
        FirstLabelSlot = FirstChoiceSlot + QuestRec::MaxListEntries,
        FirstRevealSlot = FirstLabelSlot + QuestRec::MaxListEntries,
        SlotCount = FirstRevealSlot + QuestRec::MaxListEntries
    };
    // Puts the control of the slot at the place, in one move, and keeps it.
    void place(int slot, const QRectF& where);
    void placeAt(int slot, double left, double top);
    void createControls();
    void showMarkPicture(int besideSlot, double top, bool right, const QString& rightAnswer);
    // Shown, and locked when the answers are.
    void showAnswerBox(LongTextBox* box);
    bool choiceInputHeld(QEvent* event) const;
    bool labelBoxEvent(int k, QEvent* event);
    void holdFocus();
    // Where a point lies on the picture, in words: "upper left of the
    // picture".
    QString placeOfPoint(double x, double y) const;

    QLabel* questionLabel_ = nullptr;
    LongTextBox* answerBox_ = nullptr;
    QLabel* rightAnswerBar_ = nullptr;
    std::array<QRadioButton*, QuestRec::MaxListEntries> choiceButtons_{};
    // Each button's choice whole: a long one is shown cut on the button.
    std::array<QString, QuestRec::MaxListEntries> choices_{};
    std::array<LongTextBox*, QuestRec::MaxListEntries> labelBoxes_{};
    std::array<LongTextBox*, QuestRec::MaxListEntries> revealLabels_{};
    QLabel* markImage_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    ClickLabel* bigOk_ = nullptr;
    QLabel* placementHint_ = nullptr;
    bool placementKeys_ = false;
    int selectedLabel_ = -1;
    // The box whose edge was pressed, until the button is let go.
    QWidget* grippedBox_ = nullptr;
    // The mark in words, spoken as soon as it is shown.
    SpokenNotice* markNotice_ = nullptr;
    QStringList labelMarks_;
    // The label boxes and choices a mark has coloured since the marks were
    // last cleared, and the desktop's colours they were put back to then:
    // clearing the marks resets only those, unless the desktop's colours
    // have changed since.
    std::bitset<QuestRec::MaxListEntries> colouredLabels_, colouredChoices_;
    QColor clearedBoxColour_, clearedChoiceColour_;
    QString pictureName_;
    // The control the last question's answer took the focus on, until the
    // run ends.
    QWidget* lastFocused_ = nullptr;
    std::array<QWidget*, SlotCount> placed_{};
    std::array<QRectF, SlotCount> places_{};
    // The tick and the cross, made when first shown.
    QPixmap tick_, cross_;
    bool answersLocked_ = false;
};
