// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every message box, input box and file dialog of the program goes through this seam:
// the program shows Qt's modal dialogs, tests record and answer them.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A modal message box with one OK button. The owner is the window that
    // asks: the box stands over it, and gives it and its control the focus
    // back when it closes.
    virtual void message(QWidget* owner, const QString& text, const QString& title) = 0;

    // A modal one-line input box; an empty text when it is cancelled.
    virtual QString input(QWidget* owner, const QString& prompt, const QString& title) = 0;

    // A modal one-line input box that starts with the text given, for a
    // setting the user changes: a null text when it is cancelled, so that
    // emptying the box is told apart from Cancel.
    virtual QString editText(QWidget* owner, const QString& prompt, const QString& title,
                             const QString& text) = 0;

    // A modal dialog that chooses an existing file, opened in the folder
    // and showing the files the filter names; an empty name when it is
    // cancelled.
    virtual QString openFile(QWidget* owner, const QString& title, const QString& folder,
                             const QString& filter) = 0;

    // A modal dialog that names a file to write, opened in the folder (or at
    // the file suggested) and
    // offering the filters (";;" between them); an empty name when it is
    // cancelled. The filter chosen is handed back in chosenFilter.
    virtual QString saveFile(QWidget* owner, const QString& title, const QString& folder,
                             const QString& filters, QString* chosenFilter = nullptr) = 0;

    // A modal choice of one of the items; -1 when it is cancelled.
    virtual int choose(QWidget* owner, const QString& text, const QString& title,
                       const QStringList& items) = 0;

    // The title of a message box that is given none of its own.
    static QString appTitle() { return QStringLiteral("Quorrix"); }
};
