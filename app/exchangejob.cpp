// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exchangejob.h"

#include "app/commandline.h"
#include "app/language.h"
#include "dialogs/savecommands.h"
#include "exchange/exchangefile.h"
#include "exchange/importreason.h"
#include "exchange/questionlist.h"
#include "model/savefile.h"
#include "model/shownname.h"
#include "model/store.h"
#include "model/testfile.h"
#include "model/testfolder.h"
#include "widgets/filereason.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// The words of the terminal, translated in the context "ExchangeJob".
class Words {
    Q_DECLARE_TR_FUNCTIONS(ExchangeJob)

public:
    // Both jobs are members so that tr() uses the context of this class; each returns the exit
    // status of the program.
    static int importTo(const CommandLine& line);
    static int exportTest(const CommandLine& line);
};

// Set by run() before a job starts; fail() puts it in front of its line.
QString program;

// Returns 1, the status of a failed job, so that a caller can report and leave in one statement.
int fail(const QString& why) {
    std::fputs(QStringLiteral("%1: %2\n").arg(program, why).toLocal8Bit().constData(), stderr);
    return 1;
}

// An empty text prints nothing, so an import without notes leaves no blank line on the output.
void tell(const QString& what) {
    if (!what.isEmpty())
        std::fputs((what + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
}

QString shown(const QByteArray& bytes) {
    return QString::fromStdString(shownName(bytes.toStdString()));
}

int Words::importTo(const CommandLine& line) {
    const QString heading = line.toHeading();
    QString fault = SaveCommands::headingFault(heading);
    const QByteArray name = heading.toUtf8();
    // The UTF-8 bytes are measured, not the letters, with 4 more for ".tst": "Übung" has 5 letters
    // but takes 6 + 4 = 10 bytes. This comes before the import, so a heading that cannot be used
    // is told before the file is read.
    if (fault.isEmpty() && std::size_t(name.size()) + 4 > SaveFile::longestName("."))
        fault = tr("The heading is too long for a file name.");
    if (!fault.isEmpty())
        return fail(tr("The test cannot be saved under the heading \"%1\". %2").arg(heading, fault));
    const QString file = QFile::decodeName(line.importFile());
    const ImportResult result = exchangefile::import(file, line.reverse());
    if (!result)
        return fail(tr("%1 could not be imported: %2.")
                        .arg(shown(line.importFile()), importreason::text(result)));
    const auto store = std::make_unique<Store>();
    questionlist::putInStore(*store, result.questions);
    // The name has to be in the store first, as the path is made from it.
    store->TestName = name.toStdString();
    const std::string path = testfolder::testFile(".", store->TestName);
    if (const FileResult r = WriteTest(*store, path, WriteMode::Whole); !r)
        return fail(tr("The test could not be saved as \"%1\": %2. Nothing was saved.")
                        .arg(heading + QStringLiteral(".tst"), filereason::text(r)));
    // Told only once the test is saved; notes do not change the status, which stays 0.
    tell(importreason::notes(result));
    return 0;
}

int Words::exportTest(const CommandLine& line) {
    const QString out = QFile::decodeName(line.exportFile());
    const ExchangeFormat format = exchangeformat::ofExport(out);
    if (format == ExchangeFormat::Unknown)
        return fail(tr("Quorrix cannot tell which format to write %1 in. Choose a name that "
                       "ends in .xml, .gift or .csv.")
                        .arg(shown(line.exportFile())));
    const auto store = std::make_unique<Store>();
    const std::string test = line.testFile().toStdString();
    if (const FileResult r = ReadTest(*store, test); !r)
        return fail(tr("The test %1 could not be loaded: %2.")
                        .arg(shown(line.testFile()), filereason::text(r)));
    // Pictures are named as in the test's own folder, where a run finds them.
    const QDir folder = QFileInfo(QFile::decodeName(line.testFile())).dir();
    const exchangefile::ExportResult result = exchangefile::exportTest(*store, out, format, folder);
    if (!result.file)
        return fail(tr("The test could not be exported as %1: %2. Nothing was written.")
                        .arg(shown(line.exportFile()), filereason::text(result.file)));
    // Missing pictures do not fail the job: the file has been written, and the status stays 0.
    if (!result.missing.isEmpty())
        tell(tr("These pictures could not be read and are missing from the file: %1")
                 .arg(result.missing.join(QStringLiteral(", "))));
    return 0;
}

} // namespace

namespace exchangejob {

int run(const CommandLine& line, const char* programName, const QString& language) {
    program = QFileInfo(QFile::decodeName(programName)).fileName();
    // Qt sees only the program's name, so it does not take options of the line as its own. It
    // keeps references to argc and argv, so both are declared before the application and outlive
    // it.
    int argc = 1;
    char* argv[] = {const_cast<char*>(programName), nullptr};
    // Pictures are drawn for Moodle XML, without a screen: the offscreen
    // platform needs no display. Everything else needs no pictures at all.
    std::unique_ptr<QCoreApplication> application;
    if (line.action() == CommandLine::Action::Export &&
        exchangeformat::ofExport(QFile::decodeName(line.exportFile())) ==
            ExchangeFormat::MoodleXml) {
        // Has to be in the environment before the QGuiApplication is made, which reads it then. A
        // platform already chosen stays; an empty value counts as none.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Made after the application that its translators are installed into, and destroyed before it.
    // The name hides the function shown() in this scope only.
    const Language shown(language);
    return line.action() == CommandLine::Action::ImportTo ? Words::importTo(line)
                                                           : Words::exportTest(line);
}

} // namespace exchangejob
