// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/importresult.h"

#include <QByteArray>
#include <QStringList>

// Vocabulary files of KDE's education programs (KVTML 2.0): each entry a
// word in its languages, called translations, the languages named in
// identifiers.
namespace kvtml {

// The names of the file's languages, in the order of their ids; empty when
// it is no KVTML file.
QStringList languages(const QByteArray& bytes);

// Each entry becomes a direct question asking the word of the first
// language for that of the second, or the other way round. An entry that
// lacks either word is counted as skipped.
ImportResult read(const QByteArray& bytes, bool reverse = false);

} // namespace kvtml
