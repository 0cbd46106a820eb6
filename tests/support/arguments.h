// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QStringList>

// A command line written as text, in the bytes the system would pass.
inline QByteArrayList argumentBytes(const QStringList& arguments) {
    QByteArrayList bytes;
    for (const QString& argument : arguments)
        bytes << argument.toUtf8();
    return bytes;
}
