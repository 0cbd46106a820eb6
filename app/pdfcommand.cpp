// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pdfcommand.h"

#include "app/commandline.h"
#include "model/shownname.h"
#include "model/store.h"
#include "model/testfile.h"
#include "paper/pdffile.h"
#include "widgets/filereason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {
// The program's name comes from the application object, so one must exist by now; main() makes it
// before it calls run().
void tell(const QString& why) {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    std::fprintf(stderr, "%s: %s\n", program.toLocal8Bit().constData(),
                 why.toLocal8Bit().constData());
}
} // namespace

int PdfCommand::run(const CommandLine& line) {
    // Both paths keep the bytes given, without a detour through text, so a name in Latin-1 still
    // reaches its file. shownName() serves only the messages and the heading.
    const std::filesystem::path test = line.testFile().toStdString();
    const std::filesystem::path out = line.pdfFile().toStdString();
    // The store holds a thousand slots: too large for the stack.
    const auto store = std::make_unique<Store>();
    const QString shownTest = QString::fromStdString(shownName(test.string()));
    const FileResult read = ReadTest(*store, test);
    if (!read) {
        tell(tr("The test \"%1\" could not be loaded: %2.").arg(shownTest, filereason::text(read)));
        return 1;
    }
    // The heading is the file's name without ".tst", as Open Test names it.
    std::string heading = test.filename().string();
    // "Verbs.tst" has 9 characters and is cut to 5, "Verbs". A file called just ".tst" keeps its
    // name, as its heading would otherwise be empty.
    if (heading.size() > 4 && heading.ends_with(".tst"))
        heading.resize(heading.size() - 4);
    // "lessons/Verbs.tst" gives the folder "lessons"; a bare "Verbs.tst" has no parent path, and
    // "." stands for the current folder.
    const QDir pictures(QFile::decodeName(QByteArray::fromStdString(
        test.has_parent_path() ? test.parent_path().string() : std::string("."))));
    const FileResult written = pdffile::write(
        *store, QString::fromStdString(shownName(heading)), pictures,
        line.answerKey() ? SheetPainter::Sheet::AnswerKey : SheetPainter::Sheet::Questions, out);
    if (!written) {
        tell(tr("The PDF \"%1\" could not be written: %2.")
                 .arg(QString::fromStdString(shownName(out.string())), filereason::text(written)));
        return 1;
    }
    return 0;
}
