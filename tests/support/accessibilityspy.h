// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>

// What the program tells a screen reader, one line per event: "focus
// <name>: <description>" for a control taking the focus, "notice <name>"
// for a notification shown, read from the accessible interfaces that Qt's
// bridge reads. The offscreen platform has no accessibility bridge, so Qt
// sends its accessibility events nowhere there; the spy watches the widget
// events Qt turns into them, the focus coming in and a widget shown.
class AccessibilitySpy : public QObject {
public:
    AccessibilitySpy() { QCoreApplication::instance()->installEventFilter(this); }

    // What was told since the last call.
    QStringList take() {
        QStringList told;
        told.swap(told_);
        return told;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType() ||
            (event->type() != QEvent::FocusIn && event->type() != QEvent::Show))
            return false;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(watched);
        if (!iface)
            return false;
        const QString name = iface->text(QAccessible::Name);
        if (event->type() == QEvent::FocusIn)
            told_
                << QStringLiteral("focus %1: %2").arg(name, iface->text(QAccessible::Description));
        else if (iface->role() == QAccessible::Notification)
            told_ << QStringLiteral("notice %1").arg(name);
        return false;
    }

private:
    QStringList told_;
};
