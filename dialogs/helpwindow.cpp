// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/helpwindow.h"

#include "assets/assetsinit.h"
#include "widgets/twips.h"
#include "widgets/windowrole.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWindow>

namespace {
constexpr int LogoWidth = 283, LogoHeight = 154;
}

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
        QImage big(QStringLiteral(":/logo@2x.bmp"));
        const QSize pixels(qRound(LogoWidth * ratio), qRound(LogoHeight * ratio));
        if (!big.isNull() && big.size() != pixels)
            big = big.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        logo = QPixmap::fromImage(big);
        logo.setDevicePixelRatio(ratio);
    }
    if (logo.isNull())
        logo = QPixmap(QStringLiteral(":/logo.bmp"));
    logo_->setPixmap(logo);
}

void HelpWindow::loadGuide() {
    // Each language has a guide of its own; its translation names it.
    QFile file(tr(":/guide.txt", "the resource of the user guide in this language"));
    if (file.open(QIODevice::ReadOnly))
        guide_->setPlainText(QString::fromUtf8(file.readAll()));
}
