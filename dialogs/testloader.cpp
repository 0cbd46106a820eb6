// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/testloader.h"

#include "model/shownname.h"
#include "model/store.h"
#include "model/testfile.h"
#include "model/testfolder.h"
#include "widgets/filereason.h"
#include "widgets/prompts.h"

#include <QCoreApplication>
#include <QFile>

TestLoader::TestLoader(Store& store, Prompts& prompts, const QDir& workFolder)
    : store_(store), prompts_(prompts), workFolder_(workFolder) {}

bool TestLoader::read(QWidget* owner, const std::string& name) {
    const std::string path =
        testfolder::testFile(QFile::encodeName(workFolder_.path()).toStdString(), name);
    // The test is named only once it has loaded: a file that cannot be read
    // changes nothing, so a later Save Test cannot overwrite it by mistake.
    const FileResult result = ReadTest(store_, path);
    if (!result) {
        tellNotLoaded(owner, QString::fromStdString(shownName(name)),
                      QString::fromStdString(shownName(name + ".tst")), filereason::text(result));
        return false;
    }
    store_.TestName = name;
    return true;
}

void TestLoader::tellNotLoaded(QWidget* owner, const QString& heading, const QString& file,
                               const QString& reason) {
    prompts_.message(owner,
                     QCoreApplication::translate("TestLoader",
                                                 "The test \"%1\" could not be loaded from \"%2\": "
                                                 "%3. Nothing was changed.")
                         .arg(heading, file, reason),
                     QCoreApplication::translate("TestLoader", "Error"));
}
