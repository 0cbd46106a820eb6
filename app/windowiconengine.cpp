// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowiconengine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

// Nothing is read here: the map of files is only kept. A request passes from paint to pixmap,
// which picks a side with sideFor and takes the picture from picture, the one place that reads a
// file and fills read_. sideFor needs at least one file, so its callers test for an empty map
// first.
WindowIconEngine::WindowIconEngine(const QMap<int, QString>& files) : files_(files) {}

QIcon WindowIconEngine::quorrixIcon() {
    QMap<int, QString> files;
    for (int side : {48, 64, 128})
        files.insert(side, QStringLiteral(":/icons/hicolor/%1x%1/apps/quorrix.png").arg(side));
    return QIcon(new WindowIconEngine(files));
}

// The longer edge decides. With sides 48, 64 and 128, a request of 20 by 50 gives 64, and one of
// 200 by 200 gives 128.
int WindowIconEngine::sideFor(const QSize& size) const {
    const int wanted = std::max(size.width(), size.height());
    const auto it = files_.lowerBound(wanted);
    return it != files_.cend() ? it.key() : files_.lastKey();
}

// A file that cannot be read is remembered as a null pixmap, so it is not tried again.
QPixmap WindowIconEngine::picture(int side) {
    auto it = read_.find(side);
    if (it == read_.end())
        it = read_.insert(side, QPixmap(files_.value(side)));
    return *it;
}

QSize WindowIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    if (files_.isEmpty() || size.isEmpty())
        return {};
    const int side = sideFor(size);
    // A picture is shrunk but never enlarged: 50 by 50 stays so, while 200 by 200 becomes 128 by
    // 128.
    return QSize(side, side).boundedTo(size);
}

QPixmap WindowIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    if (files_.isEmpty() || size.isEmpty())
        return {};
    QPixmap result = picture(sideFor(size));
    if (result.isNull())
        return result;
    const QSize actual = actualSize(size, mode, state);
    if (result.size() != actual)
        result = result.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode != QIcon::Normal && qApp) {
        // Disabled and selected icons look as the style draws them.
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        result = QApplication::style()->generatedIconPixmap(mode, result, &option);
    }
    return result;
}

void WindowIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                             QIcon::State state) {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // Asked for in device pixels: 32 by 32 at a ratio of 2 takes the picture of 64, which the
    // ratio set below shows as 32 again.
    QPixmap pm = pixmap(rect.size() * ratio, mode, state);
    pm.setDevicePixelRatio(ratio);
    const QSize shown = pm.deviceIndependentSize().toSize();
    painter->drawPixmap(QRect(rect.center() - QPoint(shown.width() / 2, shown.height() / 2), shown),
                        pm);
}

QList<QSize> WindowIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (int side : files_.keys())
        sizes << QSize(side, side);
    return sizes;
}

QIconEngine* WindowIconEngine::clone() const {
    return new WindowIconEngine(*this);
}

QString WindowIconEngine::key() const {
    return QStringLiteral("WindowIconEngine");
}

bool WindowIconEngine::isNull() {
    return files_.isEmpty();
}
