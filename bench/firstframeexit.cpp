// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstframeexit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {
// A window that is never drawn must not leave the timer waiting for ever.
constexpr int GiveUpMs = 20000;

void installFirstFrameExit() {
    auto* app = QCoreApplication::instance();
    app->installEventFilter(new FirstFrameExit(app));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstFrameExit)

FirstFrameExit::FirstFrameExit(QObject* parent) : QObject(parent) {
    QTimer::singleShot(GiveUpMs, this, [] {
        std::fputs("No window was drawn.\n", stderr);
        std::_Exit(3);
    });
}

bool FirstFrameExit::eventFilter(QObject* watched, QEvent* event) {
    // The paint of a window comes while its first frame is drawn; the
    // zero-timer fires once that frame has been handed to the screen.
    // Leaving at once keeps the tear-down out of the figure.
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        seen_ = true;
        QTimer::singleShot(0, [] {
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }
    return QObject::eventFilter(watched, event);
}
