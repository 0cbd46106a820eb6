// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/studentname.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

const QString NameKey = QStringLiteral("student/name");

// The program's one settings file, named from the configuration folder at
// each use.
QSettings settings() {
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Quorrix/quorrix.conf"),
                     QSettings::IniFormat);
}

} // namespace

QString StudentName::get() {
    return settings().value(NameKey).toString().trimmed();
}

void StudentName::set(const QString& name) {
    QSettings s = settings();
    const QString kept = name.trimmed();
    if (kept.isEmpty())
        s.remove(NameKey);
    else
        s.setValue(NameKey, kept);
}
