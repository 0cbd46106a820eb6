// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/filereason.h"

#include "model/numbers.h"

#include <QCoreApplication>

#include <limits>

namespace {

// A number as the file or the system gives it: digits, with no separators
// of thousands whatever the language.
QString number(std::int64_t n) {
    return QString::number(n);
}

// A count that takes the same plural form as n in every language Quorrix
// speaks, and fits an int: the forms depend on n being 0 or 1 and on its
// last two digits, which six digits above a million keep.
int formOf(std::int64_t n) {
    if (n > std::numeric_limits<int>::max())
        return int(1000000 + n % 1000000);
    return int(n);
}

// The words of every code, translated in the context "FileReason".
class Words {
    Q_DECLARE_TR_FUNCTIONS(FileReason)

public:
    static QString of(const FileResult& result);
};

QString Words::of(const FileResult& result) {
    const auto& [first, second] = result.args;
    const QString line = number(result.line);
    switch (result.reason) {
    case FileReason::None:
        return {};
    case FileReason::SizeOverLimit:
        // The size may pass what an int holds: it is shown as %2, and
        // only chooses the plural form.
        return tr("the file is %1 MB (%2 bytes), larger than a test can be (at most %3 MB)",
                  nullptr, formOf(first))
            .arg(QString::fromStdString(numbers::megabytes(static_cast<std::uint64_t>(first))),
                 number(first), number(second));
    case FileReason::OverLimit:
        return tr("the file is larger than a test can be (at most %1 MB)").arg(number(first));
    case FileReason::TooLargeToLoad:
        return tr("the file is too large to load");
    case FileReason::NotReadToEnd:
        return tr("the file could not be read to its end");
    case FileReason::Empty:
        return tr("the file is empty");
    case FileReason::NoEndLine:
        return tr("the file ends at line %1 without its end line \"||\"").arg(line);
    case FileReason::NumberOutOfRange:
        // The lowest number is negative; the wording writes its minus sign.
        return tr("line %1 holds a number outside -%2 to %3")
            .arg(line, number(-first), number(second));
    case FileReason::NotWholeNumber:
        return tr("line %1 should hold a whole number").arg(line);
    case FileReason::NegativeCount:
        return tr("line %1 holds a negative question count").arg(line);
    case FileReason::NegativeIndex:
        return tr("line %1 holds a negative current index").arg(line);
    case FileReason::WideText:
        return tr("it is UTF-%1 text, not a Quorrix test").arg(number(first));
    case FileReason::IsFolder:
        return tr("it is a folder, not a test file");
    case FileReason::IsNamedPipe:
        return tr("it is a named pipe, not a test file");
    case FileReason::IsDevice:
        return tr("it is a device, not a test file");
    case FileReason::IsSocket:
        return tr("it is a socket, not a test file");
    case FileReason::NotRegular:
        return tr("it is not a regular file, not a test file");
    case FileReason::NoSuchFile:
        return tr("there is no such file");
    case FileReason::NotAllowedToRead:
        return tr("you are not allowed to read it");
    case FileReason::NotOpened:
        return tr("the file could not be opened");
    case FileReason::NotWrittenToEnd:
        return tr("the file could not be written to its end (the disk may be full)");
    case FileReason::NoMemoryToWrite:
        return tr("there was not enough memory to write the file");
    case FileReason::WrongChoiceIsListEnd:
        return tr("question %1 has a wrong choice that is just \"|\", which a test file cannot "
                  "hold")
            .arg(number(first));
    case FileReason::LabelIsListEnd:
        return tr("question %1 has a label that is just \"|\", which a test file cannot hold")
            .arg(number(first));
    case FileReason::WouldBeTooLarge:
        return tr("The test would be %1 MB, more than a test can be (%2 MB)")
            .arg(QString::fromStdString(numbers::megabytes(static_cast<std::uint64_t>(first))),
                 number(second));
    case FileReason::NoFileName:
        return tr("no file name was given");
    case FileReason::FolderInItsPlace:
        return tr("there is a folder of that name in its place");
    case FileReason::NoFolder:
        return tr("its folder does not exist");
    case FileReason::NameTooLong:
        return tr("the file name is too long: at most %n bytes", nullptr, formOf(first));
    case FileReason::ReadOnly:
        return tr("it is read-only");
    case FileReason::DiskFull:
        return tr("the disk is full");
    case FileReason::CannotCreate:
        return tr("a file cannot be created in its folder");
    case FileReason::NotOpenForWriting:
        return tr("the file was not opened for writing");
    case FileReason::NotReplaced:
        return tr("the old file could not be replaced");
    }
    return {};
}

} // namespace

QString filereason::text(const FileResult& result) {
    return Words::of(result);
}
