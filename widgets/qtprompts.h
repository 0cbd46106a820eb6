// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/prompts.h"

// Prompts shown as Qt's modal message boxes, input boxes and file dialogs.
class QtPrompts : public Prompts {
public:
    void message(QWidget* owner, const QString& text, const QString& title) override;
    QString input(QWidget* owner, const QString& prompt, const QString& title) override;
    // Cancel returns a null string and an emptied box a non-null empty one, so callers must test
    // isNull(), not isEmpty().
    QString editText(QWidget* owner, const QString& prompt, const QString& title,
                     const QString& text) override;
    QString openFile(QWidget* owner, const QString& title, const QString& folder,
                     const QString& filter) override;
    QString saveFile(QWidget* owner, const QString& title, const QString& folder,
                     const QString& filters, QString* chosenFilter) override;
    // The index is looked up from the chosen text, so items must differ: with "A", "B", "A",
    // picking the last gives 0.
    int choose(QWidget* owner, const QString& text, const QString& title,
               const QStringList& items) override;
};
