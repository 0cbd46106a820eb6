// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/qtprompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>

namespace {
// The window that asked, and the control in it that had the focus, take the
// focus back when the box closes: a window manager may otherwise give it to
// another window of the program (the main window, behind the editor), where
// the keys meant for the editor would go.
class FocusReturn {
public:
    explicit FocusReturn(QWidget* owner)
        : window_(owner ? owner->window() : QApplication::activeWindow()),
          control_(window_ ? window_->focusWidget() : nullptr) {}
    ~FocusReturn() {
        if (!window_ || !window_->isVisible())
            return;
        window_->activateWindow();
        if (control_ && control_->isVisible() && control_->window() == window_)
            control_->setFocus(Qt::ActiveWindowFocusReason);
    }
    QWidget* window() const { return window_; }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
};

// The room in a title bar for the whole title, its icon and its buttons.
int titleWidth(const QWidget& box, const QString& title) {
    QFont font = box.font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 140;
}
} // namespace

void QtPrompts::message(QWidget* owner, const QString& text, const QString& title) {
    FocusReturn focus(owner);
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? appTitle() : title, text,
                    QMessageBox::Ok, focus.window());
    // Headings and file names are shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QtPrompts::input(QWidget* owner, const QString& prompt, const QString& title) {
    FocusReturn focus(owner);
    QInputDialog box(focus.window());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    // Qt sizes the box by its prompt and field alone; a title longer than
    // those is cut off by the title bar, whose icon and buttons take their
    // own room beside it.
    box.adjustSize();
    box.resize(std::max(box.width(), titleWidth(box, title)), box.height());
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

QString QtPrompts::openFile(QWidget* owner, const QString& title, const QString& folder,
                            const QString& filter) {
    FocusReturn focus(owner);
    return QFileDialog::getOpenFileName(focus.window(), title, folder, filter);
}

QString QtPrompts::editText(QWidget* owner, const QString& prompt, const QString& title,
                            const QString& text) {
    FocusReturn focus(owner);
    bool ok = false;
    const QString reply =
        QInputDialog::getText(focus.window(), title, prompt, QLineEdit::Normal, text, &ok);
    if (!ok)
        return QString();
    // An emptied box is a text, not Cancel.
    return reply.isNull() ? QStringLiteral("") : reply;
}

QString QtPrompts::saveFile(QWidget* owner, const QString& title, const QString& folder,
                            const QString& filters, QString* chosenFilter) {
    FocusReturn focus(owner);
    return QFileDialog::getSaveFileName(focus.window(), title, folder, filters, chosenFilter);
}

int QtPrompts::choose(QWidget* owner, const QString& text, const QString& title,
                      const QStringList& items) {
    FocusReturn focus(owner);
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(focus.window(), title, text, items, 0, false, &ok);
    return ok ? int(items.indexOf(chosen)) : -1;
}
