// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/panelstatusbar.h"

#include "widgets/twips.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

PanelStatusBar::PanelStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(false);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);
    setFixedHeight(twips::toPx(HeightTwips));

    const Qt::Alignment align[PanelCount] = {Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft,
                                             Qt::AlignLeft, Qt::AlignLeft};
    const QFrame::Shadow bevel[PanelCount] = {QFrame::Raised, QFrame::Sunken, QFrame::Sunken,
                                              QFrame::Raised, QFrame::Raised};
    // A screen reader announces a panel by its text, and tells what it is
    // by its description.
    const char* const what[PanelCount] = {
        QT_TR_NOOP("Time taken"), QT_TR_NOOP("Marks answered right"), QT_TR_NOOP("Marks answered"),
        QT_TR_NOOP("Questions in the test"), QT_TR_NOOP("Marks of the test")};
    const char* const name[PanelCount] = {"clockPanel", "rightPanel", "donePanel", "questionsPanel",
                                          "marksPanel"};
    for (int i = 0; i < PanelCount; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name[i]));
        label->setAlignment(align[i] | Qt::AlignVCenter);
        label->setFrameStyle(QFrame::Panel | bevel[i]);
        label->setAccessibleDescription(tr(what[i]));
        // Fixed in height as well as in width, a panel whose text changes
        // repaints alone, where otherwise the whole bar would be laid out
        // and repainted for each new mark or second.
        label->setGeometry(panelLeft(i), PanelTop, twips::toPx(PanelWidthTwips),
                           height() - PanelTop - PanelBottom);
        label->setFixedSize(label->size());
        panels_[i] = label;
    }
}

int PanelStatusBar::panelLeft(int i) {
    return PanelsLeft + i * (twips::toPx(PanelWidthTwips) + Gap);
}

QSize PanelStatusBar::sizeHint() const {
    return {panelLeft(PanelCount) - Gap + PanelsLeft, height()};
}

QSize PanelStatusBar::minimumSizeHint() const {
    return {0, height()};
}

QRect PanelStatusBar::messageRect() const {
    const int left = panelLeft(PanelCount);
    return {left, PanelTop, std::max(0, width() - left), height() - PanelTop - PanelBottom};
}

void PanelStatusBar::paintEvent(QPaintEvent*) {
    // The panels are no items of the bar, which would draw its message at
    // the left edge, beneath the clock and the marks.
    if (currentMessage().isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().windowText().color());
    painter.drawText(messageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     currentMessage());
}

void PanelStatusBar::setPanelText(Panel panel, const QString& text) {
    panels_[panel]->setText(text);
}
