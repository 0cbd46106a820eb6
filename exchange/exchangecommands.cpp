// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/exchangecommands.h"

#include "exchange/exchangefile.h"
#include "exchange/exchangeformat.h"
#include "exchange/importreason.h"
#include "exchange/kvtmlformat.h"
#include "exchange/questionlist.h"
#include "model/run.h"
#include "model/store.h"
#include "widgets/filereason.h"
#include "widgets/prompts.h"

#include <QFileInfo>

// Carries out the import and export commands: the user picks a file, the format code does the
// reading or writing, and one message tells the outcome. importTest() and exportTest() only obtain
// a path; importFile() and exportFile() do the work and can be called with a path directly. An
// import is read completely before the store is touched, so a refused file leaves the test as it
// was, and testImported follows once the store holds the new questions. A run blocks importing but
// not exporting, which has no such check.
ExchangeCommands::ExchangeCommands(Store& store, const Run& run, Prompts& prompts,
                                   const QDir& workFolder, QWidget* mainWindow)
    : store_(store), run_(run), prompts_(prompts), workFolder_(workFolder),
      mainWindow_(mainWindow) {}

QString ExchangeCommands::importFilters() {
    return tr("Word lists and question banks (*.csv *.tsv *.txt *.gift *.kvtml *.xml);;"
              "Spreadsheets (*.csv *.tsv *.txt);;Moodle GIFT (*.gift *.txt);;"
              "KVTML vocabularies (*.kvtml *.xml);;All files (*)");
}

// exportTest() cuts the ending for a bare name out of the chosen entry, so each entry, translated
// ones included, must keep its pattern in the form (*.ending).
QString ExchangeCommands::exportFilters() {
    return tr("Moodle XML (*.xml);;Moodle GIFT (*.gift);;Spreadsheet CSV (*.csv)");
}

bool ExchangeCommands::refusedInRun() {
    // A run asks the questions of the store, which an import would replace
    // under it.
    if (!run_.Running)
        return false;
    prompts_.message(mainWindow_,
                     tr("A test cannot be imported while a test is running. Stop the test "
                        "first."),
                     tr("Error"));
    return true;
}

void ExchangeCommands::importTest() {
    // Asked before the file dialog, so that nobody chooses a file in vain; importFile() asks again
    // because it can be called without this method.
    if (refusedInRun())
        return;
    const QString path = prompts_.openFile(mainWindow_, tr("Import Test"),
                                           workFolder_.absolutePath(), importFilters());
    if (!path.isEmpty())
        importFile(path);
}

bool ExchangeCommands::importFile(const QString& path, Direction direction) {
    if (refusedInRun())
        return false;
    const QString shown = QFileInfo(path).fileName();
    // Tells the reason and returns false, so a failing step can return its result directly. The
    // message promises an unchanged test, so it may be used only before putInStore().
    auto refuse = [&](const QString& why) {
        prompts_.message(mainWindow_,
                         tr("The file %1 could not be imported: %2. The test was not changed.")
                             .arg(shown, why),
                         tr("Error"));
        return false;
    };
    QByteArray bytes;
    if (const FileResult r = exchangefile::readBytes(path, bytes); !r)
        return refuse(filereason::text(r));
    // The format is told from the name and the content together, then handed on to the import
    // below, so the language question and the reading go by the same format.
    const ExchangeFormat format = exchangeformat::ofImport(path, bytes);
    // Ask counts as forward unless the user is asked and picks otherwise; a vocabulary with fewer
    // than two languages, or another format, brings no question.
    bool reverse = direction == Direction::Reverse;
    if (format == ExchangeFormat::Kvtml && direction == Direction::Ask) {
        const QStringList languages = kvtml::languages(bytes);
        if (languages.size() >= 2) {
            //: %1 and %2 are the languages of a vocabulary, asked from the first for the second
            const QString forward = tr("%1 to %2").arg(languages.at(0), languages.at(1));
            const QString backward = tr("%1 to %2").arg(languages.at(1), languages.at(0));
            const int chosen =
                prompts_.choose(mainWindow_, tr("Ask the words from which language?"),
                                tr("Import Test"), {forward, backward});
            // A negative answer means that nothing was chosen: the import ends without a message
            // and the test stays.
            if (chosen < 0)
                return false;
            // The index follows the order of the list offered: 0 is forward, 1 is backward.
            reverse = chosen == 1;
        }
    }
    const ImportResult result = exchangefile::import(path, reverse, format);
    if (!result)
        return refuse(importreason::text(result));
    // The first step that changes the store. The signal comes after it, so receivers find the new
    // questions, and before the message, so they need not wait for it to be closed.
    questionlist::putInStore(store_, result.questions);
    emit testImported();
    const int n = int(result.questions.size());
    QString told = (n == 1 ? tr("One question was imported from %1.")
                           : tr("%n questions were imported from %1.", nullptr, n))
                       .arg(shown);
    if (const QString notes = importreason::notes(result); !notes.isEmpty())
        told += QLatin1Char('\n') + notes;
    prompts_.message(mainWindow_, told, tr("Import Test"));
    return true;
}

void ExchangeCommands::exportTest() {
    QString filter;
    QString path = prompts_.saveFile(mainWindow_, tr("Export Test"), workFolder_.absolutePath(),
                                     exportFilters(), &filter);
    if (path.isEmpty())
        return;
    // A name without an ending of its own takes the filter's.
    if (exchangeformat::ofExport(path) == ExchangeFormat::Unknown) {
        // From "Moodle XML (*.xml)" the text after "(*" is ".xml)"; cut at the first blank and
        // freed of the bracket it gives ".xml", so "quiz" becomes "quiz.xml". With no filter
        // reported the name stays as it is and exportFile() refuses it.
        const int at = int(filter.indexOf(QLatin1String("(*")));
        if (at >= 0)
            path += filter.mid(at + 2).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(')'));
    }
    exportFile(path);
}

bool ExchangeCommands::exportFile(const QString& path) {
    const QString shown = QFileInfo(path).fileName();
    const ExchangeFormat format = exchangeformat::ofExport(path);
    // Checked here too, since a path may arrive without the dialog, or still have no known ending
    // after it.
    if (format == ExchangeFormat::Unknown) {
        prompts_.message(mainWindow_,
                         tr("Quorrix cannot tell which format to write %1 in. Choose a name "
                            "that ends in .xml, .gift or .csv.")
                             .arg(shown),
                         tr("Error"));
        return false;
    }
    const exchangefile::ExportResult result =
        exchangefile::exportTest(store_, path, format, workFolder_);
    if (!result.file) {
        prompts_.message(mainWindow_,
                         tr("The test could not be exported as %1: %2. Nothing was written.")
                             .arg(shown, filereason::text(result.file)),
                         tr("Error"));
        return false;
    }
    // Gathers one line for each thing the user should know and shows them in a single message; the
    // notes below can apply together.
    QStringList told{tr("The test was exported as %1.").arg(shown)};
    if (result.leftOut == 1)
        told << tr("A spreadsheet cannot hold labelling questions: one was left out.");
    else if (result.leftOut > 1)
        told << tr("A spreadsheet cannot hold labelling questions: %n of them were left out.",
                   nullptr, result.leftOut);
    // Needed only where the test had labelling questions, whose form changes in the file; GIFT and
    // Moodle XML differ in what becomes of the picture.
    if (result.labelQuestions > 0 && format == ExchangeFormat::Gift)
        told << tr("Each label became a question of its own that names its picture. GIFT "
                   "cannot carry pictures or show where the labels are: upload the pictures "
                   "to the platform yourself, or export as Moodle XML.");
    if (result.labelQuestions > 0 && format == ExchangeFormat::MoodleXml)
        told << tr("Each label became a question of its own, with the picture and the "
                   "labelled places numbered on it.");
    // Unreadable pictures do not make the export fail: the file is written, and their names are
    // listed here.
    if (!result.missing.isEmpty())
        told << tr("These pictures could not be read and are missing from the file: %1")
                    .arg(result.missing.join(QStringLiteral(", ")));
    prompts_.message(mainWindow_, told.join(QLatin1Char('\n')), tr("Export Test"));
    return true;
}
