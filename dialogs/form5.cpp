#include "dialogs/form5.h"

#include "assets/assetsinit.h"
#include "mainwin/twips.h"
#include "mainwin/windowrole.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWindow>

namespace {
constexpr int LogoWidth = 283, LogoHeight = 154;
}

Form5::Form5(QWidget* parent) : QWidget(parent, Qt::Window) {
    initQuorrixAssets();
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Help"));
    // A guide to read beside the main window, with nothing to answer: a
    // window of its own to a screen reader, not a dialog.
    windowrole::set(this, QAccessible::Window);
    // A close box only: the window can be neither maximised nor minimised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The size is the client area, so that the guide's box fits whole below
    // the title bar whatever the desktop's decorations.
    move(twips::toPx(FormLeft), twips::toPx(FormTop));
    setFixedSize(twips::toPx(FormWidth), twips::toPx(FormHeight));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image1->setLineWidth(2);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setAccessibleName(QStringLiteral("Quorrix"));
    twips::setGeometry(Image1, 1800, 0, 4305, 2370);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("User guide"));
    Text1->setReadOnly(true);
    // Read-only, yet the keyboard moves a cursor through the guide and selects.
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setTabStopDistance(4 * Text1->fontMetrics().averageCharWidth());
    twips::setGeometry(Text1, 120, 2400, 7815, 4815);

    loadLogo();
    loadGuide();
}

void Form5::showHelp() {
    if (!isVisible()) {
        // A new showing starts at the top of the guide.
        Text1->moveCursor(QTextCursor::Start);
        Text1->verticalScrollBar()->setValue(0);
        show();
    } else if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

void Form5::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The logo follows the pixel ratio of the screen the window is on.
    loadLogo();
    if (!watchingScreen_ && windowHandle()) {
        connect(windowHandle(), &QWindow::screenChanged, this, &Form5::loadLogo);
        watchingScreen_ = true;
    }
}

void Form5::loadLogo() {
    const qreal ratio = devicePixelRatioF();
    QPixmap logo;
    if (ratio > 1.0) {
        // The picture drawn at twice the size, brought to the screen's exact
        // pixel size, so that the logo stays crisp at its logical size.
        QImage big(QStringLiteral(":/logo@2x.bmp"));
        const QSize pixels(qRound(LogoWidth * ratio), qRound(LogoHeight * ratio));
        if (!big.isNull() && big.size() != pixels)
            big = big.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        logo = QPixmap::fromImage(big);
        logo.setDevicePixelRatio(ratio);
    }
    if (logo.isNull())
        logo = QPixmap(QStringLiteral(":/logo.bmp"));
    Image1->setPixmap(logo);
}

void Form5::loadGuide() {
    QFile file(QStringLiteral(":/guide.txt"));
    if (file.open(QIODevice::ReadOnly))
        Text1->setPlainText(QString::fromUtf8(file.readAll()));
}
