// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/saveasdialog.h"

#include "widgets/textbox.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

// Builds the Save As window at fixed twips positions and leaves saving to SaveCommands, which
// connects to both buttons, reads heading() on OK and hides the dialog itself. Escape and a window
// close are routed into a click of Cancel, so one handler ends the dialog however it is dismissed.
SaveAsDialog::SaveAsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("saveAsDialog"));
    setWindowTitle(tr("Save As"));
    // A fixed border, a caption and nothing else on the title bar; as a
    // dialog of the main window it has no entry of its own in the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twips::toPx(4815), twips::toPx(1350));
    move(twips::toPx(2655), twips::toPx(2550));

    headingCaption_ = new QLabel(tr("Give a Heading for your Test:"), this);
    headingCaption_->setObjectName(QStringLiteral("headingCaption"));
    twips::setGeometry(headingCaption_, 120, 120, 2175, 255);
    // The caption stays whole in larger fonts.
    twips::setWidth(headingCaption_,
                    std::max(2175.0, twips::fromPx(headingCaption_->sizeHint().width())));

    headingBox_ = textbox::make(this);
    headingBox_->setObjectName(QStringLiteral("headingBox"));
    headingBox_->setAccessibleName(headingCaption_->text());
    headingCaption_->setBuddy(headingBox_);
    twips::setGeometry(headingBox_, 120, 480, 4575, 285);

    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setDefault(true);
    twips::setGeometry(okButton_, 120, 840, 1575, 495);

    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    // With autoDefault on, Cancel would become the default when focused; off, Enter still presses
    // OK.
    cancelButton_->setAutoDefault(false);
    // Its right edge, 3120 + 1575 = 4695, meets that of the heading box, 120 + 4575.
    twips::setGeometry(cancelButton_, 3120, 840, 1575, 495);
}

void SaveAsDialog::showAs(bool modal) {
    // Qt applies a new modality only when a hidden window is shown, so an open dialog keeps its
    // own.
    if (!isVisible())
        setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    show();
    raise();
    activateWindow();
    headingBox_->setFocus();
}

QString SaveAsDialog::heading() const {
    return headingBox_->text();
}

void SaveAsDialog::suggestHeading(const QString& heading) {
    headingBox_->setText(heading);
    // This must follow setText, which drops any selection.
    headingBox_->selectAll();
}

void SaveAsDialog::reject() {
    cancelButton_->click();
}

void SaveAsDialog::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps Qt from closing the window; the click's handler hides it.
    event->ignore();
    cancelButton_->click();
}
