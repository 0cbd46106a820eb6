// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

// What the command line asks for: `quorrix [--lang CODE] [FILE.tst]` starts
// the program, with a test to open or without, in the language asked for or
// the desktop's; `quorrix --pdf OUT.pdf [--key] FILE.tst` writes the test's
// sheet, or its answer key, as a PDF and shows no window; `--import FILE`
// makes a new test of a word list or question bank (saved as HEADING with
// `--to HEADING`, without a window), and `--export OUT FILE.tst` writes a
// test for another program; --help and --version answer in the terminal;
// anything else is refused with a line that says why. It is read
// before the window system is reached, so that the answers come in any
// terminal, with a display or without.
//
// The language is known once the line is read, the answer's text only
// after: text() makes it when asked, in the language installed then, so
// that the program installs the language the line asks for first.
class CommandLine {
public:
    // WritePdf writes a test as a sheet or its key and ends; ImportTo and
    // Export convert a file and end: `--import FILE --to HEADING` and
    // `--export OUT FILE.tst`. None of them shows a window.
    enum class Action { Start, WritePdf, ShowHelp, ShowVersion, Refuse, ImportTo, Export };

    // The arguments as the program was given them, its own name first, in
    // the system's bytes.
    explicit CommandLine(const QByteArrayList& arguments);

    Action action() const { return action_; }
    // The test to open at start, in the bytes given, which may be no UTF-8
    // text; empty for none.
    QByteArray testFile() const { return testFile_; }
    // The file to import with --import, in the bytes given; at start
    // (without --to) the program opens with it imported.
    QByteArray importFile() const { return importFile_; }
    // The heading the import is saved under (--to).
    QString toHeading() const { return toHeading_; }
    // --reverse: a vocabulary asked from its second language.
    bool reverse() const { return reverse_; }
    // The file --export writes.
    QByteArray exportFile() const { return exportFile_; }
    // The language asked for with --lang ("de", "en", ...), also on a line
    // refused for another reason; empty for the desktop's.
    QString language() const { return language_; }
    // The PDF to write with --pdf, in the bytes given; and whether it is to
    // be the answer key (--key) rather than the sheet.
    QByteArray pdfFile() const { return pdfFile_; }
    bool answerKey() const { return answerKey_; }
    // The help or the version text, or the one-line refusal, each ended by
    // a line break, in the language installed when it is asked for.
    QString text() const;
    // The line that tells that no display was found to show the window on,
    // likewise.
    QString noDisplayText() const;
    // The exit status for a command line that starts no window: 0 for the
    // help and the version, 2 for a refused one.
    int exitCode() const { return action_ == Action::Refuse ? 2 : 0; }

private:
    // The arguments as the parser reads them (see argumentText()).
    QStringList arguments_;
    Action action_ = Action::Start;
    QByteArray testFile_;
    QByteArray pdfFile_;
    bool answerKey_ = false;
    QByteArray importFile_;
    QString toHeading_;
    bool reverse_ = false;
    QByteArray exportFile_;
    QString language_;
};
