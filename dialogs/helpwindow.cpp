// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/helpwindow.h"

#include "assets/assetsinit.h"
#include "widgets/twips.h"
#include "widgets/windowrole.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWindow>

namespace {
constexpr int LogoWidth = 283, LogoHeight = 154;

// The motto under the name. The logo's bitmaps have it drawn in English;
// another language writes its own over the logo without one, where and as
// logo.svg draws it: Comic Neue, bold, 14 pixels high, its baseline 110
// pixels down, from 128 across, in the logo's lighter blue.
//: The motto under the name in the Help window's logo: about as short as
//: the English, for a longer one is drawn narrower.
const char* const Motto = QT_TRANSLATE_NOOP("HelpWindow", "write it · test it · learn it");
constexpr qreal MottoLeft = 128, MottoBaseline = 110, MottoSize = 14;
// Where a longer motto must end, as far from the edge as the English one.
constexpr qreal MottoRight = 274;
constexpr QRgb MottoColour = 0x4A6FB5;

// The logo drawn at a scale of one or two, with the motto in its language.
QImage logoPicture(int scale) {
    const QString motto = QCoreApplication::translate("HelpWindow", Motto);
    const QString suffix = scale > 1 ? QStringLiteral("@2x.bmp") : QStringLiteral(".bmp");
    if (motto == QString::fromUtf8(Motto) || motto.isEmpty())
        return QImage(QStringLiteral(":/logo") + suffix);
    QImage picture = QImage(QStringLiteral(":/logo-plain") + suffix)
                         .convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    // Its places are the picture's own pixels, whatever ratio its name gives.
    picture.setDevicePixelRatio(1);
    QFont font(QStringLiteral("Comic Neue"));
    font.setBold(true);
    font.setPixelSize(qRound(MottoSize * scale));
    // A motto longer than the English one is drawn narrower, never smaller:
    // it keeps the height of the letters beside the name.
    const qreal room = (MottoRight - MottoLeft) * scale;
    {
        // The letters' outlines filled, as the drawing's own renderer draws
        // them, the same at every scale.
        QPainterPath letters;
        letters.addText(QPointF(0, 0), font, motto);
        const qreal width = letters.boundingRect().right();
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(MottoLeft * scale, MottoBaseline * scale);
        if (width > room)
            painter.scale(room / width, 1);
        painter.fillPath(letters, QColor(MottoColour));
    }
    return picture;
}
} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    initQuorrixAssets();
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Help"));
    // A guide to read beside the main window, with nothing to answer: a
    // window of its own to a screen reader, not a dialog.
    windowrole::set(this, QAccessible::Window);
    // A close box only: the window can be neither maximised nor minimised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The size is the client area, so that the guide's box fits whole below
    // the title bar whatever the desktop's decorations.
    move(twips::toPx(Left), twips::toPx(Top));
    setFixedSize(twips::toPx(Width), twips::toPx(Height));

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("logo"));
    logo_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    logo_->setLineWidth(2);
    logo_->setAlignment(Qt::AlignCenter);
    logo_->setAccessibleName(QStringLiteral("Quorrix"));
    twips::setGeometry(logo_, 1800, 0, 4305, 2370);

    guide_ = new QPlainTextEdit(this);
    guide_->setObjectName(QStringLiteral("guide"));
    guide_->setAccessibleName(tr("User guide"));
    guide_->setReadOnly(true);
    // Read-only, yet the keyboard moves a cursor through the guide and selects.
    guide_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    guide_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    guide_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    guide_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    guide_->setTabStopDistance(4 * guide_->fontMetrics().averageCharWidth());
    twips::setGeometry(guide_, 120, 2400, 7815, 4815);

    loadLogo();
    loadGuide();
}

void HelpWindow::showHelp() {
    if (!isVisible()) {
        // A new showing starts at the top of the guide.
        guide_->moveCursor(QTextCursor::Start);
        guide_->verticalScrollBar()->setValue(0);
        show();
    } else if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

void HelpWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The logo follows the pixel ratio of the screen the window is on.
    loadLogo();
    if (!watchingScreen_ && windowHandle()) {
        connect(windowHandle(), &QWindow::screenChanged, this, &HelpWindow::loadLogo);
        watchingScreen_ = true;
    }
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the guide, as it closes a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::loadLogo() {
    const qreal ratio = devicePixelRatioF();
    QPixmap logo;
    if (ratio > 1.0) {
        // The picture drawn at twice the size, brought to the screen's exact
        // pixel size, so that the logo stays crisp at its logical size.
        QImage big = logoPicture(2);
        const QSize pixels(qRound(LogoWidth * ratio), qRound(LogoHeight * ratio));
        if (!big.isNull() && big.size() != pixels)
            big = big.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        logo = QPixmap::fromImage(big);
        logo.setDevicePixelRatio(ratio);
    }
    if (logo.isNull())
        logo = QPixmap::fromImage(logoPicture(1));
    logo_->setPixmap(logo);
}

void HelpWindow::loadGuide() {
    // Each language has a guide of its own; its translation names it.
    QFile file(tr(":/guide.txt", "the resource of the user guide in this language"));
    if (file.open(QIODevice::ReadOnly))
        guide_->setPlainText(QString::fromUtf8(file.readAll()));
}
