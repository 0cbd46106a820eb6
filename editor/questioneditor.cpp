// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/questioneditor.h"

#include "editor/gotoreply.h"
#include "editor/picturecopy.h"
#include "model/kinds.h"
#include "model/run.h"
#include "model/store.h"
#include "widgets/longtextbox.h"
#include "widgets/picturefile.h"
#include "widgets/prompts.h"
#include "widgets/shownnumber.h"
#include "widgets/textbox.h"
#include "widgets/twips.h"
#include "widgets/windowrole.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr double LabelHeight = 255, BoxHeight = 285;
constexpr double WideRow = 6735, PictureRow = 6615, ColumnRow = 3255;

// Left and top of each row's label; its box stands 240 twips lower.
struct RowPlace {
    double left, top;
};
constexpr RowPlace Rows[QuestionEditor::RowCount] = {
    {120, 600},   {120, 1320},  {120, 2040},  {120, 2760},  {120, 3480},  {120, 4200},  {120, 4920},
    {3600, 1320}, {3600, 2040}, {3600, 2760}, {3600, 3480}, {3600, 4200}, {3600, 4920},
};

// What each layout sets that differs between the kinds.
struct Layout {
    double buttonTop;
    double height;
};
constexpr Layout Layouts[3] = {{2040, 3060}, {5640, 6660}, {1320, 2340}};

const char* const KindNames[3] = {QT_TRANSLATE_NOOP("QuestionEditor", "Direct Question"),
                                  QT_TRANSLATE_NOOP("QuestionEditor", "Multiple Choice"),
                                  QT_TRANSLATE_NOOP("QuestionEditor", "Labelling")};

int kindOf(const std::string& code) {
    if (code == kinds::Direct)
        return QuestionEditor::DirectQuestion;
    if (code == kinds::Multiple)
        return QuestionEditor::MultipleChoice;
    if (code == kinds::Labelling)
        return QuestionEditor::Labelling;
    return -1;
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}
std::string text(const LongTextBox* box) {
    return box->text().toStdString();
}
} // namespace

// The close box is asked for: a window system told of no button at all draws
// every one, and they did nothing. Closing works as OK.
QuestionEditor::QuestionEditor(Store& store, const Run& run, Prompts& prompts, QWidget* mainWindow,
                               const QDir& workFolder)
    : QWidget(mainWindow,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      store_(store), run_(run), prompts_(prompts), workFolder_(workFolder) {
    setObjectName(QStringLiteral("questionEditor"));
    setWindowTitle(tr("Question 1"));
    // A tool window that belongs to the main window and is left through its
    // own OK: a dialog to a screen reader, though not a QDialog, which would
    // give Enter and Escape meanings the editor does not have.
    windowrole::set(this, QAccessible::Dialog);
    move(twips::toPx(Left), twips::toPx(Top));
    createControls();
    setTabOrder();
    startUpSettings();
    for (QWidget* w :
         std::initializer_list<QWidget*>{kindList_, previousButton_, nextButton_, okButton_,
                                         labelsButton_, gotoButton_, browseButton_})
        w->installEventFilter(this);
    for (LongTextBox* box : rowBoxes_)
        box->installEventFilter(this);
}

void QuestionEditor::createControls() {
    auto button = [this](QPushButton*& b, const char* name, const QString& caption, double left,
                         double top, double width, double height) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        twips::setGeometry(b, left, top, width, height);
    };
    button(gotoButton_, "gotoButton", tr("&Goto Question..."), 240, 120, 1815, 255);

    kindList_ = new QComboBox(this);
    kindList_->setObjectName(QStringLiteral("kindList"));
    kindList_->setEditable(false);
    // On Linux a screen reader names a drop-down list by its entry; the
    // description tells what the list chooses.
    kindList_->setAccessibleName(tr("Kind of question"));
    kindList_->setAccessibleDescription(tr("Kind of question"));
    twips::setGeometry(kindList_, 2280, 120, 2415, 315);
    connect(kindList_, &QComboBox::currentIndexChanged, this, [this] {
        if (!switchHeld_)
            kindSwitch();
    });

    button(labelsButton_, "labelsButton", tr("&Labels"), 4920, 120, 1815, 255);

    pictureHolder_ = new QLabel(this);
    pictureHolder_->setObjectName(QStringLiteral("pictureHolder"));
    twips::setGeometry(pictureHolder_, 4680, 240, 135, 255);
    pictureHolder_->hide();

    // Two pixels thick, centred on x 3480, from y 1200 down to 5400.
    columnDivider_ = new QFrame(this);
    columnDivider_->setObjectName(QStringLiteral("columnDivider"));
    columnDivider_->setFrameShape(QFrame::VLine);
    columnDivider_->setFrameShadow(QFrame::Plain);
    columnDivider_->setLineWidth(2);
    twips::setGeometry(columnDivider_, 3480 - twips::PerPixel, 1200, 2 * twips::PerPixel,
                       5400 - 1200);

    for (int k = 0; k < RowCount; ++k) {
        const double width = k < 2 ? WideRow : ColumnRow;
        rowCaptions_[k] = new QLabel(this);
        rowCaptions_[k]->setObjectName(QStringLiteral("rowCaption%1").arg(k));
        twips::setGeometry(rowCaptions_[k], Rows[k].left, Rows[k].top, width, LabelHeight);
        rowBoxes_[k] = textbox::make(this);
        rowBoxes_[k]->setObjectName(QStringLiteral("rowBox%1").arg(k));
        twips::setGeometry(rowBoxes_[k], Rows[k].left, Rows[k].top + 240,
                           k == 0 ? WideRow : ColumnRow, BoxHeight);
        rowCaptions_[k]->setBuddy(rowBoxes_[k]);
        connect(rowBoxes_[k], &QLineEdit::textEdited, this, &QuestionEditor::edited);
        if (k >= 2)
            setRowShown(k, false);
    }
    setCaption(0, tr("Question:"));
    setCaption(1, tr("Answer:"));

    // Right of the picture name's caption, under Labels, clear of the box.
    button(browseButton_, "browseButton", tr("&Browse..."), 4920, 570, 1815, 255);
    browseButton_->hide();

    button(previousButton_, "previousButton", tr("&Previous"), 120, 2040, 1815, 495);
    button(okButton_, "okButton", tr("&OK"), 2520, 2040, 1935, 495);
    button(nextButton_, "nextButton", tr("&Next"), 5040, 2040, 1815, 495);

    connect(previousButton_, &QPushButton::clicked, this, &QuestionEditor::previousClicked);
    connect(nextButton_, &QPushButton::clicked, this, &QuestionEditor::nextClicked);
    connect(okButton_, &QPushButton::clicked, this, &QuestionEditor::okClicked);
    connect(labelsButton_, &QPushButton::clicked, this, &QuestionEditor::labelsClicked);
    connect(gotoButton_, &QPushButton::clicked, this, &QuestionEditor::gotoClicked);
    connect(browseButton_, &QPushButton::clicked, this, &QuestionEditor::browseClicked);
}

void QuestionEditor::setTabOrder() {
    QList<QWidget*> order{kindList_, rowBoxes_[0], browseButton_, labelsButton_};
    for (int k = 1; k < RowCount; ++k)
        order << rowBoxes_[k];
    order << nextButton_ << previousButton_ << okButton_ << gotoButton_;
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    // The kind list has the focus when the editor is first shown.
    kindList_->setFocus();
}

void QuestionEditor::startUpSettings() {
    // The first entry selects itself as it is added; the kind switch that
    // this raises does nothing while the editor is hidden.
    for (const char* name : KindNames)
        kindList_->addItem(tr(name));
    kindList_->setCurrentIndex(DirectQuestion);
    labelsButton_->hide();
    browseButton_->hide();
    columnDivider_->hide();
    for (int k = 0; k < 2; ++k) {
        twips::setWidth(rowCaptions_[k], WideRow);
        twips::setWidth(rowBoxes_[k], WideRow);
    }
    for (int k = 0; k <= 2; ++k)
        setRowShown(k, true);
    for (int k = 2; k < RowCount; ++k)
        setRowShown(k, false);
    for (QPushButton* b : {previousButton_, nextButton_, okButton_})
        twips::setTop(b, Layouts[DirectQuestion].buttonTop);
    setOuterHeight(Layouts[DirectQuestion].height);
    setCaption(0, tr("Question:"));
    setCaption(1, tr("Answer:"));
}

void QuestionEditor::setCaption(int row, const QString& caption) {
    rowCaptions_[row]->setText(caption);
    rowBoxes_[row]->setAccessibleName(caption);
}

void QuestionEditor::setRowShown(int row, bool shown) {
    rowCaptions_[row]->setVisible(shown);
    rowBoxes_[row]->setVisible(shown);
}

void QuestionEditor::setOuterHeight(double twips) {
    outerHeight_ = twips;
    fitToFrame();
}

void QuestionEditor::fitToFrame() {
    // Sizes are outer sizes; the client area is what the frame leaves. The
    // frame is known once the window system has framed the window.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize inner(twips::toPx(OuterWidth) - frame.width(),
                      twips::toPx(outerHeight_) - frame.height());
    if (minimumSize() != inner || maximumSize() != inner)
        setFixedSize(inner);
}

void QuestionEditor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitToFrame();
}

void QuestionEditor::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitToFrame();
}

void QuestionEditor::closeEvent(QCloseEvent* event) {
    // The close box and the window system's close (Alt+F4) leave the editor
    // as OK does: what was typed is stored, and a missing picture keeps the
    // editor open with its message.
    if (event->spontaneous()) {
        event->ignore();
        okClicked();
    } else {
        QWidget::closeEvent(event);
    }
}

QPushButton* QuestionEditor::buttonForAccessKey(const QKeyEvent* event) const {
    if (event->modifiers() != Qt::AltModifier)
        return nullptr;
    const QKeySequence pressed(event->key() | Qt::AltModifier);
    for (QPushButton* b :
         {previousButton_, nextButton_, okButton_, labelsButton_, gotoButton_, browseButton_}) {
        if (b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == pressed)
            return b;
    }
    return nullptr;
}

bool QuestionEditor::eventFilter(QObject* watched, QEvent* event) {
    // The main window's menu access keys stay live while its tool window,
    // the editor, is active, and Alt+O would be both the editor's OK and
    // the Options menu, which Qt only reports as ambiguous. The editor's own
    // buttons come first: the key is claimed before it becomes a shortcut,
    // and its press clicks the button.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        if (QPushButton* button = buttonForAccessKey(static_cast<QKeyEvent*>(event))) {
            if (event->type() == QEvent::KeyPress)
                button->click();
            event->accept();
            return true;
        }
    }
    if (watched == kindList_) {
        // A kind reached with the keys on the closed list keeps the focus in
        // the list, so that the arrows walk on to the next kind; one chosen
        // in the opened list, as with the mouse, leads on to the first box.
        switch (event->type()) {
        case QEvent::KeyPress:
            kindKeyed_ = true;
            break;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::FocusOut:
            kindKeyed_ = false;
            break;
        default:
            break;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter on a button presses that button; in a box or the kind
            // list it presses the default button, if there is one yet.
            // A default button that the layout hides is never pressed.
            if (auto* button = qobject_cast<QPushButton*>(watched))
                button->click();
            else if (defaultButton_ && defaultButton_->isVisibleTo(this))
                defaultButton_->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QuestionEditor::setDefaultButton(QPushButton* button) {
    for (QPushButton* b :
         {previousButton_, nextButton_, okButton_, labelsButton_, gotoButton_, browseButton_})
        b->setDefault(b == button);
    defaultButton_ = button;
}

void QuestionEditor::kindSwitch() {
    if (!isVisible())
        return;
    for (int k = 0; k < RowCount; ++k) {
        setCaption(k, QString());
        rowBoxes_[k]->clear();
    }
    const int kind = kindList_->currentIndex();
    setDefaultButton(defaultFor(kind));
    applyLayout(kind);
    if (!kindKeyed_)
        rowBoxes_[0]->setFocus();
}

QPushButton* QuestionEditor::defaultFor(int kind) const {
    return kind == Labelling ? labelsButton_ : nextButton_;
}

void QuestionEditor::applyLayout(int kind) {
    columnDivider_->setVisible(kind == MultipleChoice);
    labelsButton_->setVisible(kind == Labelling);
    browseButton_->setVisible(kind == Labelling);

    if (kind == DirectQuestion) {
        for (int k = 0; k < 2; ++k) {
            twips::setWidth(rowCaptions_[k], WideRow);
            twips::setWidth(rowBoxes_[k], WideRow);
        }
    } else if (kind == MultipleChoice) {
        twips::setWidth(rowCaptions_[1], twips::width(rowCaptions_[2]));
        twips::setWidth(rowBoxes_[1], twips::width(rowBoxes_[2]));
    } else {
        twips::setWidth(rowCaptions_[0], PictureRow);
        twips::setWidth(rowBoxes_[0], PictureRow);
    }

    const int lastShown = kind == DirectQuestion ? 1 : kind == MultipleChoice ? 12 : 0;
    for (int k = 0; k < RowCount; ++k)
        setRowShown(k, k <= lastShown);

    for (int k = 0; k < RowCount; ++k) {
        QString caption;
        if (k == 0)
            caption = kind == Labelling ? tr("Picture File Name:") : tr("Question:");
        else if (k == 1 && kind != Labelling)
            caption = kind == DirectQuestion ? tr("Answer:") : tr("Correct Answer:");
        else if (kind == MultipleChoice)
            caption = tr("Incorrect Choice %1:").arg(k - 1);
        setCaption(k, caption);
    }

    for (QPushButton* b : {previousButton_, okButton_, nextButton_})
        twips::setTop(b, Layouts[kind].buttonTop);
    setOuterHeight(Layouts[kind].height);
}

void QuestionEditor::selectKind(int kind) {
    // Changing the selection runs the kind switch; selecting the entry that is
    // already selected does not.
    kindList_->setCurrentIndex(kind);
}

void QuestionEditor::resetKind() {
    switchHeld_ = true;
    kindList_->setCurrentIndex(DirectQuestion);
    switchHeld_ = false;
    kindSwitch();
}

void QuestionEditor::clearBoxes() {
    for (LongTextBox* box : rowBoxes_)
        box->clear();
}

void QuestionEditor::fillFromSlot(int kind) {
    const QuestRec& q = store_.Quests[store_.EditPos];
    switch (kind) {
    case DirectQuestion:
        rowBoxes_[0]->setText(text(q.QText));
        rowBoxes_[1]->setText(text(q.Answers[0]));
        break;
    case MultipleChoice:
        rowBoxes_[0]->setText(text(q.QText));
        rowBoxes_[1]->setText(text(q.RightAnswer));
        // Boxes 2 to 12 offer eleven of the wrong choices; a twelfth, which
        // only a file can bring, stays in the store.
        for (int i = 0; i < RowCount - 2 && !q.Answers[i].empty(); ++i)
            rowBoxes_[i + 2]->setText(text(q.Answers[i]));
        break;
    case Labelling:
        rowBoxes_[0]->setText(text(q.PicFile));
        break;
    }
}

void QuestionEditor::loadQuestion() {
    const int kind = kindOf(store_.Quests[store_.EditPos].QType);
    if (kind < 0)
        return;
    selectKind(kind);
    fillFromSlot(kind);
}

void QuestionEditor::storeQuestion() {
    QuestRec& q = store_.Quests[store_.EditPos];
    // A question stored as another kind starts afresh, so that nothing of
    // the old kind (labels, wrong choices) can come back with a later change.
    const std::string_view codes[] = {kinds::Direct, kinds::Multiple, kinds::Labelling};
    if (q.QType != codes[kindList_->currentIndex()])
        q = QuestRec{};
    switch (kindList_->currentIndex()) {
    case DirectQuestion:
        q.QType = kinds::Direct;
        q.QText = text(rowBoxes_[0]);
        q.Answers[0] = text(rowBoxes_[1]);
        break;
    case MultipleChoice: {
        q.QType = kinds::Multiple;
        q.QText = text(rowBoxes_[0]);
        q.RightAnswer = text(rowBoxes_[1]);
        int n = 0;
        while (n < RowCount - 2 && !rowBoxes_[n + 2]->text().isEmpty()) {
            q.Answers[n] = text(rowBoxes_[n + 2]);
            ++n;
        }
        // A shorter list must not let the old tail come back. With all eleven
        // boxes filled, a twelfth choice that came from a file is kept.
        if (n < RowCount - 2) {
            for (int i = n; i < QuestRec::ListSize; ++i)
                q.Answers[i].clear();
        }
        break;
    }
    case Labelling:
        q.QType = kinds::Labelling;
        q.PicFile = text(rowBoxes_[0]);
        break;
    }
}

bool QuestionEditor::pictureCheck() {
    if (kindList_->currentIndex() != Labelling)
        return true;
    const QPixmap picture = picturefile::load(rowBoxes_[0]->text());
    if (picture.isNull()) {
        prompts_.message(this, tr("Image does not exist!"), tr("Error"));
        return false;
    }
    pictureHolder_->setPixmap(picture);
    return true;
}

void QuestionEditor::storeLabellingQuestion() {
    if (kindList_->currentIndex() == Labelling)
        storeQuestion();
}

bool QuestionEditor::refusedInRun() {
    // The run asks the questions by their slots: moving them would change
    // the questions under it.
    if (!run_.Running)
        return false;
    prompts_.message(isVisible() ? static_cast<QWidget*>(this) : parentWidget(),
                     tr("Questions cannot be deleted or inserted while a test is running. Stop "
                        "the test first."),
                     tr("Error"));
    return true;
}

void QuestionEditor::showEditPos() {
    setUpForEditPos();
    emit storeChanged();
    editTest();
    rowBoxes_[0]->setFocus();
}

void QuestionEditor::deleteQuestion() {
    if (refusedInRun())
        return;
    store_.deleteEditPos();
    showEditPos();
}

void QuestionEditor::insertQuestion() {
    if (refusedInRun())
        return;
    // What is typed into the question shown moves down with it.
    if (isVisible())
        storeQuestion();
    if (!store_.insertAtEditPos()) {
        prompts_.message(isVisible() ? static_cast<QWidget*>(this) : parentWidget(),
                         tr("The test already holds %n questions, as many as it can: delete one "
                            "before inserting another.",
                            nullptr, Store::MaxQuests),
                         tr("Questionoholic"));
        return;
    }
    showEditPos();
}

void QuestionEditor::showPosition() {
    setWindowTitle(tr("Question %1").arg(store_.EditPos + 1));
}

void QuestionEditor::previousClicked() {
    if (!pictureCheck())
        return;
    storeQuestion();
    if (store_.EditPos == 0) {
        prompts_.message(this, tr("You have reached the minimum allowed questions."),
                         tr("Questionophobic"));
        return;
    }
    --store_.EditPos;
    showPosition();
    clearBoxes();
    resetKind();
    loadQuestion();
    emit storeChanged();
    kindList_->setFocus();
}

void QuestionEditor::nextClicked() {
    if (!pictureCheck())
        return;
    storeQuestion();
    if (store_.EditPos == Store::MaxQuests - 1) {
        prompts_.message(this, tr("You have reached the maximum allowed questions."),
                         tr("Questionoholic"));
        return;
    }
    ++store_.EditPos;
    showPosition();
    // The slot opened is counted at once; its marks follow from the store.
    store_.countEditPos();
    clearBoxes();
    resetKind();
    loadQuestion();
    emit storeChanged();
    kindList_->setFocus();
}

void QuestionEditor::gotoClicked() {
    storeQuestion();
    const QString reply = prompts_.input(this, tr("No. of question:"), tr("Goto question"));
    if (reply.isEmpty())
        return;
    const int number = readGotoReply(shownnumber::typed(reply));
    if (number < 1 || number > store_.QuestCount)
        return;
    store_.EditPos = static_cast<std::int16_t>(number - 1);
    showPosition();
    // The opened question alone: nothing of the previous one stays in rows
    // that the opened question does not fill.
    clearBoxes();
    loadQuestion();
}

void QuestionEditor::okClicked() {
    if (!pictureCheck())
        return;
    if (!rowBoxes_[0]->text().isEmpty()) {
        storeQuestion();
        store_.countEditPos();
    }
    hide();
}

void QuestionEditor::storeShownQuestion() {
    if (!isVisible() || rowBoxes_[0]->text().isEmpty())
        return;
    storeQuestion();
    store_.countEditPos();
    emit storeChanged();
}

void QuestionEditor::labelsClicked() {
    // Placing labels during a run would take the run's answer boxes for labels.
    if (run_.Running) {
        prompts_.message(this,
                         tr("Labels cannot be placed while a test is running. Stop "
                            "the test first."),
                         tr("Error"));
        return;
    }
    if (!pictureCheck())
        return;
    emit labelsRequested(rowBoxes_[0]->text());
}

QString QuestionEditor::pictureFilter() const {
    // The formats offered are those this Qt can load, of the four a test
    // may name.
    const QList<QByteArray> loadable = QImageReader::supportedImageFormats();
    const std::pair<const char*, const char*> formats[] = {
        {"bmp", "*.bmp"}, {"png", "*.png"}, {"jpeg", "*.jpg *.jpeg"}, {"gif", "*.gif"}};
    QStringList patterns;
    for (const auto& [format, pattern] : formats) {
        if (loadable.contains(QByteArray(format)))
            patterns << QString::fromLatin1(pattern);
    }
    return tr("Pictures (%1)").arg(patterns.join(QLatin1Char(' ')));
}

void QuestionEditor::browseClicked() {
    const QString chosen =
        prompts_.openFile(this, tr("Choose Picture"), workFolder_.absolutePath(), pictureFilter());
    if (chosen.isEmpty())
        return;
    const QString name = picturecopy::adopt(chosen, workFolder_);
    if (name.isEmpty()) {
        prompts_.message(
            this, tr("The picture %1 could not be copied into the working folder.").arg(chosen),
            tr("Error"));
        return;
    }
    rowBoxes_[0]->setText(name);
    emit edited();
    rowBoxes_[0]->setFocus();
}

void QuestionEditor::setUpForEditPos() {
    showPosition();
    const int kind = kindOf(store_.Quests[store_.EditPos].QType);
    const bool kindChanges = kind >= 0 && kind != kindList_->currentIndex();
    if (kindChanges) {
        switchHeld_ = true;
        kindList_->setCurrentIndex(kind);
        switchHeld_ = false;
    }
    for (int k = 0; k < RowCount; ++k) {
        setCaption(k, QString());
        rowBoxes_[k]->clear();
    }
    const int shown = kindList_->currentIndex();
    applyLayout(shown);
    fillFromSlot(shown);
    // A new kind brings its own default button, as the kind list does when
    // it is changed: Enter must never press a button of the layout left
    // behind (Labels on a multiple-choice question would turn it into a
    // labelling one). An open editor also puts the focus in the first box.
    if (kindChanges && (isVisible() || defaultButton_))
        setDefaultButton(defaultFor(shown));
    if (kindChanges && isVisible())
        rowBoxes_[0]->setFocus();
}

void QuestionEditor::showNewTest() {
    setWindowTitle(tr("Question 1"));
    for (int k = 0; k < RowCount - 1; ++k)
        rowBoxes_[k]->clear();
}

void QuestionEditor::editTest() {
    if (isVisible())
        raise(); // already open behind another window
    show();
    activateWindow();
}
