// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/windowrole.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace windowrole {
namespace {
// The marked windows, each until it is destroyed: a widget being destroyed
// is left to Qt, which makes no interface for it.
QHash<const QObject*, QAccessible::Role>& marked() {
    static QHash<const QObject*, QAccessible::Role> windows;
    return windows;
}

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    const auto found = marked().constFind(object);
    if (found == marked().cend())
        return nullptr;
    // A window's name is its caption, as for any window Qt describes.
    return new QAccessibleWidget(static_cast<QWidget*>(object), *found);
}
} // namespace

void set(QWidget* window, QAccessible::Role role) {
    // Qt asks the factories installed last first, before its own.
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
    if (!marked().contains(window))
        QObject::connect(window, &QObject::destroyed, [window] { marked().remove(window); });
    marked().insert(window, role);
}
} // namespace windowrole
