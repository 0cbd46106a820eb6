// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/quorrixapp.h"
#include "mainwin/mainwindow.h"
#include "mainwin/panelstatusbar.h"
#include "tests/support/controls.h"
#include "tests/support/scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

// The whole program in a temporary working folder (or the one given), its
// message boxes answered by the test. It is shown at once unless asked not
// to be, for a test that wires something in first.
struct AppFixture {
    enum Showing { Shown, NotShown };

    explicit AppFixture(Showing showing = Shown, const QString& workFolder = QString(),
                        const QString& stateHome = QString(), const QString& configHome = QString())
        : stateFolder(useStateHome(stateHome.isEmpty() ? stateDir.path() : stateHome)),
          configFolder(useConfigHome(configHome.isEmpty() ? configDir.path() : configHome)),
          dataFolder(useDataHome(dataDir.path())),
          folder(workFolder.isEmpty() ? dir.path() : workFolder),
          app(std::make_unique<QuorrixApp>(prompts, QDir(folder))) {
        if (showing == Shown)
            app->show();
    }

    // Recovery copies go to a state folder of the fixture's own, unless the
    // test gives one, as a second start of the program would find it.
    static QString useStateHome(const QString& home) {
        qputenv("XDG_STATE_HOME", QFile::encodeName(home));
        return home;
    }

    // Settings, the recent tests among them, likewise: no test reads or
    // writes the user's own.
    static QString useConfigHome(const QString& home) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
        return home;
    }

    // The record of results likewise, a fresh one for each fixture.
    static QString useDataHome(const QString& home) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home));
        return home;
    }

    QTemporaryDir dir;
    QTemporaryDir stateDir;
    QTemporaryDir configDir;
    QTemporaryDir dataDir;
    const QString stateFolder;  // XDG_STATE_HOME
    const QString configFolder; // XDG_CONFIG_HOME
    const QString dataFolder;   // XDG_DATA_HOME
    ScriptedPrompts prompts;
    const QString folder; // the working folder
    std::unique_ptr<QuorrixApp> app;

    Store& store() { return app->store(); }
    MainWindow& mainWindow() { return app->mainWindow(); }
    QString path(const QString& name) const { return QDir(folder).filePath(name); }
    Run& run() { return app->run(); }
    QString panel(PanelStatusBar::Panel n) { return controls::panelText(mainWindow(), n); }

    QByteArray file(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }

    // A file of the working folder named by the bytes the system keeps, for
    // names that are not UTF-8 text.
    std::string rawPath(const QByteArray& name) const {
        return (QFile::encodeName(folder) + '/' + name).toStdString();
    }
    QByteArray rawFile(const QByteArray& name) const {
        std::ifstream in(rawPath(name), std::ios::binary);
        return QByteArray::fromStdString(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    bool writeRawFile(const QByteArray& name, const QByteArray& bytes) const {
        std::ofstream out(rawPath(name), std::ios::binary);
        out.write(bytes.constData(), bytes.size());
        return bool(out.flush());
    }

    // The names of every entry of the working folder, sorted, in bytes.
    QByteArrayList rawEntries() const {
        QByteArrayList names;
        for (const auto& entry :
             std::filesystem::directory_iterator(QFile::encodeName(folder).toStdString()))
            names << QByteArray::fromStdString(entry.path().filename().native());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A test of two direct questions.
    void twoQuestions() {
        for (int i = 0; i < 2; ++i) {
            store().Quests[i].QType = "DC";
            store().Quests[i].QText = "Q" + std::to_string(i + 1);
            store().Quests[i].Answers[0] = "A" + std::to_string(i + 1);
        }
        store().QuestCount = 2;
    }
};
