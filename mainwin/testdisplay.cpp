// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/testdisplay.h"

#include "widgets/backcolour.h"
#include "widgets/clicklabel.h"
#include "widgets/longtext.h"
#include "widgets/longtextbox.h"
#include "widgets/spokennotice.h"
#include "widgets/textbox.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>

namespace {
// The tick or the cross at the highest pixel ratio of the screens, from the
// picture drawn at twice the size where that ratio calls for it, so that the
// mark stays sharp on a high-resolution screen.
QPixmap loadMarkPicture(const QString& name) {
    QIcon icon;
    icon.addFile(QStringLiteral(":/%1.png").arg(name));
    icon.addFile(QStringLiteral(":/%1@2x.png").arg(name));
    return icon.pixmap(QSize(48, 48), qApp->devicePixelRatio());
}

// A choice is shown as typed: "&" is no access key on a button.
QString captionOf(const QString& choice) {
    QString caption = choice;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A label shows a long text cut; its accessible name, which is its text
// while none is set, keeps the whole text for a screen reader.
void showOn(QLabel* label, const QString& text) {
    label->setText(longtext::shownPart(text));
    const QString name = longtext::isCut(text) ? text : QString();
    if (label->accessibleName() != name)
        label->setAccessibleName(name);
}

// A press this near a label box's edge, in pixels inside it, takes the box
// during placement.
constexpr int EdgeGrip = 3;
// Half the side of the square on a taken label's point, in pixels.
constexpr double PointHandle = 4;

// The mark as it is spoken the moment it is shown.
QString spokenMark(bool right, const QString& rightAnswer) {
    return right ? QCoreApplication::translate("TestDisplay", "Right.")
                 : QCoreApplication::translate("TestDisplay", "Wrong. The answer is %1.")
                       .arg(rightAnswer);
}

void announce(QWidget* answer, bool right, const QString& rightAnswer) {
    // The mark in words on the control that was answered, which has the
    // focus: a screen reader tells a change of the focused control's
    // description as it happens.
    answer->setAccessibleDescription(
        right ? QCoreApplication::translate("TestDisplay", "Right")
              : QCoreApplication::translate("TestDisplay", "Wrong, the answer is %1")
                    .arg(rightAnswer));
}

// Empties a control's description; one already empty is left alone, so
// that no change is told where there is none.
void clearDescription(QWidget* w) {
    if (!w->accessibleDescription().isEmpty())
        w->setAccessibleDescription(QString());
}
} // namespace

TestDisplay::TestDisplay(QWidget* parent) : DrawingArea(parent) {
    setObjectName(QStringLiteral("testDisplay"));
    createControls();
}

void TestDisplay::createControls() {
    auto named = [](QWidget* w, const QString& name) {
        w->setObjectName(name);
        w->hide();
    };

    // Outside the places of a run's controls' slots: it is never shown with
    // them, and it keeps its place and width whatever the window's size.
    hintLabel_ = new QLabel(tr("Open a test with File > Open Test, or write one with Test > Edit "
                               "Test."),
                            this);
    hintLabel_->setObjectName(QStringLiteral("hintLabel"));
    hintLabel_->setTextFormat(Qt::PlainText);
    hintLabel_->adjustSize();
    hintLabel_->move(twips::toPx(240), twips::toPx(240));

    questionLabel_ = new QLabel(this);
    named(questionLabel_, QStringLiteral("questionLabel"));
    questionLabel_->setWordWrap(true);
    questionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Question texts and stored answers are shown as typed, never read as
    // markup.
    questionLabel_->setTextFormat(Qt::PlainText);
    placed_[QuestionSlot] = questionLabel_;
    place(QuestionSlot, {1560, 360, 6615, 735});

    answerBox_ = textbox::make(this);
    named(answerBox_, QStringLiteral("answerBox"));
    answerBox_->setAccessibleName(tr("Answer"));
    placed_[AnswerSlot] = answerBox_;
    place(AnswerSlot, {1200, 2880, 7095, 285});
    connect(answerBox_, &QLineEdit::returnPressed, this, &TestDisplay::okClicked);

    rightAnswerBar_ = new QLabel(this);
    named(rightAnswerBar_, QStringLiteral("rightAnswerBar"));
    rightAnswerBar_->setTextFormat(Qt::PlainText);
    rightAnswerBar_->setFrameStyle(QFrame::Box | QFrame::Plain);
    backcolour::set(rightAnswerBar_, backcolour::green());
    placed_[RightAnswerSlot] = rightAnswerBar_;
    place(RightAnswerSlot, {1200, 3240, 7095, 255});

    for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
        choiceButtons_[k] = new QRadioButton(this);
        named(choiceButtons_[k], QStringLiteral("choiceButton%1").arg(k));
        placed_[FirstChoiceSlot + k] = choiceButtons_[k];
        place(FirstChoiceSlot + k, {2640, 1200.0 + 240 * k, 4215, 255});
        choiceButtons_[k]->installEventFilter(this);

        revealLabels_[k] = textbox::make(this);
        named(revealLabels_[k], QStringLiteral("revealLabel%1").arg(k));
        revealLabels_[k]->setReadOnly(true);
        revealLabels_[k]->setFocusPolicy(Qt::NoFocus);
        backcolour::set(revealLabels_[k], QColor(192, 0, 192));
        // Black on that purple is hard to read; white stands out from it.
        QPalette reveal = revealLabels_[k]->palette();
        reveal.setColor(QPalette::Text, Qt::white);
        revealLabels_[k]->setPalette(reveal);
        placed_[FirstRevealSlot + k] = revealLabels_[k];
        place(FirstRevealSlot + k, {0, 0, 2415, 285});

        labelBoxes_[k] = textbox::make(this);
        named(labelBoxes_[k], QStringLiteral("labelBox%1").arg(k));
        labelBoxes_[k]->setAccessibleName(tr("Label %1").arg(k + 1));
        placed_[FirstLabelSlot + k] = labelBoxes_[k];
        place(FirstLabelSlot + k, {7200, 2760.0 + 240 * k, 2415, 285});
        connect(labelBoxes_[k], &QLineEdit::returnPressed, this, &TestDisplay::okClicked);
        labelBoxes_[k]->installEventFilter(this);

        const QLineF start = startLine(k);
        line(k).setStart(start.x1(), start.y1());
        line(k).setEnd(start.x2(), start.y2());
    }

    markImage_ = new QLabel(this);
    markImage_->setObjectName(QStringLiteral("markImage"));
    markImage_->setScaledContents(true);
    placed_[MarkSlot] = markImage_;
    place(MarkSlot, {7080, 1320, 720, 720});

    bigOk_ = new ClickLabel(tr("OK"), this);
    named(bigOk_, QStringLiteral("bigOk"));
    bigOk_->setAttribute(Qt::WA_TranslucentBackground);
    QFont okFont(QStringLiteral("Comic Sans MS"));
    okFont.setPointSize(36);
    bigOk_->setFont(okFont);
    bigOk_->setAlignment(Qt::AlignCenter);
    bigOk_->setAccessibleName(tr("OK"));
    placed_[OkSlot] = bigOk_;
    place(OkSlot, {960, 6600, 1215, 1095});
    // A language whose word is longer than "OK" ("Aceptar") gets a smaller
    // font, so that the whole word shows in the same place.
    while (okFont.pointSize() > 12 && QFontMetrics(okFont).horizontalAdvance(bigOk_->text()) >
                                          bigOk_->contentsRect().width()) {
        okFont.setPointSize(okFont.pointSize() - 2);
        bigOk_->setFont(okFont);
    }
    connect(bigOk_, &ClickLabel::clicked, this, &TestDisplay::okClicked);

    placementHint_ = new QLabel(this);
    named(placementHint_, QStringLiteral("placementHint"));
    placementHint_->setTextFormat(Qt::PlainText);
    // Readable over the picture.
    placementHint_->setAutoFillBackground(true);
    placed_[HintSlot] = placementHint_;
    place(HintSlot, {0, 0, 0, 285});

    // The label boxes follow one another in the tab order, as they did
    // among the other controls.
    for (int k = 0; k + 1 < QuestRec::MaxListEntries; ++k)
        QWidget::setTabOrder(labelBoxes_[k], labelBoxes_[k + 1]);

    markNotice_ = new SpokenNotice(this);
    markNotice_->setObjectName(QStringLiteral("markNotice"));
}

void TestDisplay::place(int slot, const QRectF& r) {
    places_[slot] = r;
    placed_[slot]->setGeometry(twips::toPx(r.left()), twips::toPx(r.top()), twips::toPx(r.width()),
                               twips::toPx(r.height()));
}

void TestDisplay::placeAt(int slot, double left, double top) {
    QRectF r = places_[slot];
    r.moveTo(left, top);
    place(slot, r);
}

bool TestDisplay::placeOf(const QWidget* child, QRectF& where) const {
    const auto found = std::find(placed_.begin(), placed_.end(), child);
    if (found == placed_.end())
        return false;
    where = places_[found - placed_.begin()];
    return true;
}

void TestDisplay::fitTo(double W, double H) {
    // A window too small for a control keeps its size or place at 0.
    auto atLeast0 = [](double v) { return std::max(0.0, v); };
    auto widen = [this](int slot, double width) {
        QRectF r = places_[slot];
        r.setWidth(width);
        place(slot, r);
    };
    widen(QuestionSlot, atLeast0(W - 3120));
    widen(AnswerSlot, atLeast0(W - 2400));
    widen(RightAnswerSlot, atLeast0(W - 2400));
    for (int k = 0; k < QuestRec::MaxListEntries; ++k)
        widen(FirstChoiceSlot + k, atLeast0(W - 5280));
    const QRectF& ok = places_[OkSlot];
    placeAt(OkSlot, atLeast0(W / 2 - ok.width() / 2), atLeast0(H - ok.height() - 1000));
}

void TestDisplay::showDirect(const QString& question) {
    showOn(questionLabel_, question);
    questionLabel_->show();
    showAnswerBox(answerBox_);
}

void TestDisplay::showChoices(const QString& question, const QStringList& choices) {
    showOn(questionLabel_, question);
    for (int k = 0; k < choices.size() && k < QuestRec::MaxListEntries; ++k) {
        choices_[k] = choices[k];
        choiceButtons_[k]->setText(captionOf(longtext::shownPart(choices[k])));
        choiceButtons_[k]->setAccessibleName(choices[k]);
        choiceButtons_[k]->show();
    }
    questionLabel_->show();
}

void TestDisplay::showLabel(int k, const LabelRec& label) {
    setLabelLine(k, label.X1, label.Y1, label.X2, label.Y2);
    placeLabelBox(k, label.BoxTop, label.BoxLeft);
    line(k).show();
    showAnswerBox(labelBoxes_[k]);
}

void TestDisplay::showPicture(const QString& file) {
    setBackgroundPicture(file);
    pictureName_ = QFileInfo(file).fileName();
}

QString TestDisplay::placeOfPoint(double x, double y) const {
    // Thirds of the picture, or of the display without one, around the
    // point the line starts from.
    const QSizeF area = hasBackgroundPicture() ? QSizeF(backgroundPicture().deviceIndependentSize())
                                               : QSizeF(size());
    auto third = [](double at, double whole) {
        return whole <= 0 ? 1 : std::clamp(static_cast<int>(3 * at / whole), 0, 2);
    };
    const int column = third(x, twips::fromPx(area.width()));
    const int row = third(y, twips::fromPx(area.height()));
    const QString places[3][3] = {
        {tr("upper left"), tr("upper centre"), tr("upper right")},
        {tr("middle left"), tr("centre"), tr("middle right")},
        {tr("lower left"), tr("lower centre"), tr("lower right")},
    };
    const QString& place = places[row][column];
    return hasBackgroundPicture() ? tr("%1 of the picture").arg(place)
                                  : tr("%1 of the display").arg(place);
}

void TestDisplay::tellQuestion(int number, int count) {
    const QString heading = tr("Question %1 of %2").arg(number).arg(count);
    if (!answerBox_->isHidden()) {
        answerBox_->setAccessibleDescription(tr("%1: %2").arg(heading, questionLabel_->text()));
    } else if (!choiceButtons_[0]->isHidden()) {
        // Only the choice that takes the focus tells the question: the
        // arrow keys then speak the choices alone.
        choiceButtons_[chosenChoice()]->setAccessibleDescription(
            tr("%1: %2").arg(heading, questionLabel_->text()));
    } else {
        int labels = 0;
        while (labels < QuestRec::MaxListEntries && !labelBoxes_[labels]->isHidden())
            ++labels;
        const QString count = labels == 1 ? tr("1 label") : tr("%n labels", nullptr, labels);
        const QString picture =
            hasBackgroundPicture() ? tr("%1, %2").arg(pictureName_, count) : count;
        setAccessibleDescription(picture);
        for (int k = 0; k < labels; ++k) {
            const QString box = tr("Label %1 of %2: %3")
                                    .arg(k + 1)
                                    .arg(labels)
                                    .arg(placeOfPoint(line(k).X1(), line(k).Y1()));
            labelBoxes_[k]->setAccessibleDescription(
                k == 0 ? tr("%1: %2. %3").arg(heading, picture, box) : box);
        }
    }
}

void TestDisplay::showOk() {
    bigOk_->show();
}
void TestDisplay::hideOk() {
    bigOk_->hide();
    holdFocus();
}

void TestDisplay::focusFirstAnswer() {
    // The student answers at once, without reaching for the mouse.
    QWidget* first = nullptr;
    if (!answerBox_->isHidden()) {
        first = answerBox_;
    } else if (!choiceButtons_[0]->isHidden()) {
        first = choiceButtons_[chosenChoice()];
    } else if (!labelBoxes_[0]->isHidden()) {
        first = labelBoxes_[0];
    }
    if (!first)
        return;
    // A screen reader tells a control that takes the focus, with the
    // question in its description, but not the control that had the focus
    // for the question before: that one tells the question in a notice.
    if (first == lastFocused_ && !first->accessibleDescription().isEmpty())
        markNotice_->tell(first->accessibleDescription());
    lastFocused_ = first;
    first->setFocus(Qt::OtherFocusReason);
}

void TestDisplay::clearQuestion() {
    for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
        labelBoxes_[k]->hide();
        line(k).hide();
        revealLabels_[k]->hide();
        choiceButtons_[k]->hide();
        labelBoxes_[k]->clear();
    }
    answerBox_->clear();
    rightAnswerBar_->hide();
    answerBox_->hide();
    questionLabel_->hide();
    markImage_->hide();
    markNotice_->clear();
    removeBackgroundPicture();
    pictureName_.clear();
    clearDescription(this);
    for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
        clearDescription(labelBoxes_[k]);
        clearDescription(choiceButtons_[k]);
    }
    clearDescription(answerBox_);
    holdFocus();
}

void TestDisplay::clearDisplay() {
    clearQuestion();
    lastFocused_ = nullptr;
    bigOk_->hide();
    placementHint_->hide();
    holdFocus();
}

void TestDisplay::holdFocus() {
    // A hidden control keeps the focus it had, and the keys would go to it
    // unseen; the display takes them instead, so that the window's content
    // keeps the keyboard (see MainWindow).
    QWidget* focused = window()->focusWidget();
    if (focused && focused != this && isAncestorOf(focused) && !focused->isVisibleTo(this))
        setFocus(Qt::OtherFocusReason);
}

void TestDisplay::showHint(bool shown) {
    hintLabel_->setVisible(shown);
}

QString TestDisplay::typedAnswer() const {
    return answerBox_->text();
}

int TestDisplay::chosenChoice() const {
    for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
        if (!choiceButtons_[k]->isHidden() && choiceButtons_[k]->isChecked())
            return k;
    }
    return 0;
}

QString TestDisplay::choice(int k) const {
    return choices_[k];
}

int TestDisplay::buttonOffering(const QString& wanted) const {
    // Where two choices read alike, the last of them.
    for (int k = QuestRec::MaxListEntries - 1; k >= 0; --k) {
        if (!choiceButtons_[k]->isHidden() && choices_[k] == wanted)
            return k;
    }
    return -1;
}

QString TestDisplay::labelAnswer(int k) const {
    return labelBoxes_[k]->text();
}

const QPixmap& TestDisplay::markPicture(bool right) {
    QPixmap& picture = right ? tick_ : cross_;
    if (picture.isNull())
        picture = loadMarkPicture(right ? QStringLiteral("tick") : QStringLiteral("cross"));
    return picture;
}

void TestDisplay::showMarkPicture(int besideSlot, double top, bool right,
                                  const QString& rightAnswer) {
    const QRectF& beside = places_[besideSlot];
    placeAt(MarkSlot, beside.left() + beside.width() + 300, top);
    markImage_->setPixmap(markPicture(right));
    markImage_->setAccessibleName(right ? tr("Right") : tr("Wrong"));
    markImage_->setAccessibleDescription(right ? QString()
                                               : tr("The answer is %1").arg(rightAnswer));
    markImage_->show();
}

void TestDisplay::markDirect(bool right, const QString& rightAnswer) {
    if (!right) {
        showOn(rightAnswerBar_, rightAnswer);
        // A label is announced by its name, which is its text unless one is
        // set: the answer itself, described as the right one.
        rightAnswerBar_->setAccessibleDescription(tr("Right answer"));
        rightAnswerBar_->show();
    }
    announce(answerBox_, right, rightAnswer);
    showMarkPicture(AnswerSlot, 2760, right, rightAnswer);
    markNotice_->tell(spokenMark(right, rightAnswer));
}

void TestDisplay::markChoice(int chosen, bool right, int rightButton, const QString& rightAnswer) {
    QRadioButton* button = choiceButtons_[chosen];
    if (!right && rightButton >= 0) {
        backcolour::set(choiceButtons_[rightButton], backcolour::green());
        colouredChoices_.set(rightButton);
    }
    announce(button, right, rightAnswer);
    showMarkPicture(FirstChoiceSlot + chosen, places_[FirstChoiceSlot + chosen].top() - 360, right,
                    rightAnswer);
    markNotice_->tell(spokenMark(right, rightAnswer));
}

void TestDisplay::markLabel(int k, bool right, const QString& rightAnswer) {
    LongTextBox* box = labelBoxes_[k];
    backcolour::set(box, right ? backcolour::green() : backcolour::red());
    colouredLabels_.set(k);
    announce(box, right, rightAnswer);
    labelMarks_ << (right ? tr("Label %1: right.").arg(k + 1)
                          : tr("Label %1: wrong. The answer is %2.").arg(k + 1).arg(rightAnswer));
    if (right)
        return;
    LongTextBox* reveal = revealLabels_[k];
    const QRectF& boxPlace = places_[FirstLabelSlot + k];
    placeAt(FirstRevealSlot + k, boxPlace.left() + 100, boxPlace.top());
    reveal->setText(rightAnswer);
    reveal->setAccessibleName(tr("Right answer"));
    reveal->show();
    reveal->raise();
}

void TestDisplay::tellLabelMarks() {
    if (!labelMarks_.isEmpty())
        markNotice_->tell(labelMarks_.join(QLatin1Char(' ')));
    labelMarks_.clear();
}

void TestDisplay::clearMarks() {
    markNotice_->clear();
    labelMarks_.clear();
    // Every box and choice the first time, and whenever the desktop's
    // colours have changed; else only those a mark coloured.
    const QColor boxColour = backcolour::systemWindowBackground();
    const QColor choiceColour = backcolour::systemButtonFace();
    const bool all = boxColour != clearedBoxColour_ || choiceColour != clearedChoiceColour_;
    for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
        if (all || colouredLabels_[k])
            backcolour::set(labelBoxes_[k], boxColour);
        clearDescription(labelBoxes_[k]);
        if (all || colouredChoices_[k])
            backcolour::set(choiceButtons_[k], choiceColour);
        clearDescription(choiceButtons_[k]);
    }
    clearDescription(answerBox_);
    colouredLabels_.reset();
    colouredChoices_.reset();
    clearedBoxColour_ = boxColour;
    clearedChoiceColour_ = choiceColour;
}

// Only the boxes shown are locked: a hidden box takes no typing, and takes
// the lock when it is shown while the lock holds.
void TestDisplay::setAnswersLocked(bool locked) {
    answersLocked_ = locked;
    auto lock = [locked](LongTextBox* box) {
        if (!locked || !box->isHidden())
            box->setReadOnly(locked);
    };
    lock(answerBox_);
    for (LongTextBox* box : labelBoxes_)
        lock(box);
}

void TestDisplay::showAnswerBox(LongTextBox* box) {
    if (answersLocked_)
        box->setReadOnly(true);
    box->show();
}

QLineF TestDisplay::startLine(int k) {
    const double y = 1200.0 + 240 * k;
    return {3120, y, 3600, y};
}

void TestDisplay::setLabelLine(int k, double x1, double y1, double x2, double y2) {
    line(k).setStart(x1, y1);
    line(k).setEnd(x2, y2);
}

void TestDisplay::placeLabelBox(int k, double top, double left) {
    placeAt(FirstLabelSlot + k, left, top);
    if (k == selectedLabel_)
        update();
}

void TestDisplay::showLabelBox(int k) {
    line(k).show();
    showAnswerBox(labelBoxes_[k]);
}

void TestDisplay::setLabelText(int k, const QString& text) {
    labelBoxes_[k]->setText(text);
}

void TestDisplay::hideLabel(int k) {
    labelBoxes_[k]->hide();
    labelBoxes_[k]->clear();
    line(k).hide();
    holdFocus();
}

void TestDisplay::focusLabelBox(int k) {
    labelBoxes_[k]->setFocus();
}

void TestDisplay::setPlacementKeys(bool on) {
    placementKeys_ = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    bigOk_->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    if (on) {
        // Tab goes from the picture to OK and on through the label boxes,
        // the newest of which leads back to the picture. Outside placement
        // the picture and OK take no focus, so a run tabs as before. (Qt
        // orders only controls that take the focus.)
        QWidget::setTabOrder(this, bigOk_);
        QWidget::setTabOrder(bigOk_, labelBoxes_[0]);
    } else {
        hideCrossHair();
        placementHint_->hide();
        placementHint_->clear();
        setSelectedLabel(-1);
        grippedBox_ = nullptr;
    }
}

void TestDisplay::setSelectedLabel(int k) {
    if (k == selectedLabel_)
        return;
    selectedLabel_ = k;
    update();
}

void TestDisplay::paintEvent(QPaintEvent* event) {
    DrawingArea::paintEvent(event);
    const int k = selectedLabel_;
    if (k < 0 || labelBoxes_[k]->isHidden())
        return;
    QPainter painter(this);
    const QColor highlight = palette().color(QPalette::Highlight);
    // The ring lies just outside the box, which covers the rest.
    painter.setPen(QPen(highlight, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(labelBoxes_[k]->geometry()).adjusted(-1.5, -1.5, 1.5, 1.5));
    const QPointF point(line(k).X1() / twips::PerPixel, line(k).Y1() / twips::PerPixel);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(highlight);
    painter.drawRect(QRectF(point - QPointF(PointHandle, PointHandle),
                            QSizeF(2 * PointHandle, 2 * PointHandle)));
}

void TestDisplay::setPlacementHint(const QString& hint) {
    if (placementHint_->text() != hint)
        placementHint_->setText(hint);
    placementHint_->setVisible(!hint.isEmpty());
    placementHint_->raise();
}

void TestDisplay::focusPicture() {
    setFocus(Qt::OtherFocusReason);
}

void TestDisplay::keyPressEvent(QKeyEvent* event) {
    if (placementKeys_) {
        const int key = event->key();
        // Keys that reach the display from a box or OK are theirs but for
        // Escape: arrows and Enter act on the picture only.
        const bool onPicture = hasFocus();
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Delete:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Z:
            if (!onPicture || (key == Qt::Key_Z && !event->matches(QKeySequence::Undo)))
                break;
            [[fallthrough]];
        case Qt::Key_Escape:
            event->accept();
            emit placementKeyPressed(key, event->modifiers());
            return;
        default:
            break;
        }
    }
    DrawingArea::keyPressEvent(event);
}

void TestDisplay::focusInEvent(QFocusEvent* event) {
    DrawingArea::focusInEvent(event);
    if (placementKeys_)
        emit pictureFocused();
}

void TestDisplay::resizeEvent(QResizeEvent* event) {
    DrawingArea::resizeEvent(event);
    // The hint line stands at the foot of the display, across it.
    const double h = places_[HintSlot].height();
    place(HintSlot, {0, std::max(0.0, twips::fromPx(height()) - h), twips::fromPx(width()), h});
}

bool TestDisplay::choiceInputHeld(QEvent* event) const {
    if (!answersLocked_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Tab still moves on; the arrow keys would carry the choice along.
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    default:
        return false;
    }
}

bool TestDisplay::labelBoxEvent(int k, QEvent* event) {
    LongTextBox* box = labelBoxes_[k];
    auto at = [box](QEvent* e) {
        return QPointF(box->mapToParent(static_cast<QMouseEvent*>(e)->position()));
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        const QPointF p = static_cast<QMouseEvent*>(event)->position();
        const QRectF inner = QRectF(box->rect()).adjusted(EdgeGrip, EdgeGrip, -EdgeGrip, -EdgeGrip);
        if (inner.contains(p))
            return false;
        grippedBox_ = box;
        const QPointF where = at(event);
        emit pressed(twips::fromPx(where.x()), twips::fromPx(where.y()));
        return true;
    }
    case QEvent::MouseMove:
        if (grippedBox_ != box)
            return false;
        emit moved(twips::fromPx(at(event).x()), twips::fromPx(at(event).y()));
        return true;
    case QEvent::MouseButtonRelease:
        if (grippedBox_ != box)
            return false;
        grippedBox_ = nullptr;
        emit released(twips::fromPx(at(event).x()), twips::fromPx(at(event).y()));
        return true;
    case QEvent::KeyPress: {
        // Ctrl+Z undoes the box's own typing first, then placement's steps.
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Undo) || box->canUndo())
            return false;
        emit placementKeyPressed(key->key(), key->modifiers());
        return true;
    }
    default:
        return false;
    }
}

bool TestDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (placementKeys_) {
        const auto box = std::find(labelBoxes_.begin(), labelBoxes_.end(), watched);
        if (box != labelBoxes_.end() && labelBoxEvent(int(box - labelBoxes_.begin()), event))
            return true;
    }
    const auto button = std::find(choiceButtons_.begin(), choiceButtons_.end(), watched);
    if (button == choiceButtons_.end())
        return DrawingArea::eventFilter(watched, event);
    if (choiceInputHeld(event))
        return true;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The arrow keys move the focus among the choices without
            // choosing one while none is chosen: Enter chooses the one it is
            // pressed on, as its user expects.
            (*button)->setChecked(true);
            emit okClicked();
            return true;
        }
    }
    return DrawingArea::eventFilter(watched, event);
}
