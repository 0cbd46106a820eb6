// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paper/paperprompts.h"

#include <QPrinter>
#include <QString>

// The dialogs of printing for tests: the print dialog sends the pages to a
// PDF file and answers with the key chosen here; the preview paints once,
// as the dialog would on opening, to the same file; the file dialog answers
// with pdfReply.
class ScriptedPaperPrompts : public PaperPrompts {
public:
    bool print(QWidget*, QPrinter& printer, bool& answerKey) override {
        ++printsAsked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printerFile);
        answerKey = keyReply;
        return accept;
    }
    void preview(QWidget*, QPrinter& printer, const Paint& paint, bool& answerKey) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printerFile);
        answerKey = keyReply;
        paint(printer, answerKey);
    }
    QString pdfFile(QWidget*, const QString& suggested, bool& answerKey) override {
        suggestedFile = suggested;
        answerKey = keyReply;
        return pdfReply;
    }

    QString printerFile; // where the printer's pages go
    bool keyReply = false;
    bool accept = true;
    QString pdfReply; // empty is Cancel
    QString suggestedFile;
    int printsAsked = 0;
};
