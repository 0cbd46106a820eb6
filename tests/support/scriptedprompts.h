// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/prompts.h"

#include <QList>
#include <QStringList>

#include <functional>

// Prompts for tests: records every message box and answers input boxes and
// file dialogs from scripts of replies (an empty reply once a script runs
// out).
class ScriptedPrompts : public Prompts {
public:
    struct Shown {
        QString text;
        QString title;
        bool operator==(const Shown&) const = default;
    };

    void message(QWidget* owner, const QString& text, const QString& title) override;
    QString input(QWidget* owner, const QString& prompt, const QString& title) override;
    QString editText(QWidget* owner, const QString& prompt, const QString& title,
                     const QString& text) override;
    QString openFile(QWidget* owner, const QString& title, const QString& folder,
                     const QString& filter) override;
    QString saveFile(QWidget* owner, const QString& title, const QString& folder,
                     const QString& filters, QString* chosenFilter) override;
    int choose(QWidget* owner, const QString& text, const QString& title,
               const QStringList& items) override;

    struct FileAsked {
        QString title;
        QString folder;
        QString filter;
        bool operator==(const FileAsked&) const = default;
    };

    QList<Shown> messages;       // message boxes, in the order shown
    QList<Shown> inputs;         // input boxes: prompt and title
    QList<QWidget*> owners;      // the window that asked each message box
    QList<QWidget*> inputOwners; // and each input box
    QStringList replies;         // answers to the next input boxes, first first
    QStringList edited;          // the text each editText box started with
    QList<FileAsked> filesAsked; // file dialogs, in the order shown
    QList<QWidget*> fileOwners;  // the window that asked each file dialog
    QStringList fileReplies;     // files chosen in the next dialogs; empty is Cancel
    QList<FileAsked> savesAsked; // save dialogs: title, folder, filters
    QStringList saveReplies;     // files named in the next save dialogs; empty is Cancel
    QStringList saveFilters;     // the filter chosen in each, first first (none: the first)
    QList<Shown> choicesAsked;   // choices: text and title
    QList<QStringList> choiceItems; // and the items of each
    QList<int> choiceReplies;    // the item chosen in the next choices; none left is Cancel
    // Runs while a message box is "open", as a user would act before OK.
    std::function<void(const Shown&)> onMessage;

    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
    void clear() {
        messages.clear();
        inputs.clear();
        owners.clear();
        inputOwners.clear();
        filesAsked.clear();
        fileOwners.clear();
        savesAsked.clear();
        choicesAsked.clear();
        choiceItems.clear();
    }
};
