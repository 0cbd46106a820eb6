// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// The dialogs of printing, behind one seam as the message boxes are: the
// program shows the desktop's print dialog, its preview and a file dialog;
// tests answer them from a script. Each dialog also asks whether the answer
// key is to be printed rather than the sheet: answerKey comes in as the last
// choice and goes out as the user's.
class PaperPrompts {
public:
    // Paints the pages on the printer; the sheet or the answer key.
    using Paint = std::function<void(QPrinter& printer, bool answerKey)>;

    virtual ~PaperPrompts() = default;

    // The print dialog, which sets up printer; true to print.
    virtual bool print(QWidget* owner, QPrinter& printer, bool& answerKey) = 0;
    // The preview of the pages paint makes, from which they can be printed.
    virtual void preview(QWidget* owner, QPrinter& printer, const Paint& paint,
                         bool& answerKey) = 0;
    // The file a PDF is written to, starting at suggested; empty when
    // cancelled.
    virtual QString pdfFile(QWidget* owner, const QString& suggested, bool& answerKey) = 0;
};
