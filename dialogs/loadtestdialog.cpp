// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/loadtestdialog.h"

#include "dialogs/testheadings.h"
#include "dialogs/widestentrydelegate.h"
#include "dialogs/widestheading.h"
#include "model/shownname.h"
#include "model/store.h"
#include "widgets/twips.h"
#include "widgets/windowrole.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <utility>

LoadTestDialog::LoadTestDialog(Store& store, Prompts& prompts, const QDir& workFolder)
    : QWidget(nullptr, Qt::Window), store_(store), workFolder_(workFolder),
      loader_(store, prompts, workFolder) {
    setObjectName(QStringLiteral("loadTestDialog"));
    setWindowTitle(tr("Load Test"));
    // A window of its own, yet a dialog in all it does: OK and Cancel,
    // Enter and Escape.
    windowrole::set(this, QAccessible::Dialog);
    move(twips::toPx(1140), twips::toPx(1515));
    resize(twips::toPx(6690), twips::toPx(4140));

    testList_ = new QListWidget(this);
    testList_->setObjectName(QStringLiteral("testList"));
    testList_->setAccessibleName(tr("Tests"));
    testList_->setSelectionMode(QAbstractItemView::SingleSelection);
    twips::setGeometry(testList_, 120, 120, 6495, 3375);
    // A folder may hold tens of thousands of tests: the list measures one
    // entry, the widest, rather than each, and lays them out in one go.
    testList_->setUniformItemSizes(true);
    entrySize_ = new WidestEntryDelegate(testList_);
    testList_->setItemDelegate(entrySize_);

    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setDefault(true);
    twips::setGeometry(okButton_, 120, 3600, 1575, 495);

    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    twips::setGeometry(cancelButton_, 5040, 3600, 1575, 495);

    connect(okButton_, &QPushButton::clicked, this, &LoadTestDialog::okClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::hide);
    connect(testList_, &QListWidget::itemDoubleClicked, this, &LoadTestDialog::entryChosen);
    // Enter loads the chosen entry only; the arrow keys choose.
    testList_->installEventFilter(this);
}

bool LoadTestDialog::eventFilter(QObject* watched, QEvent* event) {
    // The list opens with the focus on its first entry, none chosen. A key
    // that moves the focus chooses where it lands, as in any list; one that
    // cannot move it (Up or Home on the first entry, any arrow in a list of
    // one) chooses the entry that has the focus, so that the arrow keys
    // always choose.
    if (watched == testList_ && event->type() == QEvent::FocusIn) {
        // Qt tells a screen reader that the list took the focus after it
        // tells the entry, so the entry is told again once the list has it.
        QMetaObject::invokeMethod(this, &LoadTestDialog::tellFocusedEntry, Qt::QueuedConnection);
    }
    if (watched == testList_ && event->type() == QEvent::KeyPress && !forwarding_) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The list moves first; the choice is made after it.
            forwarding_ = true;
            QCoreApplication::sendEvent(testList_, event);
            forwarding_ = false;
            if (testList_->selectedItems().isEmpty() && testList_->currentItem())
                testList_->currentItem()->setSelected(true);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LoadTestDialog::openTest() {
    entrySize_->setWidestText(-1);
    testList_->clear();
    testheadings::Listing listing = testheadings::inFolder(workFolder_);
    testList_->addItems(listing.shown);
    names_ = std::move(listing.names);
    // Every entry is given the width of the widest heading, so that none is
    // cut off.
    entrySize_->setWidestText(
        listing.shown.isEmpty()
            ? -1
            : widestheading::width(listing.shown, QFontMetrics(testList_->font())));
    testList_->clearSelection();
    // The focus on the first entry, none chosen: Enter at once opens
    // nothing.
    testList_->selectionModel()->setCurrentIndex(testList_->model()->index(0, 0),
                                                 QItemSelectionModel::NoUpdate);
    show();
    raise();
    activateWindow();
}

void LoadTestDialog::tellFocusedEntry() {
    const int row = testList_->currentRow();
    if (!testList_->hasFocus() || row < 0)
        return;
    QAccessibleEvent focused(testList_, QAccessible::Focus);
    focused.setChild(row);
    QAccessible::updateAccessibility(&focused);
}

void LoadTestDialog::okClicked() {
    const QList<QListWidgetItem*> chosen = testList_->selectedItems();
    if (!chosen.isEmpty())
        entryChosen(chosen.first());
}

void LoadTestDialog::entryChosen(QListWidgetItem* item) {
    const std::string& name = names_[std::size_t(testList_->row(item))];
    emit loadRequested(QByteArray::fromStdString(name));
}

bool LoadTestDialog::load(const QByteArray& name) {
    if (!loader_.read(this, name.toStdString()))
        return false;
    hide();
    emit testLoaded(QString::fromStdString(shownName(store_.TestName)));
    return true;
}

void LoadTestDialog::keyPressEvent(QKeyEvent* event) {
    // Enter presses OK, Escape Cancel, as in any dialog.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        okButton_->click();
        return;
    case Qt::Key_Escape:
        cancelButton_->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
