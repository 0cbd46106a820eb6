/*
 * Builds the main window and turns what the user does in it into signals. The constructor makes
 * the menus, the controls and the status bar, then resets the run's flags in the shared Store and
 * two of the panels. A click on OK and Enter in an answer box, a label box or an option all end in
 * okClicked(), while presses and moves over the drawing area are passed on as signals of the
 * window. The event filter on the options holds back input while answers are locked, and
 * activating the window fits the controls to its outer size.
 */
#include "mainwin/form1.h"

#include "assets/assetsinit.h"
#include "mainwin/backcolour.h"
#include "mainwin/clicklabel.h"
#include "mainwin/drawingarea.h"
#include "mainwin/panelstatusbar.h"
#include "mainwin/textbox.h"
#include "mainwin/twips.h"
#include "model/randomsource.h"
#include "model/store.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTime>
#include <QTimer>

#include <algorithm>

namespace {
// The tick or the cross at the highest pixel ratio of the screens, from the
// picture drawn at twice the size where that ratio calls for it, so that the
// mark stays sharp on a high-resolution screen.
QPixmap markPicture(const QString& name) {
    QIcon icon;
    icon.addFile(QStringLiteral(":/%1.png").arg(name));
    icon.addFile(QStringLiteral(":/%1@2x.png").arg(name));
    return icon.pixmap(QSize(48, 48), qApp->devicePixelRatio());
}
} // namespace

Form1::Form1(Store& store, RandomSource& random, QWidget* parent)
    : QMainWindow(parent), store_(store) {
    initQuorrixAssets();
    setObjectName(QStringLiteral("Form1"));
    showUnnamed();
    // No maximise button; the minimise button, the close box and a sizable
    // border stay.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setGeometry(twips::toPx(RestoredLeft), twips::toPx(RestoredTop), twips::toPx(RestoredWidth),
                twips::toPx(RestoredHeight));

    createMenus();
    createControls();
    createStatusBar();
    // Must come last: it writes to StatusBar1, which createStatusBar() makes. The generator is
    // only seeded there, not kept.
    startUp(random);
}

void Form1::createMenus() {
    // The action pointer is taken by reference, so the member named in each call is filled in here
    // for others to connect to.
    auto item = [this](QMenu* menu, QAction*& action, const char* name, const QString& caption) {
        action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
    };
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };

    filemenu = menuBar()->addMenu(QStringLiteral("&File"));
    filemenu->setObjectName(QStringLiteral("filemenu"));
    item(filemenu, newtest, "newtest", QStringLiteral("&New Test"));
    item(filemenu, opentest, "opentest", QStringLiteral("&Open Test"));
    item(filemenu, savetest, "savetest", QStringLiteral("&Save Test"));
    item(filemenu, saveas, "saveas", QStringLiteral("Save Test &As"));
    separator(filemenu, "sep1");
    item(filemenu, incsave, "incsave", QStringLiteral("Save &Incorrect Questions"));
    separator(filemenu, "sep3");
    item(filemenu, exitprog, "exitprog", QStringLiteral("E&xit"));

    opmenu = menuBar()->addMenu(QStringLiteral("&Options"));
    opmenu->setObjectName(QStringLiteral("opmenu"));
    item(opmenu, siqs, "siqs", QStringLiteral("Autosave incorrect questions"));
    // Choosing the option flips its check mark; the saving commands flip
    // the flag behind it on their own.
    siqs->setCheckable(true);

    testmenu = menuBar()->addMenu(QStringLiteral("&Test"));
    testmenu->setObjectName(QStringLiteral("testmenu"));
    item(testmenu, runtest, "runtest", QStringLiteral("&Run Test"));
    separator(testmenu, "sep2");
    item(testmenu, testedit, "testedit", QStringLiteral("&Edit Test"));

    helpmenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpmenu->setObjectName(QStringLiteral("helpmenu"));
    item(helpmenu, testhelp, "testhelp", QStringLiteral("&Quorrix Help"));

    connect(exitprog, &QAction::triggered, this, &Form1::endProgram);
}

void Form1::createControls() {
    area_ = new DrawingArea(this);
    area_->setObjectName(QStringLiteral("DrawingArea"));
    setCentralWidget(area_);
    connect(area_, &DrawingArea::pressed, this, &Form1::backgroundPressed);
    connect(area_, &DrawingArea::moved, this, &Form1::backgroundMoved);

    // Controls named this way start hidden, since a child made before its window is shown would
    // appear with it; whoever needs one shows it.
    auto named = [](QWidget* w, const QString& name) {
        w->setObjectName(name);
        w->hide();
    };

    Label1 = new QLabel(area_);
    named(Label1, QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::setGeometry(Label1, 1560, 360, 6615, 735);

    Text1 = textbox::make(area_);
    named(Text1, QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Answer"));
    twips::setGeometry(Text1, 1200, 2880, 7095, 285);
    connect(Text1, &QLineEdit::returnPressed, this, &Form1::okClicked);

    Label2 = new QLabel(area_);
    named(Label2, QStringLiteral("Label2"));
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    backcolour::set(Label2, backcolour::green());
    twips::setGeometry(Label2, 1200, 3240, 7095, 255);

    for (int k = 0; k < ArraySize; ++k) {
        Option1[k] = new QRadioButton(area_);
        named(Option1[k], QStringLiteral("Option1_%1").arg(k));
        // Rows lie 240 twips apart: option 0 is at 1200 and option 11 at 1200 + 240 * 11 = 3840.
        twips::setGeometry(Option1[k], 2640, 1200 + 240 * k, 4215, 255);
        // Lets eventFilter() see an option's keys and clicks before the button does.
        Option1[k]->installEventFilter(this);

        Label3[k] = textbox::make(area_);
        named(Label3[k], QStringLiteral("Label3_%1").arg(k));
        Label3[k]->setReadOnly(true);
        // Read-only still allows the focus, so it is barred separately and Tab passes the box by.
        Label3[k]->setFocusPolicy(Qt::NoFocus);
        backcolour::set(Label3[k], QColor(192, 0, 192));
        // Black on that purple is hard to read; white stands out from it.
        QPalette reveal = Label3[k]->palette();
        reveal.setColor(QPalette::Text, Qt::white);
        Label3[k]->setPalette(reveal);
        twips::setGeometry(Label3[k], 0, 0, 2415, 285);

        Text2[k] = textbox::make(area_);
        named(Text2[k], QStringLiteral("Text2_%1").arg(k));
        Text2[k]->setAccessibleName(QStringLiteral("Label %1").arg(k + 1));
        twips::setGeometry(Text2[k], 7200, 2760 + 240 * k, 2415, 285);
        connect(Text2[k], &QLineEdit::returnPressed, this, &Form1::okClicked);

        // The line belongs to the drawing area and is only pointed to here; line() does not check
        // its index, so QuestRec::MaxListEntries must be at least ArraySize.
        Line1[k] = &area_->line(k);
        Line1[k]->setStart(3120, 1200 + 240 * k);
        Line1[k]->setEnd(3600, 1200 + 240 * k);
    }

    auto image = [this, &named](const QString& name, double left, double top) {
        auto* label = new QLabel(area_);
        named(label, name);
        label->setScaledContents(true);
        twips::setGeometry(label, left, top, 720, 720);
        return label;
    };
    Image1 = image(QStringLiteral("Image1"), 120, 120);
    Image1->setPixmap(markPicture(QStringLiteral("cross")));
    Image2 = image(QStringLiteral("Image2"), 120, 960);
    Image2->setPixmap(markPicture(QStringLiteral("tick")));
    Image3 = image(QStringLiteral("Image3"), 7080, 1320);
    // Undoes the hiding in named(). With no picture set yet it shows nothing, and a mark appears
    // as soon as one is given to it.
    Image3->show();

    OK = new ClickLabel(QStringLiteral("OK"), area_);
    named(OK, QStringLiteral("OK"));
    OK->setAttribute(Qt::WA_TranslucentBackground);
    QFont okFont(QStringLiteral("Comic Sans MS"));
    okFont.setPointSize(36);
    OK->setFont(okFont);
    OK->setAlignment(Qt::AlignCenter);
    OK->setAccessibleName(QStringLiteral("OK"));
    twips::setGeometry(OK, 960, 6600, 1215, 1095);
    connect(OK, &ClickLabel::clicked, this, &Form1::okClicked);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Both timers are only set up here, not started. Neither is single-shot, so once started each
    // repeats until it is stopped.
    Timer1->setInterval(1500);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
}

void Form1::createStatusBar() {
    StatusBar1 = new PanelStatusBar(this);
    setStatusBar(StatusBar1);
}

void Form1::startUp(RandomSource& random) {
    // Seconds since midnight with a fraction: at 01:00:00.500 the count is 3600500 ms and the seed
    // 3600.5.
    random.seed(static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f);
    store_.WrongAsked = false;
    store_.AnswerTaken = false;
    store_.AwaitAnchor = false;
    store_.DragBox = false;
    store_.AdvanceDue = false;
    store_.Running = false;
    StatusBar1->setPanelText(4, QStringLiteral("Questions: 0"));
    StatusBar1->setPanelText(5, QStringLiteral("Marks: 0"));
    store_.SaveWrong = false;
}

// The amount taken off each width is twice the control's left edge, which keeps the margins equal
// within the outer width: Text1 starts at 1200, so 2400 goes, and an outer width of 9600 leaves it
// 7200.
void Form1::AlignStuff() {
    const double W = twips::fromPx(frameGeometry().width());
    const double H = twips::fromPx(frameGeometry().height());
    // A window too small for a control keeps its size or place at 0.
    auto atLeast0 = [](double v) { return std::max(0.0, v); };
    twips::setWidth(Label1, atLeast0(W - 3120));
    twips::setWidth(Text1, atLeast0(W - 2400));
    twips::setWidth(Label2, atLeast0(W - 2400));
    for (auto* option : Option1)
        twips::setWidth(option, atLeast0(W - 5280));
    // With H = 9000 and OK 1095 high the top is 9000 - 1095 - 1000 = 6905. H includes the title
    // bar and frame, so the gap inside the drawing area is less than 1000.
    twips::setTop(OK, atLeast0(H - twips::height(OK) - 1000));
    twips::setLeft(OK, atLeast0(W / 2 - twips::width(OK) / 2));
}

void Form1::showTestName(const QString& heading) {
    setWindowTitle(QStringLiteral("Quorrix - ") + heading);
}

void Form1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // ActivationChange also arrives when the window loses activation, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        AlignStuff();
}

void Form1::setAnswersLocked(bool locked) {
    // Radio buttons have no read-only state, so the flag is kept for optionInputHeld(), which
    // holds back their input instead.
    answersLocked_ = locked;
    Text1->setReadOnly(locked);
    for (QLineEdit* box : Text2)
        box->setReadOnly(locked);
}

bool Form1::optionInputHeld(QEvent* event) const {
    if (!answersLocked_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::KeyPress:
    // A button acts on Space when the key is released, so presses and releases are both held.
    case QEvent::KeyRelease: {
        // Tab still moves on; the arrow keys would carry the choice along.
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    default:
        return false;
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // Comes before the Enter handling below, so a locked option can neither be chosen nor raise
    // okClicked().
    if (std::find(Option1.begin(), Option1.end(), watched) != Option1.end() &&
        optionInputHeld(event))
        return true;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const auto option = std::find(Option1.begin(), Option1.end(), watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && option != Option1.end()) {
            // The arrow keys move the focus among the options without
            // choosing one while none is chosen: Enter chooses the option it
            // is pressed on, as its user expects.
            (*option)->setChecked(true);
            // Raised after the option is checked, so that a receiver reads the new choice.
            // Returning true keeps the key from the button itself.
            emit okClicked();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program at once: nothing is asked and
    // nothing is saved.
    event->accept();
    // quit() only asks the event loop to end, so the other windows are hidden at once rather than
    // left on screen until it does.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this)
            w->hide();
    }
    QCoreApplication::quit();
}

// Goes through close() so that Exit and the close box share closeEvent().
void Form1::endProgram() {
    close();
}
