// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/testloader.h"

#include <QDir>
#include <QWidget>

class Prompts;
class QListWidget;
class QListWidgetItem;
class WidestEntryDelegate;
class QPushButton;
class Store;

// The Load Test dialog: the tests of the working folder, listed by heading.
// Choosing one asks for it through loadRequested; load() loads it and names
// the test after it; the caption, the status bar and the editor follow
// through testLoaded.
class LoadTestDialog : public QWidget {
    Q_OBJECT
public:
    LoadTestDialog(Store& store, Prompts& prompts, const QDir& workFolder);

    // Open Test: lists the working folder's tests afresh and shows the
    // dialog modeless.
    void openTest();

    // Loads the test of that heading from the working folder; on failure
    // tells why, changes nothing and returns false.
    bool load(const QString& heading);

signals:
    // The user chose the test of that heading, with OK, Enter or a double
    // click: whoever may refuse it for now does, and otherwise loads it.
    void loadRequested(const QString& heading);
    // The test of that heading is in the store, named after it.
    void testLoaded(const QString& heading);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void okClicked();
    // The entry with the focus, told to a screen reader as focused.
    void tellFocusedEntry();

    Store& store_;
    QDir workFolder_;
    QListWidget* testList_ = nullptr;
    WidestEntryDelegate* entrySize_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    TestLoader loader_;
    bool forwarding_ = false; // a key passed on to the list from its filter
};
