// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/exchangefile.h"

#include "exchange/csvformat.h"
#include "exchange/giftformat.h"
#include "exchange/kvtmlformat.h"
#include "exchange/moodlexml.h"
#include "model/kinds.h"
#include "model/regularfile.h"
#include "model/savefile.h"
#include "model/store.h"
#include "model/testfile.h"

#include <QCoreApplication>
#include <QFile>

namespace exchangefile {

namespace {

// No word list or question bank comes near a test file's largest size.
constexpr std::size_t MaxImportBytes = MaxTestFileBytes;

// Copies the questions up to the first slot whose type is empty, so the test in memory is left
// alone and anything behind an empty slot is not exported.
std::vector<QuestRec> questionsOf(const Store& store) {
    std::vector<QuestRec> questions;
    for (const QuestRec& q : store.Quests) {
        if (q.QType.empty())
            break;
        questions.push_back(q);
    }
    return questions;
}

QString labelWording() {
    return QCoreApplication::translate("Exchange", "Label %1 on the picture %2");
}

} // namespace

// Leaves bytes untouched on failure, because the text goes into a local string first and is handed
// over only once the whole file has been read.
FileResult readBytes(const QString& path, QByteArray& bytes) {
    RegularFile file;
    if (FileResult r = file.open(QFile::encodeName(path).toStdString()); !r)
        return r;
    // Checked before reading, so an oversized file is refused without being loaded. The size is
    // passed on in bytes but the limit in MiB, since shifting right by 20 divides by 1048576.
    if (file.size() > MaxImportBytes)
        return FileResult::failure(FileReason::SizeOverLimit,
                                   {std::int64_t(file.size()), std::int64_t(MaxImportBytes >> 20)});
    std::string read;
    if (!file.readAll(read, MaxImportBytes))
        return FileResult::failure(FileReason::NotReadToEnd);
    bytes = QByteArray::fromStdString(read);
    return {};
}

ImportResult import(const QString& path, bool reverse, ExchangeFormat format) {
    QByteArray bytes;
    // The reason from the file layer travels inside the import result, where importreason::text
    // looks for it under FileNotRead.
    if (FileResult r = readBytes(path, bytes); !r) {
        ImportResult failed = ImportResult::failure(ImportReason::FileNotRead);
        failed.file = r;
        return failed;
    }
    // Only an Unknown format is guessed; a format the caller names is taken even if the file's
    // ending says otherwise.
    if (format == ExchangeFormat::Unknown)
        format = exchangeformat::ofImport(path, bytes);
    // The view borrows from bytes, which must stay alive and unchanged until the reader has
    // returned.
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    switch (format) {
    case ExchangeFormat::Csv: return csv::read(view);
    case ExchangeFormat::Gift: return gift::read(view);
    case ExchangeFormat::Kvtml: return kvtml::read(bytes, reverse);
    // Moodle XML is a format for export only, so asking to import it ends in UnknownFormat.
    case ExchangeFormat::MoodleXml:
    case ExchangeFormat::Unknown: break;
    }
    return ImportResult::failure(ImportReason::UnknownFormat);
}

ExportResult exportTest(const Store& store, const QString& path, ExchangeFormat format,
                        const QDir& folder) {
    ExportResult result;
    const std::vector<QuestRec> questions = questionsOf(store);
    for (const QuestRec& q : questions) {
        // One labelling question adds one to a single counter, whatever its number of labels:
        // leftOut for CSV, labelQuestions for the other formats.
        if (q.QType == kinds::Labelling)
            ++(format == ExchangeFormat::Csv ? result.leftOut : result.labelQuestions);
    }
    QByteArray bytes;
    switch (format) {
    case ExchangeFormat::Csv:
        bytes = QByteArray::fromStdString(csv::write(questions));
        break;
    case ExchangeFormat::Gift: {
        gift::LabelWording wording;
        wording.question = labelWording().toStdString();
        bytes = QByteArray::fromStdString(gift::write(questions, wording));
        break;
    }
    case ExchangeFormat::MoodleXml:
        bytes = moodlexml::write(questions, folder, {labelWording()}, &result.missing);
        break;
    // Returns before the save, so a format that cannot be written leaves a file already at the
    // path as it was.
    case ExchangeFormat::Kvtml:
    case ExchangeFormat::Unknown:
        result.file = FileResult::failure(FileReason::NoFileName);
        return result;
    }
    result.file = SaveFile::replace(QFile::encodeName(path).toStdString(),
                                    std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return result;
}

} // namespace exchangefile
