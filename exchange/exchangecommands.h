// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QObject>

class Prompts;
class QWidget;
class Run;
class Store;

// File > Import... and File > Export...: a test read from another program's
// file into memory as a new, unnamed test, and the test in memory written
// for another program. The composition root refuses both while labels are
// being placed.
class ExchangeCommands : public QObject {
    Q_OBJECT
public:
    ExchangeCommands(Store& store, const Run& run, Prompts& prompts, const QDir& workFolder,
                     QWidget* mainWindow);

    // Asks for the file, then, for a vocabulary, which way round to ask it.
    void importTest();
    // Which way round a vocabulary is asked: chosen by the user, or given
    // (on the command line).
    enum class Direction { Ask, Forward, Reverse };
    // Reads the file into the store; false, with the store as it was and
    // the reason told, when it cannot be imported.
    bool importFile(const QString& path, Direction direction = Direction::Ask);
    void exportTest();
    bool exportFile(const QString& path);

    // The filters of the dialogs.
    static QString importFilters();
    static QString exportFilters();

signals:
    // The store holds the imported test, unnamed.
    void testImported();

private:
    bool refusedInRun();

    Store& store_;
    const Run& run_;
    Prompts& prompts_;
    QDir workFolder_;
    QWidget* mainWindow_;
};
