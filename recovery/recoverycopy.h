// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>
#include <string>

// One recovery copy as it lies on disk: a short header of its own (the
// heading, the working folder and the time it was written), a blank line,
// then the test exactly as Save writes it, so that a restored test is the
// same bytes. The heading and the folder are kept as bytes, percent-encoded,
// so that any name survives whatever its encoding.
struct RecoveryCopy {
    std::string heading; // empty: the test was unnamed
    QByteArray folder;   // the working folder, as the file system names it
    QDateTime written;
    QByteArray test; // the ".tst" bytes

    QByteArray encode() const;
    // Empty when the bytes are not a copy of this form; the test part is
    // not checked here.
    static std::optional<RecoveryCopy> decode(const QByteArray& bytes);
};
