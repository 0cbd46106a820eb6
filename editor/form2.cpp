#include "editor/form2.h"

#include "editor/gotoreply.h"
#include "mainwin/form1.h"
#include "mainwin/picturefile.h"
#include "mainwin/prompts.h"
#include "mainwin/twips.h"
#include "mainwin/updatestatus.h"
#include "model/kinds.h"
#include "model/store.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr double LabelHeight = 255, BoxHeight = 285;
constexpr double WideRow = 6735, PictureRow = 6615, ColumnRow = 3255;

// Left and top of each row's label; its box stands 240 twips lower.
struct RowPlace {
    double left, top;
};
constexpr RowPlace Rows[Form2::RowCount] = {
    {120, 600},   {120, 1320},  {120, 2040},  {120, 2760},  {120, 3480},  {120, 4200},  {120, 4920},
    {3600, 1320}, {3600, 2040}, {3600, 2760}, {3600, 3480}, {3600, 4200}, {3600, 4920},
};

// What each layout sets that differs between the kinds.
struct Layout {
    double buttonTop;
    double height;
};
constexpr Layout Layouts[3] = {{2040, 3060}, {5640, 6660}, {1320, 2340}};

const QString KindNames[3] = {QStringLiteral("Direct Question"), QStringLiteral("Multiple Choice"),
                              QStringLiteral("Labelling")};

int kindOf(const std::string& code) {
    if (code == kinds::Direct)
        return Form2::DirectQuestion;
    if (code == kinds::Multiple)
        return Form2::MultipleChoice;
    if (code == kinds::Labelling)
        return Form2::Labelling;
    return -1;
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}
std::string text(const QLineEdit* box) {
    return box->text().toStdString();
}
} // namespace

Form2::Form2(Store& store, Form1& form1, Prompts& prompts)
    : QWidget(&form1, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), store_(store),
      form1_(form1), prompts_(prompts) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Question 1"));
    move(twips::toPx(Left), twips::toPx(Top));
    createControls();
    setTabOrder();
    startUpSettings();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Combo1, Command1, Command2, Command3, Command4, Command5})
        w->installEventFilter(this);
    for (QLineEdit* box : Text1)
        box->installEventFilter(this);
}

void Form2::createControls() {
    auto button = [this](QPushButton*& b, const char* name, const QString& caption, double left,
                         double top, double width, double height) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        twips::setGeometry(b, left, top, width, height);
    };
    button(Command5, "Command5", QStringLiteral("Goto Question..."), 240, 120, 1815, 255);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    // On Linux a screen reader names a drop-down list by its entry; the
    // description tells what the list chooses.
    Combo1->setAccessibleName(QStringLiteral("Kind of question"));
    Combo1->setAccessibleDescription(QStringLiteral("Kind of question"));
    twips::setGeometry(Combo1, 2280, 120, 2415, 315);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        if (!switchHeld_)
            kindSwitch();
    });

    button(Command4, "Command4", QStringLiteral("&Labels"), 4920, 120, 1815, 255);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    twips::setGeometry(Image1, 4680, 240, 135, 255);
    Image1->hide();

    // Two pixels thick, centred on x 3480, from y 1200 down to 5400.
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::VLine);
    Line1->setFrameShadow(QFrame::Plain);
    Line1->setLineWidth(2);
    twips::setGeometry(Line1, 3480 - twips::PerPixel, 1200, 2 * twips::PerPixel, 5400 - 1200);

    for (int k = 0; k < RowCount; ++k) {
        const double width = k < 2 ? WideRow : ColumnRow;
        Label1[k] = new QLabel(this);
        Label1[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
        twips::setGeometry(Label1[k], Rows[k].left, Rows[k].top, width, LabelHeight);
        Text1[k] = new QLineEdit(this);
        Text1[k]->setObjectName(QStringLiteral("Text1_%1").arg(k));
        twips::setGeometry(Text1[k], Rows[k].left, Rows[k].top + 240, k == 0 ? WideRow : ColumnRow,
                           BoxHeight);
        Label1[k]->setBuddy(Text1[k]);
        if (k >= 2)
            setRowShown(k, false);
    }
    setCaption(0, QStringLiteral("Question:"));
    setCaption(1, QStringLiteral("Answer:"));

    button(Command1, "Command1", QStringLiteral("&Previous"), 120, 2040, 1815, 495);
    button(Command3, "Command3", QStringLiteral("&OK"), 2520, 2040, 1935, 495);
    button(Command2, "Command2", QStringLiteral("&Next"), 5040, 2040, 1815, 495);

    connect(Command1, &QPushButton::clicked, this, &Form2::previousClicked);
    connect(Command2, &QPushButton::clicked, this, &Form2::nextClicked);
    connect(Command3, &QPushButton::clicked, this, &Form2::okClicked);
    connect(Command4, &QPushButton::clicked, this, &Form2::labelsClicked);
    connect(Command5, &QPushButton::clicked, this, &Form2::gotoClicked);
}

void Form2::setTabOrder() {
    QList<QWidget*> order{Combo1, Text1[0], Command4};
    for (int k = 1; k < RowCount; ++k)
        order << Text1[k];
    order << Command2 << Command1 << Command3 << Command5;
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    // The kind list has the focus when the editor is first shown.
    Combo1->setFocus();
}

void Form2::startUpSettings() {
    // The first entry selects itself as it is added; the kind switch that
    // this raises does nothing while the editor is hidden.
    for (const QString& name : KindNames)
        Combo1->addItem(name);
    Combo1->setCurrentIndex(DirectQuestion);
    Command4->hide();
    Line1->hide();
    for (int k = 0; k < 2; ++k) {
        twips::setWidth(Label1[k], WideRow);
        twips::setWidth(Text1[k], WideRow);
    }
    for (int k = 0; k <= 2; ++k)
        setRowShown(k, true);
    for (int k = 2; k < RowCount; ++k)
        setRowShown(k, false);
    for (QPushButton* b : {Command1, Command2, Command3})
        twips::setTop(b, Layouts[DirectQuestion].buttonTop);
    setOuterHeight(Layouts[DirectQuestion].height);
    setCaption(0, QStringLiteral("Question:"));
    setCaption(1, QStringLiteral("Answer:"));
}

void Form2::setCaption(int row, const QString& caption) {
    Label1[row]->setText(caption);
    Text1[row]->setAccessibleName(caption);
}

void Form2::setRowShown(int row, bool shown) {
    Label1[row]->setVisible(shown);
    Text1[row]->setVisible(shown);
}

void Form2::setOuterHeight(double twips) {
    outerHeight_ = twips;
    fitToFrame();
}

void Form2::fitToFrame() {
    // Sizes are outer sizes; the client area is what the frame leaves. The
    // frame is known once the window system has framed the window.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize inner(twips::toPx(OuterWidth) - frame.width(),
                      twips::toPx(outerHeight_) - frame.height());
    if (minimumSize() != inner || maximumSize() != inner)
        setFixedSize(inner);
}

void Form2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitToFrame();
}

void Form2::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitToFrame();
}

void Form2::closeEvent(QCloseEvent* event) {
    // The editor is left only through its own buttons.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

QPushButton* Form2::buttonForAccessKey(const QKeyEvent* event) const {
    if (event->modifiers() != Qt::AltModifier)
        return nullptr;
    const QKeySequence pressed(event->key() | Qt::AltModifier);
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5}) {
        if (b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == pressed)
            return b;
    }
    return nullptr;
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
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

void Form2::setDefaultButton(QPushButton* button) {
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5})
        b->setDefault(b == button);
    defaultButton_ = button;
}

void Form2::kindSwitch() {
    if (!isVisible())
        return;
    for (int k = 0; k < RowCount; ++k) {
        setCaption(k, QString());
        Text1[k]->clear();
    }
    const int kind = Combo1->currentIndex();
    setDefaultButton(defaultFor(kind));
    applyLayout(kind);
    Text1[0]->setFocus();
}

QPushButton* Form2::defaultFor(int kind) const {
    return kind == Labelling ? Command4 : Command2;
}

void Form2::applyLayout(int kind) {
    Line1->setVisible(kind == MultipleChoice);
    Command4->setVisible(kind == Labelling);

    if (kind == DirectQuestion) {
        for (int k = 0; k < 2; ++k) {
            twips::setWidth(Label1[k], WideRow);
            twips::setWidth(Text1[k], WideRow);
        }
    } else if (kind == MultipleChoice) {
        twips::setWidth(Label1[1], twips::width(Label1[2]));
        twips::setWidth(Text1[1], twips::width(Text1[2]));
    } else {
        twips::setWidth(Label1[0], PictureRow);
        twips::setWidth(Text1[0], PictureRow);
    }

    const int lastShown = kind == DirectQuestion ? 1 : kind == MultipleChoice ? 12 : 0;
    for (int k = 0; k < RowCount; ++k)
        setRowShown(k, k <= lastShown);

    for (int k = 0; k < RowCount; ++k) {
        QString caption;
        if (k == 0)
            caption = kind == Labelling ? QStringLiteral("Picture File Name:")
                                        : QStringLiteral("Question:");
        else if (k == 1 && kind != Labelling)
            caption = kind == DirectQuestion ? QStringLiteral("Answer:")
                                             : QStringLiteral("Correct Answer:");
        else if (kind == MultipleChoice)
            caption = QStringLiteral("Incorrect Choice %1:").arg(k - 1);
        setCaption(k, caption);
    }

    for (QPushButton* b : {Command1, Command3, Command2})
        twips::setTop(b, Layouts[kind].buttonTop);
    setOuterHeight(Layouts[kind].height);
}

void Form2::selectKind(int kind) {
    // Changing the selection runs the kind switch; selecting the entry that is
    // already selected does not.
    Combo1->setCurrentIndex(kind);
}

void Form2::ResetQ() {
    switchHeld_ = true;
    Combo1->setCurrentIndex(DirectQuestion);
    switchHeld_ = false;
    kindSwitch();
}

void Form2::ClearStuff() {
    for (QLineEdit* box : Text1)
        box->clear();
}

void Form2::fillFromSlot(int kind) {
    const QuestRec& q = store_.Quests[store_.EditPos];
    switch (kind) {
    case DirectQuestion:
        Text1[0]->setText(text(q.QText));
        Text1[1]->setText(text(q.Answers[0]));
        break;
    case MultipleChoice:
        Text1[0]->setText(text(q.QText));
        Text1[1]->setText(text(q.RightAnswer));
        // Boxes 2 to 12 offer eleven of the wrong choices; a twelfth, which
        // only a file can bring, stays in the store.
        for (int i = 0; i < RowCount - 2 && !q.Answers[i].empty(); ++i)
            Text1[i + 2]->setText(text(q.Answers[i]));
        break;
    case Labelling:
        Text1[0]->setText(text(q.PicFile));
        break;
    }
}

void Form2::GetQuest() {
    const int kind = kindOf(store_.Quests[store_.EditPos].QType);
    if (kind < 0)
        return;
    selectKind(kind);
    fillFromSlot(kind);
}

void Form2::Memorize() {
    QuestRec& q = store_.Quests[store_.EditPos];
    // A question stored as another kind starts afresh, so that nothing of
    // the old kind (labels, wrong choices) can come back with a later change.
    const std::string_view codes[] = {kinds::Direct, kinds::Multiple, kinds::Labelling};
    if (q.QType != codes[Combo1->currentIndex()])
        q = QuestRec{};
    switch (Combo1->currentIndex()) {
    case DirectQuestion:
        q.QType = kinds::Direct;
        q.QText = text(Text1[0]);
        q.Answers[0] = text(Text1[1]);
        break;
    case MultipleChoice: {
        q.QType = kinds::Multiple;
        q.QText = text(Text1[0]);
        q.RightAnswer = text(Text1[1]);
        int n = 0;
        while (n < RowCount - 2 && !Text1[n + 2]->text().isEmpty()) {
            q.Answers[n] = text(Text1[n + 2]);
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
        q.PicFile = text(Text1[0]);
        break;
    }
}

bool Form2::pictureCheck() {
    if (Combo1->currentIndex() != Labelling)
        return true;
    const QPixmap picture = picturefile::load(Text1[0]->text());
    if (picture.isNull()) {
        prompts_.message(QStringLiteral("Image does not exist!"), QStringLiteral("Error"));
        return false;
    }
    Image1->setPixmap(picture);
    return true;
}

void Form2::showPosition() {
    setWindowTitle(QStringLiteral("Question %1").arg(store_.EditPos + 1));
}

void Form2::updateStatus() {
    UpdateStatus(store_, *form1_.statusBar1());
}

void Form2::previousClicked() {
    if (!pictureCheck())
        return;
    Memorize();
    if (store_.EditPos == 0) {
        prompts_.message(QStringLiteral("You have reached the minimum allowed questions."),
                         QStringLiteral("Questionophobic"));
        return;
    }
    --store_.EditPos;
    showPosition();
    ClearStuff();
    ResetQ();
    GetQuest();
    updateStatus();
    Combo1->setFocus();
}

void Form2::nextClicked() {
    if (!pictureCheck())
        return;
    Memorize();
    if (store_.EditPos == Store::MaxQuests - 1) {
        prompts_.message(QStringLiteral("You have reached the maximum allowed questions."),
                         QStringLiteral("Questionoholic"));
        return;
    }
    ++store_.EditPos;
    showPosition();
    // The slot opened is counted at once; its marks follow from the store.
    if (store_.QuestCount < store_.EditPos + 1)
        store_.QuestCount = static_cast<std::int16_t>(store_.EditPos + 1);
    ClearStuff();
    ResetQ();
    GetQuest();
    updateStatus();
    Combo1->setFocus();
}

void Form2::gotoClicked() {
    Memorize();
    const QString reply =
        prompts_.input(QStringLiteral("No. of question:"), QStringLiteral("Goto question"));
    if (reply.isEmpty())
        return;
    const int number = readGotoReply(reply.toStdString());
    if (number < 1 || number > store_.QuestCount)
        return;
    store_.EditPos = static_cast<std::int16_t>(number - 1);
    showPosition();
    // The opened question alone: nothing of the previous one stays in rows
    // that the opened question does not fill.
    ClearStuff();
    GetQuest();
}

void Form2::okClicked() {
    if (!pictureCheck())
        return;
    if (!Text1[0]->text().isEmpty()) {
        Memorize();
        if (store_.QuestCount < store_.EditPos + 1)
            store_.QuestCount = static_cast<std::int16_t>(store_.EditPos + 1);
    }
    hide();
}

void Form2::labelsClicked() {
    // Placing labels during a run would take the run's answer boxes for labels.
    if (store_.Running) {
        prompts_.message(QStringLiteral("Labels cannot be placed while a test is running. Stop "
                                        "the test first."),
                         QStringLiteral("Error"));
        return;
    }
    if (!pictureCheck())
        return;
    emit labelsRequested();
}

void Form2::setUpForEditPos() {
    showPosition();
    const int kind = kindOf(store_.Quests[store_.EditPos].QType);
    const bool kindChanges = kind >= 0 && kind != Combo1->currentIndex();
    if (kindChanges) {
        switchHeld_ = true;
        Combo1->setCurrentIndex(kind);
        switchHeld_ = false;
    }
    for (int k = 0; k < RowCount; ++k) {
        setCaption(k, QString());
        Text1[k]->clear();
    }
    const int shown = Combo1->currentIndex();
    applyLayout(shown);
    fillFromSlot(shown);
    // A new kind brings its own default button, as the kind list does when
    // it is changed: Enter must never press a button of the layout left
    // behind (Labels on a multiple-choice question would turn it into a
    // labelling one). An open editor also puts the focus in the first box.
    if (kindChanges && (isVisible() || defaultButton_))
        setDefaultButton(defaultFor(shown));
    if (kindChanges && isVisible())
        Text1[0]->setFocus();
}

void Form2::editTest() {
    if (isVisible())
        raise(); // already open behind another window
    show();
    activateWindow();
}
