/*
 * Shows modal message and text-entry boxes over the active window, each call blocking until the
 * user closes its box.
 */
#include "mainwin/qtprompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

void QtPrompts::message(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? appTitle() : title, text,
                    QMessageBox::Ok, QApplication::activeWindow());
    // Headings and file names are shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QtPrompts::input(const QString& prompt, const QString& title) {
    bool ok = false;
    const QString reply = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                                QLineEdit::Normal, QString(), &ok);
    // Cancelling gives a null string whatever was typed, so isEmpty() holds for it as for an empty
    // reply.
    return ok ? reply : QString();
}
