// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/messagebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

MessageBar::MessageBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("messageBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("messageBarIcon"));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("messageBarText"));
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    auto button = [this](const char* name, const QString& caption, void (MessageBar::*chosen)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, chosen);
        return b;
    };
    open_ = button("openUnsavedButton", tr("Op&en it"), &MessageBar::openChosen);
    discard_ = button("discardUnsavedButton", tr("&Discard"), &MessageBar::discardChosen);
    close_ = button("closeMessageButton", tr("&Close"), &MessageBar::closeChosen);
    layout->addWidget(icon_);
    layout->addWidget(text_, 1);
    layout->addWidget(open_);
    layout->addWidget(discard_);
    layout->addWidget(close_);
    hide();
}

void MessageBar::showOffer(const QString& text) {
    showWith(text, true);
}

void MessageBar::showNotice(const QString& text) {
    showWith(text, false);
}

void MessageBar::showWith(const QString& text, bool offer) {
    // Pale blue for an offer, pale red for a fault, with a border of the
    // same hue, as desktop message bars are drawn.
    const QColor back = offer ? QColor(0xdb, 0xea, 0xf7) : QColor(0xf7, 0xdb, 0xdb);
    const QColor edge = offer ? QColor(0x3d, 0xae, 0xe9) : QColor(0xda, 0x44, 0x53);
    QPalette p = palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    // The style sheet paints the background too: with a border of its own
    // the frame no longer fills itself from the palette, and what lies
    // under the bar would show through.
    setStyleSheet(
        QStringLiteral("MessageBar { background-color: %1; border: 1px solid %2; border-radius: 4px; }")
            .arg(back.name(), edge.name()));
    const QStyle::StandardPixmap kind =
        offer ? QStyle::SP_MessageBoxInformation : QStyle::SP_MessageBoxWarning;
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize);
    icon_->setPixmap(style()->standardIcon(kind).pixmap(side, side));
    text_->setText(text);
    open_->setVisible(offer);
    discard_->setVisible(offer);
    close_->setVisible(!offer);
    show();
    raise();
}
