// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/labelrec.h"

#include <QByteArray>
#include <QtTest/qtestcase.h>

// A label as QCOMPARE shows it when two differ: its text and its six places.
inline char* toString(const LabelRec& l) {
    return qstrdup(QByteArray("LabelRec(\"" + QByteArray::fromStdString(l.LabelText) + "\", X1 " +
                              QByteArray::number(l.X1) + ", Y1 " + QByteArray::number(l.Y1) +
                              ", X2 " + QByteArray::number(l.X2) + ", Y2 " +
                              QByteArray::number(l.Y2) + ", BoxTop " +
                              QByteArray::number(l.BoxTop) + ", BoxLeft " +
                              QByteArray::number(l.BoxLeft) + ")")
                       .constData());
}
