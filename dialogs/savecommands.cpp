// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/savecommands.h"

#include "dialogs/saveasdialog.h"
#include "model/run.h"
#include "model/savefile.h"
#include "model/shownname.h"
#include "model/store.h"
#include "model/testfile.h"
#include "model/testfolder.h"
#include "widgets/filereason.h"
#include "widgets/prompts.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

SaveCommands::SaveCommands(Store& store, Run& run, std::function<SaveAsDialog&()> makeDialog,
                           Prompts& prompts, const QDir& workFolder, QWidget* mainWindow)
    : store_(store), run_(run), makeDialog_(std::move(makeDialog)), prompts_(prompts),
      workFolder_(workFolder), mainWindow_(mainWindow) {}

SaveAsDialog& SaveCommands::dialog() {
    if (!dialog_) {
        dialog_ = &makeDialog_();
        connect(dialog_->okButton(), &QPushButton::clicked, this, &SaveCommands::dialogOk);
        connect(dialog_->cancelButton(), &QPushButton::clicked, this, &SaveCommands::dialogCancel);
    }
    return *dialog_;
}

QString SaveCommands::headingFault(const QString& heading) {
    // A heading is refused only where it cannot name a file of the working
    // folder; ":" "?" "*" and the like are ordinary in file names here, and
    // a file system that still refuses one ends in the failed save.
    if (heading == QStringLiteral(".") || heading == QStringLiteral(".."))
        return tr("\"%1\" names a folder, not a test.").arg(heading);
    for (const QChar c : heading) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return tr("A heading cannot hold control characters.");
        if (c == QLatin1Char('/'))
            return tr("A heading cannot hold the character /, which separates "
                      "folders in a file name.");
    }
    return QString();
}

bool SaveCommands::refused(const QString& heading, WriteMode mode) {
    // Control characters and the like are refused only here, in a heading
    // typed: a test opened from a file of such a name saves back to it.
    QString fault = headingFault(heading);
    const QByteArray name = heading.toUtf8();
    // How long a file name may be is for the folder's file system to say;
    // the heading may take all of it but ".tst".
    const std::size_t longest =
        SaveFile::longestName(QFile::encodeName(workFolder_.path()).toStdString());
    if (fault.isEmpty() && std::size_t(name.size()) + 4 > longest)
        fault = tr("The heading is too long for a file name: at most %n bytes.", nullptr,
                   int(longest - 4));
    if (!fault.isEmpty()) {
        prompts_.message(owner(),
                         tr("The test cannot be saved under the heading \"%1\". %2 "
                            "Nothing was saved.")
                             .arg(heading, fault),
                         tr("Error"));
        return true;
    }
    // The box keeps the last heading typed, often the test's own: the wrong
    // questions alone would replace the test.
    if (mode == WriteMode::Subset && !store_.TestName.empty() &&
        name.toStdString() == store_.TestName) {
        prompts_.message(owner(),
                         tr("The incorrect questions cannot be saved under the heading of the "
                            "test itself, \"%1\": that would replace the test. Choose another "
                            "heading.")
                             .arg(QString::fromStdString(shownName(store_.TestName))),
                         tr("Error"));
        return true;
    }
    return false;
}

bool SaveCommands::write(const std::string& name, WriteMode mode,
                         std::span<const std::int16_t> picked) {
    const std::string path =
        testfolder::testFile(QFile::encodeName(workFolder_.path()).toStdString(), name);
    const FileResult result = WriteTest(store_, path, mode, picked);
    if (!result) {
        QString text = tr("The test could not be saved as \"%1\": %2. Nothing was "
                          "saved.")
                           .arg(QString::fromStdString(shownName(name + ".tst")),
                                filereason::text(result));
        // A test too large to be opened again is refused before any file is
        // touched: its reason is the whole story.
        if (result.reason == FileReason::WouldBeTooLarge)
            //: %1 says why the test was not saved, as a sentence of its own.
            text = tr("%1. Nothing was saved.").arg(filereason::text(result));
        prompts_.message(owner(), text, tr("Error"));
        return false;
    }
    emit saved(QString::fromStdString(shownName(name + ".tst")));
    return true;
}

QWidget* SaveCommands::owner() const {
    // A dialog not yet made is not open.
    return dialog_ && dialog_->isVisible() ? static_cast<QWidget*>(dialog_) : mainWindow_;
}

void SaveCommands::afterSave() {
    run_.WrongCount = 0;
    emit autosaveWrongOff();
    store_.SaveWrong = false;
}

void SaveCommands::saveTest() {
    practising_ = false;
    if (store_.TestName.empty()) {
        dialog().showAs(true);
        return;
    }
    if (!write(store_.TestName, WriteMode::Whole, run_.wrongSlots()))
        return;
    emit testNamed(QString::fromStdString(shownName(store_.TestName)));
    afterSave();
}

void SaveCommands::saveTestAs() {
    practising_ = false;
    dialog().showAs(true);
}

void SaveCommands::saveWrong() {
    practising_ = false;
    store_.SaveWrong = true;
    store_.WrongAsked = true;
    showWrongAs();
}

void SaveCommands::showWrongAs() {
    // Saved under the test's own heading, the questions would replace the
    // whole test; a heading typed for them before stays.
    const QString test = QString::fromStdString(store_.TestName);
    if (!test.isEmpty() && (dialog().heading().isEmpty() || dialog().heading() == test))
        dialog().suggestHeading(tr("%1 – again").arg(test));
    dialog().showAs(false);
}

// The option's check mark flips by itself when it is chosen; the flag is
// flipped here, on its own, so the two can disagree after Save Incorrect
// Questions.
void SaveCommands::autosaveWrongChosen() {
    store_.SaveWrong = !store_.SaveWrong;
}

void SaveCommands::dialogOk() {
    if (practising_) {
        const QString heading = dialog().heading();
        if (refused(heading, WriteMode::Subset) ||
            !write(heading.toUtf8().toStdString(), WriteMode::Subset, practice_))
            return;
        practising_ = false;
        dialog().hide();
        return;
    }
    const WriteMode mode =
        store_.SaveWrong && store_.WrongAsked ? WriteMode::Subset : WriteMode::Whole;
    // A heading typed is text, and names its file in UTF-8.
    const QString heading = dialog().heading();
    const std::string name = heading.toUtf8().toStdString();
    // A refused or failed save changes nothing, and the dialog stays open
    // with the heading typed, so that it can be corrected.
    if (refused(heading, mode) || !write(name, mode, run_.wrongSlots()))
        return;
    if (mode == WriteMode::Whole)
        store_.TestName = name;
    if (!store_.SaveWrong && !store_.WrongAsked)
        emit testNamed(QString::fromStdString(shownName(store_.TestName)));
    afterSave();
    store_.WrongAsked = false;
    dialog().hide();
}

void SaveCommands::dialogCancel() {
    practising_ = false;
    dialog().hide();
}

void SaveCommands::saveOffer() {
    if (store_.WrongAsked && store_.SaveWrong && run_.RightCount != run_.DoneCount)
        showWrongAs();
}

void SaveCommands::savePractice(const std::vector<std::int16_t>& picked) {
    practice_ = picked;
    practising_ = true;
    const QString test = QString::fromStdString(store_.TestName);
    dialog().suggestHeading(tr("%1 – practice").arg(test));
    dialog().showAs(false);
}
