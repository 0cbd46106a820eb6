// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paper/paperprompts.h"

#include <QCoreApplication>

// The program's dialogs of printing: Qt's print dialog, print preview and
// file dialog, each with a check box for the answer key.
class QtPaperPrompts : public PaperPrompts {
    Q_DECLARE_TR_FUNCTIONS(QtPaperPrompts)
public:
    bool print(QWidget* owner, QPrinter& printer, bool& answerKey) override;
    void preview(QWidget* owner, QPrinter& printer, const Paint& paint, bool& answerKey) override;
    QString pdfFile(QWidget* owner, const QString& suggested, bool& answerKey) override;
};
