// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>

class Prompts;
class QWidget;
class Store;

// Reads a test of the working folder by its heading, as Open Test and a test
// opened from outside do: into the store, the test named after it. A test
// that cannot be read changes nothing and is told in an "Error" message box.
class TestLoader {
public:
    TestLoader(Store& store, Prompts& prompts, const QDir& workFolder);

    // Reads "<heading>.tst" into the store and names the test after it;
    // false, after the message owned by owner, when it cannot be read.
    bool read(QWidget* owner, const QString& heading);

    // The message of a test that could not be loaded from file, for reason.
    void tellNotLoaded(QWidget* owner, const QString& heading, const QString& file,
                       const QString& reason);

private:
    Store& store_;
    Prompts& prompts_;
    QDir workFolder_;
};
