// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/fileresult.h"

#include <QByteArray>
#include <QtTest/qtestcase.h>

// A reason's code as QCOMPARE shows it when two differ: its name.
inline char* toString(FileReason r) {
    return qstrdup(codeName(r));
}

// A result as QCOMPARE shows it: success, or the code, its numbers and the
// line.
inline char* toString(const FileResult& r) {
    if (r.ok && r.reason == FileReason::None)
        return qstrdup("FileResult(ok)");
    return qstrdup(QByteArray(QByteArray("FileResult(") + (r.ok ? "ok, " : "") +
                              codeName(r.reason) + ", args " + QByteArray::number(r.args[0]) + " " +
                              QByteArray::number(r.args[1]) + ", line " +
                              QByteArray::number(r.line) + ")")
                       .constData());
}
