// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/printcommands.h"

#include "model/shownname.h"
#include "model/store.h"
#include "paper/paperprompts.h"
#include "paper/pdffile.h"
#include "paper/sheetpainter.h"
#include "widgets/filereason.h"
#include "widgets/prompts.h"

#include <QFile>
#include <QPrinter>

// Takes the test in the store to a printer, a preview or a PDF, asking through paperPrompts_ first
// and reporting a failed print or export through prompts_. Printing and preview both go through
// paint, while export hands the store to pdffile instead. All three share answerKey_, which each
// dialog may change, and print and preview share one printer, whose page layout export takes over
// once it exists. The store and both prompts are held by reference, so they must outlive this
// object.
PrintCommands::PrintCommands(const Store& store, Prompts& prompts, PaperPrompts& paperPrompts,
                             const QDir& workFolder)
    : store_(store), prompts_(prompts), paperPrompts_(paperPrompts), workFolder_(workFolder) {}

// Defined here, where QPrinter is a complete type: unique_ptr needs that to delete it, and the
// header only declares the class.
PrintCommands::~PrintCommands() = default;

QPrinter& PrintCommands::printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

QString PrintCommands::heading() const { return QString::fromStdString(shownName(store_.TestName)); }

bool PrintCommands::paint(QPrinter& printer, bool answerKey) const {
    // Set at each painting, as the kept printer would otherwise carry the name of an earlier test.
    printer.setDocName(heading());
    const SheetPainter painter(store_, heading(), workFolder_,
                               answerKey ? SheetPainter::Sheet::AnswerKey
                                         : SheetPainter::Sheet::Questions);
    return painter.paint(printer) > 0;
}

void PrintCommands::print(QWidget* owner) {
    QPrinter& p = printer();
    if (!paperPrompts_.print(owner, p, answerKey_))
        return;
    if (!paint(p, answerKey_))
        prompts_.message(owner, tr("The test could not be printed: the printer could not be used."),
                         tr("Error"));
}

void PrintCommands::preview(QWidget* owner) {
    // The painting function takes the key from its argument, not from answerKey_, so the preview
    // decides which of the two it shows.
    paperPrompts_.preview(
        owner, printer(), [this](QPrinter& p, bool key) { paint(p, key); }, answerKey_);
}

void PrintCommands::exportPdf(QWidget* owner) {
    const QString suggested = workFolder_.filePath(
        (store_.TestName.empty() ? tr("Test") : QFile::decodeName(QByteArray::fromStdString(store_.TestName))) +
        QStringLiteral(".pdf"));
    const QString file = paperPrompts_.pdfFile(owner, suggested, answerKey_);
    if (file.isEmpty())
        return;
    // Looks at printer_ itself, since calling printer() would create one just for an export.
    const QPageLayout layout = printer_ ? printer_->pageLayout() : pdffile::defaultLayout();
    const FileResult result =
        pdffile::write(store_, heading(), workFolder_,
                       answerKey_ ? SheetPainter::Sheet::AnswerKey : SheetPainter::Sheet::Questions,
                       QFile::encodeName(file).toStdString(), layout);
    if (!result)
        prompts_.message(owner,
                         tr("The PDF \"%1\" could not be written: %2.")
                             .arg(QString::fromStdString(shownName(QFile::encodeName(file).toStdString())),
                                  filereason::text(result)),
                         tr("Error"));
}
