// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recenttests.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

const QString ListKey = QStringLiteral("recentTests");
const QString PathKey = QStringLiteral("path");

// The settings file is named from the configuration folder at each use
// rather than by QSettings' own default, which is fixed once per process.
QSettings settings() {
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Quorrix/quorrix.conf"),
                     QSettings::IniFormat);
}

} // namespace

QByteArrayList RecentTests::paths() const {
    QSettings s = settings();
    QByteArrayList paths;
    const int count = s.beginReadArray(ListKey);
    for (int i = 0; i < count && paths.size() < MaxCount; ++i) {
        s.setArrayIndex(i);
        const QByteArray path = s.value(PathKey).toByteArray();
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    s.endArray();
    return paths;
}

void RecentTests::add(const QByteArray& path) {
    QByteArrayList list = paths();
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > MaxCount)
        list.removeLast();
    write(list);
}

void RecentTests::remove(const QByteArray& path) {
    QByteArrayList list = paths();
    list.removeAll(path);
    write(list);
}

void RecentTests::write(const QByteArrayList& paths) {
    QSettings s = settings();
    s.remove(ListKey);
    s.beginWriteArray(ListKey, int(paths.size()));
    for (int i = 0; i < paths.size(); ++i) {
        s.setArrayIndex(i);
        // A byte array keeps bytes that are no UTF-8 text.
        s.setValue(PathKey, paths.at(i));
    }
    s.endArray();
    s.sync();
}
