// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/scriptedprompts.h"

// Stands in for the user in each dialog: a call first records what was asked, then returns at once
// with the next scripted reply, taken off the front of its list. With the list empty the answer is
// a null string, or -1 from choose(). input() and editText() draw on one list of replies, so these
// must be queued in the order the boxes will appear.
void ScriptedPrompts::message(QWidget* owner, const QString& text, const QString& title) {
    messages.append({text, title});
    owners.append(owner);
    if (onMessage)
        onMessage(messages.last());
}

QString ScriptedPrompts::input(QWidget* owner, const QString& prompt, const QString& title) {
    inputs.append({prompt, title});
    inputOwners.append(owner);
    return replies.isEmpty() ? QString() : replies.takeFirst();
}

QString ScriptedPrompts::openFile(QWidget* owner, const QString& title, const QString& folder,
                                  const QString& filter) {
    filesAsked.append({title, folder, filter});
    fileOwners.append(owner);
    return fileReplies.isEmpty() ? QString() : fileReplies.takeFirst();
}

QString ScriptedPrompts::editText(QWidget* owner, const QString& prompt, const QString& title,
                                  const QString& text) {
    inputs.append({prompt, title});
    inputOwners.append(owner);
    edited.append(text);
    // A null reply, or none left, is Cancel.
    return replies.isEmpty() ? QString() : replies.takeFirst();
}

QString ScriptedPrompts::saveFile(QWidget* owner, const QString& title, const QString& folder,
                                  const QString& filters, QString* chosenFilter) {
    savesAsked.append({title, folder, filters});
    // Open and save dialogs share this list, so its indexes follow both kinds together.
    fileOwners.append(owner);
    // A caller that passes null uses up no scripted filter. Unscripted, "A (*.a);;B (*.b)" gives
    // "A (*.a)".
    if (chosenFilter)
        *chosenFilter = saveFilters.isEmpty() ? filters.section(QStringLiteral(";;"), 0, 0)
                                              : saveFilters.takeFirst();
    return saveReplies.isEmpty() ? QString() : saveReplies.takeFirst();
}

int ScriptedPrompts::choose(QWidget*, const QString& text, const QString& title,
                            const QStringList& items) {
    choicesAsked.append({text, title});
    choiceItems.append(items);
    return choiceReplies.isEmpty() ? -1 : choiceReplies.takeFirst();
}
