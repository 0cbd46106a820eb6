// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QuorrixApp;

// The test given on the command line, or by a file manager, when the
// program starts. The program works in the process's current folder (the
// app's working folder is "."), and a test given moves it into the test's
// own folder, where the tests beside it, its pictures and "rots" are found
// and kept; a test that does not load leaves it in the folder it was
// started in, as nothing else changes.
namespace startingtest {

// Opens file, the bytes given, in app; false when it was not loaded.
bool open(QuorrixApp& app, const QByteArray& file);

} // namespace startingtest
