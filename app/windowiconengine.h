// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QIconEngine>
#include <QMap>
#include <QString>

// The program's icon, drawn from square pictures of several sizes that are
// read only when a size is first asked for. Reading them all at start-up, as
// a plain QIcon does, was an eighth of the work to the first window, and
// most platforms never ask for the window's icon at all.
class WindowIconEngine : public QIconEngine {
public:
    // Picture files by their side in pixels.
    explicit WindowIconEngine(const QMap<int, QString>& files);

    // The icon of the built-in pictures of 48 to 128 pixels. An X desktop
    // asks for every size a window offers and keeps them all with the
    // window; larger icons come from the desktop entry's icon theme.
    static QIcon quorrixIcon();

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    // The smallest picture at least as large as asked, else the largest.
    int sideFor(const QSize& size) const;
    QPixmap picture(int side);

    QMap<int, QString> files_;
    QHash<int, QPixmap> read_;
};
