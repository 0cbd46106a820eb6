// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDir>

#include <memory>

class PaperPrompts;
class Prompts;
class QPrinter;
class QWidget;
class Store;

// File > Print..., Print Preview... and Export as PDF...: the test in the
// store on paper, its sheet or its answer key as the dialog chose. The
// printer keeps its settings from one print to the next, and so does the
// choice of the key. Pictures are found in the working folder, as a run
// finds them.
class PrintCommands {
    Q_DECLARE_TR_FUNCTIONS(PrintCommands)
public:
    PrintCommands(const Store& store, Prompts& prompts, PaperPrompts& paperPrompts,
                  const QDir& workFolder);
    ~PrintCommands();

    void print(QWidget* owner);
    void preview(QWidget* owner);
    void exportPdf(QWidget* owner);

    // The pages of the store's test on printer; false when nothing could be
    // painted on it.
    bool paint(QPrinter& printer, bool answerKey) const;

private:
    QPrinter& printer();
    QString heading() const;

    const Store& store_;
    Prompts& prompts_;
    PaperPrompts& paperPrompts_;
    QDir workFolder_;
    std::unique_ptr<QPrinter> printer_; // made on first use
    bool answerKey_ = false;
};
