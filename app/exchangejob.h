// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandLine;
class QString;

// `quorrix --import FILE --to HEADING` and `quorrix --export OUT FILE.tst`:
// a file converted in the terminal, with no window and no display. Success
// ends with status 0 (and a line of what was left out, if anything);
// failure with one line on the error output and status 1. Its lines are in
// the language given ("de", ...; empty for English).
namespace exchangejob {
int run(const CommandLine& line, const char* programName, const QString& language);
}
