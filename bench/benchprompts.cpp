// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchprompts.h"

// Answers each prompt at once with nothing drawn, keeping the first in firstShown as "title:
// text"; the other methods record through here, then return an empty string or -1.
void BenchPrompts::message(QWidget*, const QString& text, const QString& title) {
    // Even a blank prompt stores ": ", so later ones cannot replace it.
    if (firstShown.isEmpty())
        firstShown = title + QStringLiteral(": ") + text;
}

QString BenchPrompts::input(QWidget* owner, const QString& prompt, const QString& title) {
    message(owner, prompt, title);
    return {};
}

QString BenchPrompts::openFile(QWidget* owner, const QString& title, const QString&,
                               const QString& filter) {
    // With no prompt text to record, the filter takes its place.
    message(owner, filter, title);
    return {};
}

QString BenchPrompts::editText(QWidget* owner, const QString& prompt, const QString& title,
                               const QString&) {
    message(owner, prompt, title);
    return {};
}

QString BenchPrompts::saveFile(QWidget* owner, const QString& title, const QString&,
                               const QString& filters, QString*) {
    // The last argument is left unwritten.
    message(owner, filters, title);
    return {};
}

int BenchPrompts::choose(QWidget* owner, const QString& text, const QString& title,
                         const QStringList&) {
    message(owner, text, title);
    return -1;
}
