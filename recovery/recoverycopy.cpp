// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/recoverycopy.h"

#include <QList>

namespace {
// Turns an unsaved test into the bytes of one file and back. Encode writes a line naming the form,
// three keyed lines and a blank one before the test; decode expects them in that order and gives
// nothing when one is missing or has another key. Percent-encoding keeps line feeds out of the
// heading and the folder, so the header can be split by lines.
const QByteArray Magic = "Quorrix unsaved test 1";
const QByteArray HeadingKey = "heading ";
const QByteArray FolderKey = "folder ";
const QByteArray TimeKey = "time ";

std::optional<QByteArray> field(const QByteArray& line, const QByteArray& key) {
    if (!line.startsWith(key))
        return std::nullopt;
    return QByteArray::fromPercentEncoding(line.mid(key.size()));
}
} // namespace

QByteArray RecoveryCopy::encode() const {
    QByteArray out = Magic + '\n';
    out += HeadingKey + QByteArray::fromStdString(heading).toPercentEncoding() + '\n';
    // Slashes stay as they are: "/home/my tests" becomes "/home/my%20tests".
    out += FolderKey + folder.toPercentEncoding("/") + '\n';
    // Kept in UTC and to the second; the milliseconds are dropped.
    out += TimeKey + written.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
    out += '\n';
    out += test;
    return out;
}

std::optional<RecoveryCopy> RecoveryCopy::decode(const QByteArray& bytes) {
    // The header is five lines; the test follows the blank one untouched.
    QList<QByteArray> lines;
    qsizetype at = 0;
    for (int i = 0; i < 5; ++i) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            return std::nullopt;
        lines << bytes.mid(at, end - at);
        at = end + 1;
    }
    if (lines[0] != Magic || !lines[4].isEmpty())
        return std::nullopt;
    const auto heading = field(lines[1], HeadingKey);
    const auto folder = field(lines[2], FolderKey);
    const auto time = field(lines[3], TimeKey);
    if (!heading || !folder || !time)
        return std::nullopt;
    RecoveryCopy copy;
    copy.heading = heading->toStdString();
    copy.folder = *folder;
    copy.written = QDateTime::fromString(QString::fromLatin1(*time), Qt::ISODate);
    if (!copy.written.isValid())
        return std::nullopt;
    // By now at stands just past the blank line, and line feeds in the test no longer matter.
    copy.test = bytes.mid(at);
    return copy;
}
