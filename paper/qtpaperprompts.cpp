// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/qtpaperprompts.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Runs Qt's print, preview and file dialogs with a check box added that chooses the answer key.
// The methods take the box's first state from the caller's answerKey and read the box back once
// the dialog has closed. Print and preview hand back its state however the dialog was left, while
// a cancelled export leaves answerKey as it was.
QCheckBox* keyBox(bool checked) {
    auto* box = new QCheckBox(QtPaperPrompts::tr("Answer key instead of the test sheet"));
    box->setObjectName(QStringLiteral("answerKeyBox"));
    box->setChecked(checked);
    return box;
}
} // namespace

bool QtPaperPrompts::print(QWidget* owner, QPrinter& printer, bool& answerKey) {
    QPrintDialog dialog(&printer, owner);
    // The check box has a tab of its own among the dialog's options.
    auto* tab = new QWidget;
    // The print dialog labels an option tab by the widget's window title.
    tab->setWindowTitle(tr("Answer key"));
    auto* layout = new QVBoxLayout(tab);
    QCheckBox* box = keyBox(answerKey);
    layout->addWidget(box);
    layout->addStretch();
    dialog.setOptionTabs({tab});
    const bool accepted = dialog.exec() == QDialog::Accepted;
    answerKey = box->isChecked();
    return accepted;
}

void QtPaperPrompts::preview(QWidget* owner, QPrinter& printer, const Paint& paint,
                             bool& answerKey) {
    QPrintPreviewDialog dialog(&printer, owner);
    QCheckBox* box = keyBox(answerKey);
    // On the preview's own tool bar, where the pages follow it at once.
    if (auto* bar = dialog.findChild<QToolBar*>())
        bar->addWidget(box);
    // Taking paint by reference holds because exec below does not return until the dialog closes.
    // The box is read at the time of painting, so a repaint after a toggle shows the other sheet.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint, box](QPrinter* p) { paint(*p, box->isChecked()); });
    if (auto* pages = dialog.findChild<QPrintPreviewWidget*>())
        QObject::connect(box, &QCheckBox::toggled, pages, &QPrintPreviewWidget::updatePreview);
    dialog.exec();
    answerKey = box->isChecked();
}

QString QtPaperPrompts::pdfFile(QWidget* owner, const QString& suggested, bool& answerKey) {
    QFileDialog dialog(owner, tr("Export as PDF"));
    // Qt's own dialog, which has room for the check box below its fields.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr("PDF files (*.pdf)"));
    // A name typed without a suffix gets this one: "history" becomes "history.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    QCheckBox* box = keyBox(answerKey);
    // The box spans a new bottom row. Without a grid to hold it, it is deleted and nulled, and
    // answerKey keeps the caller's value.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    else
        delete box, box = nullptr;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (box)
        answerKey = box->isChecked();
    return dialog.selectedFiles().constFirst();
}
