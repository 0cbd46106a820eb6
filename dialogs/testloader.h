// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>

#include <string>

class Prompts;
class QWidget;
class Store;

// Reads a test of the working folder by its name, as Open Test and a test
// opened from outside do: into the store, the test named after it. The name
// is its file's without ".tst", as the system keeps it; messages show it as
// the list does (model/shownname.h). A test that cannot be read changes
// nothing and is told in an "Error" message box.
class TestLoader {
public:
    TestLoader(Store& store, Prompts& prompts, const QDir& workFolder);

    // Reads "<name>.tst" into the store and names the test after it; false,
    // after the message owned by owner, when it cannot be read.
    bool read(QWidget* owner, const std::string& name);

    // The message of a test that could not be loaded from file, for reason;
    // the heading and the file as shown.
    void tellNotLoaded(QWidget* owner, const QString& heading, const QString& file,
                       const QString& reason);

private:
    Store& store_;
    Prompts& prompts_;
    QDir workFolder_;
};
