// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/testloader.h"

#include <QDir>
#include <QWidget>

#include <string>
#include <vector>

class Prompts;
class QListWidget;
class QListWidgetItem;
class WidestEntryDelegate;
class QPushButton;
class Store;

// The Load Test dialog: the tests of the working folder, listed by heading.
// Each entry keeps its file's name as the system gave it, so that it opens
// that file, whatever bytes name it. Choosing one asks for it through
// loadRequested; load() loads it and names the test after it; the caption,
// the status bar and the editor follow through testLoaded.
class LoadTestDialog : public QWidget {
    Q_OBJECT
public:
    LoadTestDialog(Store& store, Prompts& prompts, const QDir& workFolder);

    // Open Test: lists the working folder's tests afresh and shows the
    // dialog modeless.
    void openTest();

    // Loads the test of that name (its file's, without ".tst") from the
    // working folder; on failure tells why, changes nothing and returns
    // false.
    bool load(const QByteArray& name);

signals:
    // The user chose the test of that name, with OK, Enter or a double
    // click: whoever may refuse it for now does, and otherwise loads it.
    void loadRequested(const QByteArray& name);
    // The test is in the store, named after its file; heading is that name
    // as shown.
    void testLoaded(const QString& heading);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void okClicked();
    void entryChosen(QListWidgetItem* item);
    // The entry with the focus, told to a screen reader as focused.
    void tellFocusedEntry();

    Store& store_;
    QDir workFolder_;
    QListWidget* testList_ = nullptr;
    std::vector<std::string> names_; // row by row, the files' names without ".tst"
    WidestEntryDelegate* entrySize_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    TestLoader loader_;
    bool forwarding_ = false; // a key passed on to the list from its filter
};
