#include "dialogs/savecommands.h"

#include "dialogs/form3.h"
#include "mainwin/form1.h"
#include "mainwin/prompts.h"
#include "model/savefile.h"
#include "model/store.h"
#include "model/testfile.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

SaveCommands::SaveCommands(Store& store, Form1& form1, Form3& form3, Prompts& prompts,
                           const QDir& workFolder)
    : store_(store), form1_(form1), form3_(form3), prompts_(prompts), workFolder_(workFolder) {
    connect(form3_.Command1, &QPushButton::clicked, this, &SaveCommands::form3Ok);
    connect(form3_.Command2, &QPushButton::clicked, this, &SaveCommands::form3Cancel);
}

QString SaveCommands::headingFault(const QString& heading) {
    if (heading == QStringLiteral(".") || heading == QStringLiteral(".."))
        return QStringLiteral("\"%1\" names a folder, not a test.").arg(heading);
    for (const QChar c : heading) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QStringLiteral("A heading cannot hold control characters.");
        if (QStringLiteral("/\\<>:\"|?*").contains(c))
            return QStringLiteral("A heading cannot hold the character %1, since file names "
                                  "cannot hold any of / \\ < > : \" | ? *.")
                .arg(c);
    }
    return QString();
}

bool SaveCommands::write(const QString& heading, WriteMode mode) {
    const QString name = heading + QStringLiteral(".tst");
    QString fault = headingFault(heading);
    // How long a file name may be is for the folder's file system to say;
    // the heading may take all of it but ".tst".
    const std::size_t longest =
        SaveFile::longestName(QFile::encodeName(workFolder_.path()).toStdString());
    if (fault.isEmpty() && std::size_t(QFile::encodeName(name).size()) > longest)
        fault = QStringLiteral("The heading is too long for a file name: at most %1 bytes.")
                    .arg(longest - 4);
    if (!fault.isEmpty()) {
        prompts_.message(QStringLiteral("The test cannot be saved under the heading \"%1\". %2 "
                                        "Nothing was saved.")
                             .arg(heading, fault),
                         QStringLiteral("Error"));
        return false;
    }
    const std::string path = QFile::encodeName(workFolder_.filePath(name)).toStdString();
    const FileResult result = WriteTest(store_, path, mode);
    if (!result) {
        prompts_.message(QStringLiteral("The test could not be saved as \"%1\": %2. Nothing was "
                                        "saved.")
                             .arg(name, QString::fromStdString(result.reason)),
                         QStringLiteral("Error"));
        return false;
    }
    return true;
}

void SaveCommands::afterSave() {
    store_.WrongCount = 0;
    form1_.siqs->setChecked(false);
    store_.SaveWrong = false;
}

void SaveCommands::savetestClick() {
    if (store_.TestName.empty()) {
        form3_.showAs(true);
        return;
    }
    const QString heading = QString::fromStdString(store_.TestName);
    if (!write(heading, WriteMode::Whole))
        return;
    form1_.showTestName(heading);
    afterSave();
}

void SaveCommands::saveasClick() {
    form3_.showAs(true);
}

void SaveCommands::incsaveClick() {
    store_.SaveWrong = true;
    store_.WrongAsked = true;
    form3_.showAs(false);
}

// The option's check mark flips by itself when it is chosen; the flag is
// flipped here, on its own, so the two can disagree after Save Incorrect
// Questions.
void SaveCommands::siqsClick() {
    store_.SaveWrong = !store_.SaveWrong;
}

void SaveCommands::form3Ok() {
    const WriteMode mode =
        store_.SaveWrong && store_.WrongAsked ? WriteMode::Subset : WriteMode::Whole;
    const QString heading = form3_.Text1->text();
    // A failed save changes nothing, and the dialog stays open with the
    // heading typed, so that it can be corrected.
    if (!write(heading, mode))
        return;
    if (mode == WriteMode::Whole)
        store_.TestName = heading.toStdString();
    if (!store_.SaveWrong && !store_.WrongAsked)
        form1_.showTestName(QString::fromStdString(store_.TestName));
    afterSave();
    store_.WrongAsked = false;
    form3_.hide();
}

void SaveCommands::form3Cancel() {
    form3_.hide();
}

void SaveCommands::saveOffer() {
    if (store_.WrongAsked && store_.SaveWrong && store_.RightCount != store_.DoneCount)
        form3_.showAs(false);
}
