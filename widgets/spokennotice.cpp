// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/spokennotice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    // A null return leaves the object to the other factories, so other widgets keep their usual
    // interface.
    if (className != QLatin1String("SpokenNotice") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}
} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
    // The static runs this once, at the first notice built, however many follow.
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    hide();
}

void SpokenNotice::tell(const QString& text) {
    // Hiding first makes show() a real change even for a visible notice, and the name is set
    // before it shows.
    hide();
    setAccessibleName(text);
    show();
}

void SpokenNotice::clear() {
    hide();
    setAccessibleName(QString());
}
