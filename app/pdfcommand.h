// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

class CommandLine;

// `quorrix --pdf OUT.pdf [--key] FILE.tst`: the test read as Open Test
// reads it, written as a PDF of its sheet or answer key, without a window.
// The pictures of labelling questions are found beside the test, as a run
// in its folder finds them.
class PdfCommand {
    Q_DECLARE_TR_FUNCTIONS(PdfCommand)
public:
    // The exit status: 0 once the PDF is written; 1, after one line on
    // standard error that says why, when the test cannot be read or the
    // PDF not written, and then no PDF is left.
    static int run(const CommandLine& line);
};
