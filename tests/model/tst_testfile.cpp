// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/readtestcheck.h"
#include "fuzz/storediff.h"
#include "model/savefile.h"
#include "model/savesession.h"
#include "model/store.h"
#include "model/testfile.h"
#include "tests/support/fileresultstring.h"
#include "tests/support/pipefeeder.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#if __has_include(<sys/resource.h>)
#include <csignal>
#include <sys/resource.h>
// Tells failedSaveKeepsOldFile that setrlimit and SIGXFSZ can be used to make a save run out of
// room. Without the header the macro stays undefined and that test skips itself.
#define QUORRIX_HAVE_FILE_SIZE_LIMIT 1
#endif

namespace fs = std::filesystem;

// Two stores alike in every slot, counter and flag, or the first difference.
#define QUORRIX_SAME_STORE(a, b)                                                                   \
    do {                                                                                           \
        const std::string difference = storeDifference(a, b);                                      \
        QVERIFY2(difference.empty(), ("the stores differ in " + difference).c_str());              \
    } while (false)

// Fills a store with what a case needs.
using Fill = void (*)(Store&);
// Lets a plain function pointer be a column of a test table. A lambda has a type of its own, so
// the rows wrap theirs in Fill(...) to match the column's type.
Q_DECLARE_METATYPE(Fill)
Q_DECLARE_METATYPE(WriteMode)
// What a file is written of: the whole test, or the slots answered wrongly.
struct Written {
    // For Whole the slots are taken from the store in order and the list below stays empty. For
    // Subset the list alone says which slots are written.
    WriteMode mode = WriteMode::Whole;
    // Slot indices from 0, in the order they are to be written. Entries may repeat or name an
    // empty slot; the rows with {0, 0, 0} and {0, 7, 2} depend on that.
    std::vector<std::int16_t> wrong;
};
Q_DECLARE_METATYPE(Written)
const Written Whole;
Written subset(std::vector<std::int16_t> wrong) {
    return {WriteMode::Subset, std::move(wrong)};
}

namespace {

// Lines each ended by CR LF, as the writer ends them.
QByteArray crlf(std::initializer_list<const char*> lines) {
    // An empty string gives a bare line end, which callers use to finish a line they began by
    // hand: crlf({"", "a"}) is CR LF, a, CR LF. The strings are read up to their first NUL, so a
    // line cannot contain one.
    QByteArray out;
    for (const char* l : lines)
        out += QByteArray(l) + "\r\n";
    return out;
}

// The header is the number of questions, the current slot from 0, and the marks less one: 1 + 1 +
// 2 labels = 4 marks, written as 3. Numbers that are not negative carry a leading blank where a
// minus sign would stand. A single bar ends a list of wrong choices or labels, a double bar ends
// the test. The refusal cases count their line numbers in this text, so a line added or removed
// here shifts them.
const QByteArray WorkedExampleFile = crlf({" 3",
                                           " 2",
                                           " 3",
                                           "DC",
                                           "What is the capital of France?",
                                           "Paris",
                                           "MC",
                                           "How many legs has a spider?",
                                           "eight",
                                           "six",
                                           "ten",
                                           "|",
                                           "L",
                                           "heart.bmp",
                                           "aorta",
                                           " 1500",
                                           " 3000",
                                           " 2000",
                                           " 1200",
                                           " 1057",
                                           " 3000",
                                           "ventricle",
                                           " 5200",
                                           " 3500",
                                           " 3000",
                                           " 3400",
                                           " 3257",
                                           " 1100",
                                           "|",
                                           "||"});

// Sets just the fields a direct question uses and clears nothing, so the slot is expected to be
// fresh. Answers[0] is the right answer here, while in a multiple-choice question the same entry
// is the first wrong choice.
void direct(QuestRec& q, const char* text, const char* answer) {
    q.QType = "DC";
    q.QText = text;
    q.Answers[0] = answer;
}

void multiple(QuestRec& q, const char* text, const char* right,
              std::initializer_list<const char*> wrong) {
    q.QType = "MC";
    q.QText = text;
    q.RightAnswer = right;
    // The wrong choices fill Answers from index 0 without gaps, as an empty entry would end the
    // list. The right answer is kept apart in RightAnswer and is not part of this list.
    int k = 0;
    for (const char* w : wrong)
        q.Answers[k++] = w;
}

void fillWorkedExample(Store& s) {
    direct(s.Quests[0], "What is the capital of France?", "Paris");
    multiple(s.Quests[1], "How many legs has a spider?", "eight", {"six", "ten"});
    QuestRec& l = s.Quests[2];
    l.QType = "L";
    l.PicFile = "heart.bmp";
    // The store keeps a label's six numbers before its text, while the file has the text line
    // first and then the numbers in this same order.
    l.Labels[0] = {1500, 3000, 2000, 1200, 1057, 3000, "aorta"};
    l.Labels[1] = {5200, 3500, 3000, 3400, 3257, 1100, "ventricle"};
    s.QuestCount = 3;
    s.EditPos = 2;
}

// A multiple-choice question with twelve wrong choices and a labelling
// question with twelve labels, each with a thirteenth entry never used.
void fillFullLists(Store& s) {
    QuestRec& m = s.Quests[0];
    m.QType = "MC";
    m.QText = "Pick";
    m.RightAnswer = "right";
    // Thirteen entries, w0 to w12. Index 12 lies beyond the twelve that are written, so w12
    // turning up in a file would show a loop running one too far.
    for (int k = 0; k < 13; ++k)
        m.Answers[k] = "w" + std::to_string(k);
    QuestRec& l = s.Quests[1];
    l.QType = "L";
    l.PicFile = "pic.bmp";
    for (int k = 0; k < 13; ++k)
        l.Labels[k] = {std::int16_t(k), 1, 2, 3, 4, 5, "lab" + std::to_string(k)};
    s.QuestCount = 2;
    s.EditPos = 1;
}

QByteArray fullListsFile() {
    // The marks are 1 for the multiple-choice question and 12 for the labels, 13 in all, written
    // less one as 12.
    QByteArray f = crlf({" 2", " 1", " 12", "MC", "Pick", "right"});
    for (int k = 0; k < 12; ++k)
        f += "w" + QByteArray::number(k) + "\r\n";
    f += crlf({"|", "L", "pic.bmp"});
    // The label's own index is its first number, and the empty string at the head of crlf ends
    // that number's line. For k = 3 this gives the lines lab3, 3, 1, 2, 3, 4 and 5, each number
    // after a blank.
    for (int k = 0; k < 12; ++k)
        f += "lab" + QByteArray::number(k) + "\r\n " + QByteArray::number(k) +
             crlf({"", " 1", " 2", " 3", " 4", " 5"});
    return f + crlf({"|", "||"});
}

// The largest test the format holds: 1000 labelling questions of 12 labels.
void fillLargest(Store& s) {
    // Written out, this test is 587,915 bytes long. The tests of failing devices and of the file
    // size limit rely on it being well over 300,000 and 100,000 bytes.
    for (int i = 0; i < Store::MaxQuests; ++i) {
        QuestRec& q = s.Quests[i];
        q.QType = "L";
        q.PicFile = "picture" + std::to_string(i) + ".bmp";
        for (int k = 0; k < 12; ++k)
            q.Labels[k] = {std::int16_t(100 * k),       2000, 300, -15, 1057, 4000,
                           "place " + std::to_string(k)};
    }
    s.QuestCount = Store::MaxQuests;
    s.EditPos = Store::MaxQuests - 1;
}

std::unique_ptr<Store> storeWith(Fill fill) {
    // The store is made on the heap and handed over to the caller. A null fill leaves it as
    // constructed, which the tables use for an empty test.
    auto s = std::make_unique<Store>();
    if (fill)
        fill(*s);
    return s;
}

std::unique_ptr<Store> earlierTest() {
    auto s = std::make_unique<Store>();
    // Two calls must give equal stores: the tests read a file into one and keep the other as the
    // picture of how things were before.
    fillEarlierTest(*s);
    return s;
}

QByteArray written(const Store& s, WriteMode mode, WrongSlots wrong = {}) {
    std::ostringstream out;
    const FileResult r = writeTestTo(s, out, mode, wrong);
    // QVERIFY2 returns with no value when it fails, which a function returning a QByteArray does
    // not allow, so it sits in a lambda called on the spot. After a failure the test is marked
    // failed, but this function still goes on and returns what was written.
    [&] { QVERIFY2(r.ok, codeName(r.reason)); }();
    return QByteArray::fromStdString(out.str());
}

FileResult readBytes(Store& s, const QByteArray& bytes) {
    // The string is built from the array's length, not up to a NUL, so the zero bytes of UTF-16
    // and UTF-32 input reach the reader.
    std::istringstream in(bytes.toStdString());
    return readTestFrom(s, in);
}

// The earlier store with the test of another one in place of its own: what
// a load must give, since it changes nothing else.
std::unique_ptr<Store> afterLoading(const Store& before, const Store& test) {
    auto s = std::make_unique<Store>(before);
    // These three members are what a file replaces. Everything else is copied from the earlier
    // store, so a load that touched a flag or a name outside the test shows up as a difference. A
    // new member that a load is to set has to be copied here as well.
    s->Quests = test.Quests;
    s->QuestCount = test.QuestCount;
    s->EditPos = test.EditPos;
    return s;
}

QByteArray fileBytes(const fs::path& p) {
    // Binary mode keeps CR LF as two bytes on every platform. A file that cannot be opened gives
    // an empty array, so comparing it with expected content fails without a separate check.
    std::ifstream in(p, std::ios::binary);
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
}

void putFile(const fs::path& p, const QByteArray& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the caller's next step. A file already there is cut to nothing first.
    std::ofstream(p, std::ios::binary).write(bytes.constData(), bytes.size());
}

// The bytes as UTF-16 or UTF-32 text, as a Windows editor saves "Unicode".
QByteArray wide(const QByteArray& ascii, int width, bool bigEndian, bool mark) {
    QByteArray out;
    auto put = [&](char c) {
        // One character becomes width bytes that are zero except for one. The letter A as UTF-16
        // is 41 00, and big-endian 00 41. This holds for ASCII input alone.
        QByteArray unit(width, '\0');
        unit[bigEndian ? width - 1 : 0] = c;
        out += unit;
    };
    if (mark) {
        // The lengths are given because the UTF-32 mark contains zero bytes, at which a plain
        // string literal would be cut.
        const QByteArray bom =
            width == 2 ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFF\xFE\0\0", 4);
        // The big-endian mark is the little-endian one backwards: FF FE becomes FE FF, and FF FE
        // 00 00 becomes 00 00 FE FF.
        for (auto it = bom.rbegin(); bigEndian && it != bom.rend(); ++it)
            out += *it;
        if (!bigEndian)
            out += bom;
    }
    for (const char c : ascii)
        put(c);
    return out;
}

QStringList folderNames(const fs::path& folder) {
    QStringList names;
    // Names starting with a dot are listed too, so a comparison with this list also catches
    // temporary files left behind. The folder gives its entries in no fixed order, hence the sort
    // below.
    for (const auto& e : fs::directory_iterator(folder))
        names << QString::fromStdString(e.path().filename().string());
    names.sort();
    return names;
}

// The text a case of the size limit grows.
enum class Grown {
    QuestionText,
    Answer,
    RightAnswer,
    WrongChoice,
    LabelText,
    PictureFile,
    InSubset
};

// A test of two questions, slot 0 of the kind the grown text is in, and
// that text.
std::string& grownText(Store& s, Grown grown) {
    // Returns a reference into s, valid as long as the store lives and the slot is not replaced.
    // The second question makes sure a size is counted across more than one slot.
    direct(s.Quests[1], "q2", "a2");
    s.QuestCount = 2;
    QuestRec& q = s.Quests[0];
    switch (grown) {
    case Grown::QuestionText:
    case Grown::InSubset:
        direct(q, "", "a");
        return q.QText;
    case Grown::Answer:
        direct(q, "q", "");
        return q.Answers[0];
    case Grown::RightAnswer:
        multiple(q, "q", "", {"w"});
        return q.RightAnswer;
    case Grown::WrongChoice:
        multiple(q, "q", "r", {"w", "w"});
        return q.Answers[1];
    case Grown::LabelText:
    case Grown::PictureFile:
        q.QType = "L";
        q.Labels[0] = {1, 2, 3, 4, 5, 6, "one"};
        // Every number is at its longest here, six characters with the sign, so a count that
        // assumed shorter numbers would miss the limit the caller grows the text to.
        q.Labels[1] = {-32768, -32768, -32768, -32768, -32768, -32768, "two"};
        return grown == Grown::LabelText ? q.Labels[1].LabelText : q.PicFile;
    }
    // The switch returns for every enumerator, so this is not reached with a named value. It gives
    // the function a return on all paths.
    return q.QText;
}

// A device that takes or gives a number of bytes and then fails, as a disk
// that fills up or a file that cannot be read to its end.
class FailingBuffer : public std::streambuf {
public:
    // One limit serves both directions, with separate counters for bytes taken and bytes given. A
    // writer passes no source; a reader passes the whole file. When the limit is not below the
    // source's size, reading comes to an ordinary end.
    FailingBuffer(std::size_t limit, std::string source = {})
        : limit_(limit), source_(std::move(source)) {}

protected:
    int_type overflow(int_type c) override {
        // No put area is set up, so single characters arrive here and longer pieces in xsputn. The
        // bytes are counted and dropped. Once the limit is reached, end-of-file tells the stream
        // that the character was not taken.
        if (traits_type::eq_int_type(c, traits_type::eof()) || taken_ >= limit_)
            return traits_type::eof();
        ++taken_;
        return c;
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        // Takes what still fits and reports it: with a limit of 5, a piece of 10 bytes is answered
        // with 5. A stream sets its bad state when fewer bytes are taken than it asked for.
        const auto take = std::min<std::streamsize>(n, std::streamsize(limit_ - taken_));
        taken_ += std::size_t(take);
        return take;
    }
    int_type underflow() override {
        // The end of the source is tested before the limit, so a device that has given everything
        // ends normally. No seek functions are overridden, so a stream on this buffer cannot ask
        // for its size.
        if (given_ >= source_.size())
            return traits_type::eof();
        // An exception, not end-of-file, is what makes this a broken device: the input stream
        // catches it and sets its bad state. End-of-file here would look just like a file that had
        // been cut short.
        if (given_ >= limit_)
            throw std::ios_base::failure("device error");
        // Hands over everything up to the limit in one piece. With a limit one below the file's
        // size, the reader gets all but the last byte and meets the failure on its next request.
        const std::size_t n = std::min(source_.size(), limit_) - given_;
        setg(source_.data() + given_, source_.data() + given_, source_.data() + given_ + n);
        given_ += n;
        return traits_type::to_int_type(*gptr());
    }

private:
    std::size_t limit_;
    std::string source_;
    std::size_t taken_ = 0;
    std::size_t given_ = 0;
};

} // namespace

// Checks the test file format in both directions, in memory streams first and then in real
// folders. Filling functions describe a store, tables pair it with the exact bytes, and the
// helpers above write, read and compare. Reading tests start from a store already holding another
// test, so anything left over from it, or changed by a refused load, is seen. The folder tests
// check the content of the target and also the list of names beside it, which shows whether a
// temporary file was left.
class TestTestFile : public QObject {
    Q_OBJECT

private slots:
    // The example test: written as its 30 lines to the byte, read back to the
    // same three slots worth four marks, written again the same.
    void workedExample() {
        const auto example = storeWith(fillWorkedExample);
        const QByteArray file = written(*example, WriteMode::Whole);
        QCOMPARE(file, WorkedExampleFile);
        // Equal counts show that each line feed has a carriage return before it.
        QCOMPARE(file.count("\r\n"), 30);
        QCOMPARE(file.count('\n'), 30);

        const auto before = earlierTest();
        auto s = earlierTest();
        const FileResult r = readBytes(*s, file);
        QVERIFY2(r.ok, codeName(r.reason));
        // The loaded store is compared with the earlier one plus the example, not with the example
        // alone, since state outside the test must survive the load.
        QUORRIX_SAME_STORE(*s, *afterLoading(*before, *example));
        QCOMPARE(s->QuestCount, 3);
        QCOMPARE(s->EditPos, 2);
        QCOMPARE(s->marksFigure(), 4);
        QCOMPARE(written(*s, WriteMode::Whole), WorkedExampleFile);
    }

    void write_data() {
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<Written>("which");
        QTest::addColumn<QByteArray>("file");

        // The file from its first MC on, behind a new header: two questions, current slot 0, and 1
        // + 2 marks less one. The current slot starts again at 0 although the store's EditPos is
        // 2.
        QTest::newRow("subset of slots 1 and 2")
            << Fill(fillWorkedExample) << subset({1, 2})
            << WorkedExampleFile.mid(WorkedExampleFile.indexOf("MC"))
                   .prepend(crlf({" 2", " 0", " 2"}));
        // Nothing chosen is worth no marks, and less one that is -1. The empty store below has a
        // count of 0 as well, but there the third line is 0.
        QTest::newRow("empty subset")
            << Fill(fillWorkedExample) << subset({}) << crlf({" 0", " 0", "-1", "||"});
        // The header counts three entries and their marks: 1 for slot 0, 1 for the empty slot 7
        // and 2 for the labels, 4 less one. The records stop at slot 7, so slot 2 is counted but
        // not written.
        QTest::newRow("subset counts every entry, stops at an empty slot")
            << Fill(fillWorkedExample) << subset({0, 7, 2})
            << crlf({" 3", " 0", " 3", "DC", "What is the capital of France?", "Paris", "||"});
        QTest::newRow("empty store") << Fill(nullptr) << Whole << crlf({" 0", " 0", " 0", "||"});
        QTest::newRow("multiple choice without wrong choices") << Fill(+[](Store& s) {
            multiple(s.Quests[0], "Sure?", "yes", {});
            s.QuestCount = 1;
        }) << Whole << crlf({" 1", " 0", " 0", "MC", "Sure?", "yes", "|", "||"});
        QTest::newRow("lists of twelve, the thirteenth never written")
            << Fill(fillFullLists) << Whole << fullListsFile();
        // The gap after the first entry ends both lists, so the marks are 1 + 1 less one. The
        // picture's name is empty and still gets its line; without it the label's text would be
        // read as the picture.
        QTest::newRow("lists end at their first empty entry")
            << Fill(+[](Store& s) {
                   multiple(s.Quests[0], "q", "r", {"a", "", "left over"});
                   s.Quests[1].QType = "L";
                   s.Quests[1].Labels[0] = {-1, -32768, 32767, 0, 5, 6, "one"};
                   s.Quests[1].Labels[2] = {1, 1, 1, 1, 1, 1, "left over"};
                   s.QuestCount = 2;
               })
            << Whole
            << crlf({" 2", " 0", " 1", "MC", "q", "r", "a", "|", "L", "", "one", "-1", "-32768",
                     " 32767", " 0", " 5", " 6", "|", "||"});
        // The slot of unknown kind stays in the header, giving a count of 3 and 3 marks less one,
        // although just two records follow.
        QTest::newRow("unknown kind left out, the next slot still written") << Fill(+[](Store& s) {
            direct(s.Quests[0], "q1", "a1");
            s.Quests[1].QType = "Essay";
            direct(s.Quests[2], "q3", "a3");
            s.QuestCount = 3;
            s.EditPos = 1;
        }) << Whole << crlf({" 3", " 1", " 2", "DC", "q1", "a1", "DC", "q3", "a3", "||"});
        // The empty slot 1 ends the records even though the count covers it, and it is worth one
        // mark in the header. What lies in slot 2 is not reached.
        QTest::newRow("whole test stops at the first empty slot") << Fill(+[](Store& s) {
            direct(s.Quests[0], "q1", "a1");
            direct(s.Quests[2], "left over", "left over");
            s.QuestCount = 2;
            s.EditPos = 1;
        }) << Whole << crlf({" 2", " 1", " 1", "DC", "q1", "a1", "||"});
        QTest::newRow("texts exactly as stored")
            << Fill(+[](Store& s) {
                   direct(s.Quests[0], "  Say \"yes\", or 'no', ", "Caf\xc3\xa9 \xe2\x82\xac");
                   // A question text may be a double bar, since it stands where a text is due and
                   // not a kind. The empty answer after it still takes a line.
                   direct(s.Quests[1], "||", "");
                   s.QuestCount = 2;
               })
            << Whole
            << crlf({" 2", " 0", " 1", "DC", "  Say \"yes\", or 'no', ", "Caf\xc3\xa9 \xe2\x82\xac",
                     "DC", "||", "", "||"});
        // The carriage return and the line feed each become a blank, so the pair leaves two and
        // the text keeps its length.
        QTest::newRow("a line break inside a text is written as a blank") << Fill(+[](Store& s) {
            direct(s.Quests[0], "two\r\nlines", "a\nb");
            s.QuestCount = 1;
        }) << Whole << crlf({" 1", " 0", " 0", "DC", "two  lines", "a b", "||"});
    }
    void write() {
        QFETCH(Fill, fill);
        QFETCH(Written, which);
        QFETCH(QByteArray, file);
        QCOMPARE(written(*storeWith(fill), which.mode, which.wrong), file);
    }

    // The size a test is counted to have, before anything is written, is
    // the size of the file written.
    void fileSize_data() {
        // Called as an ordinary function to take over its columns and rows. It has to come first,
        // because a row can be added only once the columns exist.
        write_data();
        QTest::newRow("the largest test")
            << Fill(fillLargest) << Whole << written(*storeWith(fillLargest), WriteMode::Whole);
        // The same slot three times. Each record is 59 bytes: 3 for the kind, 2 for the empty
        // picture name, 3 for the text, 6 times 8 for the numbers and 3 for the bar. With 12 bytes
        // of header and 4 of end line the file has 193 bytes.
        QTest::newRow("subset with every number at its longest")
            << Fill(+[](Store& s) {
                   s.Quests[0].QType = "L";
                   s.Quests[0].Labels[0] = {-32768, -32768, -32768, -32768, -32768, -32768, "x"};
               })
            << subset({0, 0, 0})
            << crlf({" 3",     " 0",     " 2", "L", "", "x", "-32768", "-32768", "-32768", "-32768",
                     "-32768", "-32768", "|",  "L", "", "x", "-32768", "-32768", "-32768", "-32768",
                     "-32768", "-32768", "|",  "L", "", "x", "-32768", "-32768", "-32768", "-32768",
                     "-32768", "-32768", "|",  "||"});
    }
    void fileSize() {
        QFETCH(Fill, fill);
        QFETCH(Written, which);
        QFETCH(QByteArray, file);
        const auto s = storeWith(fill);
        // The file is compared first, so that a failure in the next line points at the counting
        // and not at the writer.
        QCOMPARE(written(*s, which.mode, which.wrong), file);
        QCOMPARE(testFileSize(*s, which.mode, which.wrong), std::uint64_t(file.size()));
    }

    // Each file is read into a store holding an earlier test; the loaded
    // store must hold exactly the expected test, with nothing of the earlier
    // one left in any slot or list, and its other state untouched.
    void read_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Fill>("expected");

        QByteArray lf = WorkedExampleFile;
        lf.replace("\r\n", "\n");
        QByteArray mixed = WorkedExampleFile;
        // The pattern matches the first two header lines alone, so those end in LF and the rest of
        // the file in CR LF.
        mixed.replace(" 3\r\n 2\r\n", " 3\n 2\n");

        QTest::newRow("subset example") << WorkedExampleFile.mid(WorkedExampleFile.indexOf("MC"))
                                               .prepend(crlf({" 2", " 0", " 2"}))
                                        << Fill(+[](Store& s) {
                                               fillWorkedExample(s);
                                               // The file does not say which slots its questions
                                               // came from. They load from slot 0 on, so the
                                               // example's slots 1 and 2 move down by one and the
                                               // third is left empty.
                                               s.Quests[0] = s.Quests[1];
                                               s.Quests[1] = s.Quests[2];
                                               s.Quests[2] = {};
                                               s.QuestCount = 2;
                                               s.EditPos = 0;
                                           });
        QTest::newRow("empty subset") << crlf({" 0", " 0", "-1", "||"}) << Fill(nullptr);
        QTest::newRow("empty store") << crlf({" 0", " 0", " 0", "||"}) << Fill(nullptr);
        QTest::newRow("LF-only line ends") << lf << Fill(fillWorkedExample);
        QByteArray cr = WorkedExampleFile;
        cr.replace("\r\n", "\r");
        QTest::newRow("CR-only line ends") << cr << Fill(fillWorkedExample);
        QTest::newRow("mixed line ends") << mixed << Fill(fillWorkedExample);
        // Cutting two bytes removes the last CR LF, so the end line must be recognised at the end
        // of the input. The mark in front must not become part of the first number.
        QTest::newRow("byte-order mark, no line end after the last line")
            << WorkedExampleFile.chopped(2).prepend("\xEF\xBB\xBF") << Fill(fillWorkedExample);
        QTest::newRow("lists of twelve followed by |") << fullListsFile() << Fill(+[](Store& s) {
            fillFullLists(s);
            // fillFullLists also sets the thirteenth entries, which the file does not contain, so
            // they are taken out of what is expected.
            s.Quests[0].Answers[12].clear();
            s.Quests[1].Labels[12] = {};
        });
        // Choices 13 and 14 have no place in the list, but the reader must still pass over them up
        // to the bar. If it stopped at twelve, it would take 13 for the kind of the next question.
        QTest::newRow("entries beyond twelve read and dropped")
            << crlf({" 2", " 1", " 0", "MC", "q",  "r",  "1",  "2", "3",  "4",    "5",    "6", "7",
                     "8",  "9",  "10", "11", "12", "13", "14", "|", "DC", "next", "slot", "||"})
            << Fill(+[](Store& s) {
                   multiple(s.Quests[0], "q", "r",
                            {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
                   direct(s.Quests[1], "next", "slot");
                   s.QuestCount = 2;
                   s.EditPos = 1;
               });
        QTest::newRow("a wrong choice that is exactly | ends the list")
            << crlf({" 3", " 0", " 2", "MC", "q", "r", "a", "|", "b", "|", "DC", "q2", "a2", "||"})
            << Fill(+[](Store& s) {
                   multiple(s.Quests[0], "q", "r", {"a"});
                   // "b" and "|" are taken as unknown kinds, each skipping a slot.
                   s.Quests[1].QType = "b";
                   // The bar after b is read where a kind is due, so it names a kind itself. The
                   // last question lands in slot 3, while the count stays at the header's 3.
                   s.Quests[2].QType = "|";
                   direct(s.Quests[3], "q2", "a2");
                   s.QuestCount = 3;
               });
        // The empty line takes a slot too, but is held as a question mark: an empty kind means a
        // free slot, and the writer stops at the first of those, which would lose q4 on the next
        // save.
        QTest::newRow("unknown kind lines each skip a slot, holding nothing else")
            << crlf({" 4", " 3", " 3", "DC", "q1", "a1", "Essay", "", "DC", "q4", "a4", "||"})
            << Fill(+[](Store& s) {
                   direct(s.Quests[0], "q1", "a1");
                   s.Quests[1].QType = "Essay";
                   s.Quests[2].QType = "?";
                   direct(s.Quests[3], "q4", "a4");
                   s.QuestCount = 4;
                   s.EditPos = 3;
               });
        // Both numbers fit in 16 bits, so they are brought down to what the store has room for
        // instead of being refused: 1000 slots, the last at index 999.
        QTest::newRow("count 1200 capped at 1000, index 1500 at 999")
            << crlf({" 1200", " 1500", " 7", "||"}) << Fill(+[](Store& s) {
                   s.QuestCount = 1000;
                   s.EditPos = 999;
               });
        QTest::newRow("count 0 still loads its records")
            << crlf({" 0", " 0", " 0", "DC", "q", "a", "||"})
            << Fill(+[](Store& s) { direct(s.Quests[0], "q", "a"); });
        // The header is taken at its word within the store's limits: 5 questions and index 9 with
        // a single record present. The third line must be a number but sets nothing in the store,
        // and lines after the end line are not looked at.
        QTest::newRow("count and index need not match the records")
            << crlf({" 5", " 9", "-4", "DC", "q", "a", "||", "after the end", "-x-"})
            << Fill(+[](Store& s) {
                   direct(s.Quests[0], "q", "a");
                   s.QuestCount = 5;
                   s.EditPos = 9;
               });
        QTest::newRow("texts with commas, quotes and blanks")
            << crlf({" 1", " 0", " 0", "DC", "  \"Well\", he said, 'no'  ", " ", "||"})
            << Fill(+[](Store& s) {
                   direct(s.Quests[0], "  \"Well\", he said, 'no'  ", " ");
                   s.QuestCount = 1;
               });
        // Blanks and tabs around a number and a plus sign before it are accepted, and -0 is 0. The
        // refusal cases show where this ends: 3000x and 1100.5 are not numbers.
        QTest::newRow("number lines with blanks, tabs and a plus sign")
            << crlf({"  1  ", "\t0", "+0 ", "L", "p", "x", "+7", "  -8", "9 ", "\t10\t", " 0", "-0",
                     "|", "||"})
            << Fill(+[](Store& s) {
                   s.Quests[0].QType = "L";
                   s.Quests[0].PicFile = "p";
                   s.Quests[0].Labels[0] = {7, -8, 9, 10, 0, 0, "x"};
                   s.QuestCount = 1;
               });
        // Byte 80 is the euro sign, three bytes in UTF-8, and 93 and 94 are the curly quotes. Byte
        // 81 has no character in Windows-1252 and is kept as the control character of the same
        // number, C2 81, so that it is not lost.
        QTest::newRow("Windows-1252 text")
            << crlf({" 1", " 0", " 0", "DC", "Caf\xe9 co\xfbte \x80 5", "\x93na\xefve\x94 \x81",
                     "||"})
            << Fill(+[](Store& s) {
                   direct(s.Quests[0], "Caf\xc3\xa9 co\xc3\xbbte \xe2\x82\xac 5",
                          "\xe2\x80\x9cna\xc3\xafve\xe2\x80\x9d \xc2\x81");
                   s.QuestCount = 1;
               });
        // One line typed in Windows-1252 into a UTF-8 test turns only itself.
        QTest::newRow("UTF-8 lines beside a Windows-1252 line")
            << crlf({" 2", " 0", " 1", "DC",
                     "\xce\x9a\xce\xb1\xce\xbb\xce\xb7\xce\xbc\xce\xad\xcf\x81\xce\xb1",
                     "\xe9t\xe9", "DC", "Caf\xc3\xa9", "na\xc3\xafve \xe2\x82\xac", "||"})
            << Fill(+[](Store& s) {
                   direct(s.Quests[0],
                          "\xce\x9a\xce\xb1\xce\xbb\xce\xb7\xce\xbc\xce\xad\xcf\x81\xce\xb1",
                          "\xc3\xa9t\xc3\xa9");
                   direct(s.Quests[1], "Caf\xc3\xa9", "na\xc3\xafve \xe2\x82\xac");
                   s.QuestCount = 2;
               });
        // The line with E9 is not UTF-8 and is turned, while the answer CE B1 is already valid and
        // stays. With no line feed in the file, each carriage return ends a line.
        QTest::newRow("Windows-1252 lines with CR-only ends")
            << QByteArray(" 1\r 0\r 0\rDC\rCaf\xe9\r\xce\xb1\r||\r") << Fill(+[](Store& s) {
                   direct(s.Quests[0], "Caf\xc3\xa9", "\xce\xb1");
                   s.QuestCount = 1;
               });
        QTest::newRow("UTF-8 text after a byte-order mark")
            << crlf({"\xEF\xBB\xBF 1", " 0", " 0", "DC", "Caf\xc3\xa9", "\xe2\x82\xac", "||"})
            << Fill(+[](Store& s) {
                   direct(s.Quests[0], "Caf\xc3\xa9", "\xe2\x82\xac");
                   s.QuestCount = 1;
               });
        // The file contains line feeds, so a carriage return on its own does not end a line. Just
        // the one directly before the line feed belongs to the line end: a CR b CR CR LF is read
        // as a CR b CR.
        QTest::newRow("a carriage return inside a line is text")
            << QByteArray(" 1\r\n 0\r\n 0\r\nDC\r\na\rb\r\r\n\r\n||\r\n") << Fill(+[](Store& s) {
                   direct(s.Quests[0], "a\rb\r", "");
                   s.QuestCount = 1;
               });

        // A lone carriage return inside the line divides it into parts, and each is judged by
        // itself. The first is valid UTF-8 and stays, while the second is turned from
        // Windows-1252.
        QTest::newRow("a UTF-8 part and a Windows-1252 part of one line")
            << QByteArray(" 1\r\n 0\r\n 0\r\nDC\r\nCaf\xc3\xa9\r\xe9t\xe9\r\n\x80\r\n||\r\n")
            << Fill(+[](Store& s) {
                   direct(s.Quests[0], "Caf\xc3\xa9\r\xc3\xa9t\xc3\xa9", "\xe2\x82\xac");
                   s.QuestCount = 1;
               });
        QTest::newRow("Windows-1252 in every kind of text")
            << crlf({" 4", " 0", " 3",          "MC",       "\xbfQu\xe9?", "\xe0", "\xe8", "\xec",
                     "|",  "L",  "c\x9cur.bmp", "\x8ar",    " 1",          " 2",   " 3",   " 4",
                     " 5", " 6", "|",           "Ess\xe4y", "DC",          "\xab", "\xbb", "||"})
            << Fill(+[](Store& s) {
                   multiple(s.Quests[0], "\xc2\xbfQu\xc3\xa9?", "\xc3\xa0",
                            {"\xc3\xa8", "\xc3\xac"});
                   s.Quests[1].QType = "L";
                   s.Quests[1].PicFile = "c\xc5\x93ur.bmp";
                   s.Quests[1].Labels[0] = {1, 2, 3, 4, 5, 6, "\xc5\xa0r"};
                   s.Quests[2].QType = "Ess\xc3\xa4y";
                   direct(s.Quests[3], "\xc2\xab", "\xc2\xbb");
                   s.QuestCount = 4;
               });

        auto largest = storeWith(fillLargest);
        QByteArray noEnd = written(*largest, WriteMode::Whole);
        // Removes the end line, two bars and CR LF. With all 1000 slots filled nothing more could
        // follow, so its absence is accepted here, whereas the shorter example without it is
        // refused.
        noEnd.chop(4);
        QTest::newRow("a full test needs no end line") << noEnd << Fill(fillLargest);
    }
    void read() {
        QFETCH(QByteArray, file);
        QFETCH(Fill, expected);
        const auto before = earlierTest();
        auto s = earlierTest();
        const FileResult r = readBytes(*s, file);
        QVERIFY2(r.ok, codeName(r.reason));
        // A successful result names no line.
        QCOMPARE(r.line, 0);
        QUORRIX_SAME_STORE(*s, *afterLoading(*before, *storeWith(expected)));
    }

    // Files far larger than the first piece a stream is read in, from a
    // stream that does not tell its size; the Windows-1252 one with a line of
    // 300,000 bytes that grows by half when it is turned into UTF-8.
    void largeFilesFromAStreamOfUnknownSize() {
        auto largest = storeWith(fillLargest);
        const std::string bytes = written(*largest, WriteMode::Whole).toStdString();
        // A limit one byte above the size is never reached, so this device gives the whole file
        // and then ends normally.
        FailingBuffer device(bytes.size() + 1, bytes);
        std::istream in(&device);
        auto s = earlierTest();
        const FileResult r = readTestFrom(*s, in);
        QVERIFY2(r.ok, codeName(r.reason));
        QUORRIX_SAME_STORE(*s, *afterLoading(*earlierTest(), *largest));

        std::string text, utf8;
        for (int i = 0; i < 60000; ++i) {
            // Sixty thousand pieces of 5 bytes make a line of 300,000 bytes. In UTF-8 each piece
            // takes 6, which gives 360,000.
            text += "caf\xe9 ";
            utf8 += "caf\xc3\xa9 ";
        }
        const std::string legacy =
            " 1\r\n 0\r\n 0\r\nDC\r\n" + text + "\r\n\x93" + text + "\x94\r\n||\r\n";
        FailingBuffer legacyDevice(legacy.size() + 1, legacy);
        std::istream legacyIn(&legacyDevice);
        auto t = earlierTest();
        const FileResult read = readTestFrom(*t, legacyIn);
        QVERIFY2(read.ok, codeName(read.reason));
        auto expected = std::make_unique<Store>();
        direct(expected->Quests[0], "", "");
        expected->Quests[0].QText = utf8;
        expected->Quests[0].Answers[0] = "\xe2\x80\x9c" + utf8 + "\xe2\x80\x9d";
        expected->QuestCount = 1;
        QUORRIX_SAME_STORE(*t, *afterLoading(*earlierTest(), *expected));
    }

    // Damaged files are refused whole with the line at fault; the store is
    // exactly as it was.
    void refuse_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<FileResult>("refusal");

        auto replaced = [](int line, const char* with) {
            // Splitting at the line feed leaves the carriage return at the end of each line, so
            // the new line gets one as well. Lines are counted from 1, as in the refusals.
            QList<QByteArray> lines = WorkedExampleFile.split('\n');
            lines[line - 1] = QByteArray(with) + "\r";
            return lines.join('\n');
        };
        auto firstLines = [](int n) {
            const QList<QByteArray> lines = WorkedExampleFile.split('\n');
            return lines.mid(0, n).join('\n') + '\n';
        };

        using enum FileReason;
        const FileResult::Args int16Range = {-32768, 32767};
        QTest::newRow("empty file") << QByteArray() << FileResult::failure(Empty);
        QTest::newRow("only a byte-order mark")
            << QByteArray("\xEF\xBB\xBF") << FileResult::failure(Empty);
        QTest::newRow("label position not a number")
            << replaced(17, "3000x") << FileResult::failureAt(17, NotWholeNumber);
        QTest::newRow("decimal number")
            << replaced(28, " 1100.5") << FileResult::failureAt(28, NotWholeNumber);
        QTest::newRow("blank number line")
            << replaced(2, "") << FileResult::failureAt(2, NotWholeNumber);
        QTest::newRow("count beyond 16 bits")
            << replaced(1, " 40000") << FileResult::failureAt(1, NumberOutOfRange, int16Range);
        // The third header line is checked like the others although the store does not keep it.
        QTest::newRow("marks figure beyond 16 bits")
            << replaced(3, "-32769") << FileResult::failureAt(3, NumberOutOfRange, int16Range);
        QTest::newRow("marks figure not a number")
            << replaced(3, "four") << FileResult::failureAt(3, NotWholeNumber);
        // In range for 16 bits but of no use as a count, so the reason differs from the one for a
        // number out of range.
        QTest::newRow("negative question count")
            << replaced(1, "-1") << FileResult::failureAt(1, NegativeCount);
        QTest::newRow("negative current index")
            << replaced(2, "-2") << FileResult::failureAt(2, NegativeIndex);
        QTest::newRow("ends in the header") << firstLines(2) << FileResult::failureAt(2, NoEndLine);
        QTest::newRow("ends inside a label")
            << firstLines(18) << FileResult::failureAt(18, NoEndLine);
        QTest::newRow("ends before its end line")
            << firstLines(29) << FileResult::failureAt(29, NoEndLine);
        QTest::newRow("ends inside a list of wrong choices")
            << crlf({" 1", " 0", " 0", "MC", "q", "r", "a"}) << FileResult::failureAt(7, NoEndLine);
        // Wide text is recognised for the file as a whole, so the refusal has no line. Its
        // argument is the width of a unit in bits.
        const FileResult utf16 = FileResult::failure(WideText, {16});
        QTest::newRow("UTF-16 with its byte-order mark")
            << wide(WorkedExampleFile, 2, false, true) << utf16;
        QTest::newRow("UTF-16 big-endian with its byte-order mark")
            << wide(WorkedExampleFile, 2, true, true) << utf16;
        QTest::newRow("UTF-16 without a byte-order mark")
            << wide(WorkedExampleFile, 2, false, false) << utf16;
        QTest::newRow("UTF-16 big-endian without a byte-order mark")
            << wide(WorkedExampleFile, 2, true, false) << utf16;
        QTest::newRow("UTF-32 with its byte-order mark")
            << wide(WorkedExampleFile, 4, false, true) << FileResult::failure(WideText, {32});
        QTest::newRow("a dropped label's position is still checked") << [] {
            QByteArray f = crlf({" 1", " 0", " 0", "L", "p"});
            for (int k = 0; k < 12; ++k)
                f += crlf({"x", " 1", " 2", " 3", " 4", " 5", " 6"});
            return f + crlf({"13th", " 1", " 2", "three", " 4", " 5", " 6", "|", "||"});
        }() << FileResult::failureAt(93, NotWholeNumber);
    }
    void refuse() {
        QFETCH(QByteArray, file);
        QFETCH(FileResult, refusal);
        const auto before = earlierTest();
        auto s = earlierTest();
        const FileResult r = readBytes(*s, file);
        QVERIFY(!r);
        QCOMPARE(r, refusal);
        QUORRIX_SAME_STORE(*s, *before);
    }

    void failingStreams_data() {
        QTest::addColumn<int>("limit");
        QTest::newRow("fails at once") << 0;
        QTest::newRow("fails in the header") << 5;
        QTest::newRow("fails in the records") << 300000;
        // Minus one stands for the file's size less one byte, worked out in the test because the
        // size is not known here.
        QTest::newRow("fails just before the end") << -1;
    }
    // A disk that fills up part-way is reported, never taken for success;
    // a file that cannot be read to its end is refused, the store unchanged.
    void failingStreams() {
        QFETCH(int, limit);
        const auto largest = storeWith(fillLargest);
        const std::string file = written(*largest, WriteMode::Whole).toStdString();
        // The same cut is used for writing and for reading, so both directions fail at the same
        // byte.
        const std::size_t cut = limit < 0 ? file.size() - 1 : std::size_t(limit);

        FailingBuffer disk(cut);
        std::ostream out(&disk);
        const FileResult w = writeTestTo(*largest, out, WriteMode::Whole);
        QVERIFY(!w);
        QCOMPARE(w, FileResult::failure(FileReason::NotWrittenToEnd));

        const auto before = earlierTest();
        auto s = earlierTest();
        FailingBuffer device(cut, file);
        std::istream in(&device);
        const FileResult r = readTestFrom(*s, in);
        QVERIFY(!r);
        // The reason must be the device and not a missing end line. What arrived before the
        // failure looks like a file cut short, or with limit 0 like an empty one.
        QCOMPARE(r, FileResult::failure(FileReason::NotReadToEnd));
        QUORRIX_SAME_STORE(*s, *before);
    }

    // A damaged file loaded and saved again keeps the records after the
    // lines it could not read.
    void unknownKindsDoNotLoseLaterRecords() {
        auto s = std::make_unique<Store>();
        const QByteArray damaged =
            crlf({" 3", " 0", " 2", "DC", "q1", "a1", "Essay", "DC", "q3", "a3", "||"});
        QVERIFY(readBytes(*s, damaged).ok);
        // Essay took slot 1 when read, so q3 went to slot 2 and the count of 3 still reaches it.
        // The new file keeps 3 and 2 in its header with two records below.
        QCOMPARE(written(*s, WriteMode::Whole),
                 crlf({" 3", " 0", " 2", "DC", "q1", "a1", "DC", "q3", "a3", "||"}));
    }

    // A kind line edited by hand may keep blanks or tabs after its code: the
    // record is read as its kind, and saved again without them.
    void kindLinesWithTrailingBlanks_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Fill>("expected");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("DC and a blank")
            << crlf({" 2", " 0", " 1", "DC ", "q", "a", "DC", "q2", "a2", "||"})
            << Fill(+[](Store& s) {
                   direct(s.Quests[0], "q", "a");
                   direct(s.Quests[1], "q2", "a2");
                   s.QuestCount = 2;
               })
            << crlf({" 2", " 0", " 1", "DC", "q", "a", "DC", "q2", "a2", "||"});
        // If the tab were kept as part of the kind, the record would be an unknown kind, and its
        // text, answer and list would each be taken for a kind and use up a slot.
        QTest::newRow("MC and a tab")
            << crlf({" 2", " 0", " 1", "MC\t", "q", "r", "w", "|", "DC", "q2", "a2", "||"})
            << Fill(+[](Store& s) {
                   multiple(s.Quests[0], "q", "r", {"w"});
                   direct(s.Quests[1], "q2", "a2");
                   s.QuestCount = 2;
               })
            << crlf({" 2", " 0", " 1", "MC", "q", "r", "w", "|", "DC", "q2", "a2", "||"});
        QTest::newRow("L, blanks and a tab") << crlf({" 1", " 0", " 0", "L  \t", "p.bmp", "x", " 1",
                                                      " 2", " 3", " 4", " 5", " 6", "|", "||"})
                                             << Fill(+[](Store& s) {
                                                    s.Quests[0].QType = "L";
                                                    s.Quests[0].PicFile = "p.bmp";
                                                    s.Quests[0].Labels[0] = {1, 2, 3, 4, 5, 6, "x"};
                                                    s.QuestCount = 1;
                                                })
                                             << crlf({" 1", " 0", " 0", "L", "p.bmp", "x", " 1",
                                                      " 2", " 3", " 4", " 5", " 6", "|", "||"});
    }
    void kindLinesWithTrailingBlanks() {
        QFETCH(QByteArray, file);
        QFETCH(Fill, expected);
        QFETCH(QByteArray, saved);
        const auto before = earlierTest();
        auto s = earlierTest();
        const FileResult r = readBytes(*s, file);
        QVERIFY2(r.ok, codeName(r.reason));
        QUORRIX_SAME_STORE(*s, *afterLoading(*before, *storeWith(expected)));
        // Writing from the loaded store shows that the kind was stored without its blanks, and not
        // merely recognised in spite of them.
        QCOMPARE(written(*s, WriteMode::Whole), saved);
    }

    // Saved through a real folder: the file holds exactly the test, replaces
    // the old one, and no temporary file is left beside it.
    // A test larger than the writer's buffer goes out in several pieces, and
    // a text larger than the buffer on its own: the bytes are the same as
    // line after line. A line break inside a text is a blank either way.
    void writtenInPieces() {
        auto s = std::make_unique<Store>();
        QByteArray expected = crlf({" 5", " 4", " 4"});
        for (int i = 0; i < 4; ++i) {
            // Four texts of slightly different lengths, the first 3,000,001 bytes, with the line
            // break at 0, 1000, 2000 and 3000. The boundaries between pieces so fall at shifting
            // places in the texts.
            std::string text(std::size_t(3000001 + i), char('a' + i));
            text[std::size_t(1000 * i)] = '\n';
            direct(s->Quests[i], "", "x");
            s->Quests[i].QText = text;
            text[std::size_t(1000 * i)] = ' ';
            expected += "DC\r\n" + QByteArray::fromStdString(text) + "\r\nx\r\n";
        }
        // 9 times 2 to the power 20 is 9,437,184 bytes in one answer.
        std::string huge(std::size_t(9) << 20, 'h');
        huge[5] = '\r';
        direct(s->Quests[4], "", "");
        s->Quests[4].Answers[0] = huge;
        huge[5] = ' ';
        expected += "DC\r\n\r\n" + QByteArray::fromStdString(huge) + "\r\n||\r\n";
        s->QuestCount = 5;
        s->EditPos = 4;
        QVERIFY(written(*s, WriteMode::Whole) == expected);

        QTemporaryDir dir;
        const fs::path file = fs::path(dir.path().toStdString()) / "Pieces.tst";
        // The same test once more through a file, where the bytes pass through a save's own stream
        // instead of a string stream.
        const FileResult r = WriteTest(*s, file, WriteMode::Whole);
        QVERIFY2(r.ok, codeName(r.reason));
        QVERIFY(fileBytes(file) == expected);
    }

    // A line break anywhere in a text, of any length up to a few words, is
    // written as a blank, and nothing else in the text changes.
    void lineBreaksBlankedAtEveryPlace() {
        for (const char lineBreak : {'\r', '\n'}) {
            // Lengths up to 26 with the break at each place make 351 cases for each of the two
            // characters. The letters all differ, so a byte moved or overwritten next to the break
            // would be noticed.
            for (std::size_t n = 1; n <= 26; ++n) {
                for (std::size_t at = 0; at < n; ++at) {
                    std::string text(n, 'x');
                    for (std::size_t i = 0; i < n; ++i)
                        text[i] = char('a' + i);
                    auto s = std::make_unique<Store>();
                    direct(s->Quests[0], "", "r");
                    s->Quests[0].QText = text;
                    s->Quests[0].QText[at] = lineBreak;
                    s->QuestCount = 1;
                    text[at] = ' ';
                    const QByteArray expected =
                        crlf({" 1", " 0", " 0", "DC", text.c_str(), "r", "||"});
                    QVERIFY2(written(*s, WriteMode::Whole) == expected,
                             QByteArray::number(qulonglong(n)) + " " +
                                 QByteArray::number(qulonglong(at)));
                }
            }
        }
    }

    // A save's stream takes single characters and pieces of every size, and
    // the file holds them in order.
    void savedInPiecesOfEverySize() {
        QTemporaryDir dir;
        const fs::path file = fs::path(dir.path().toStdString()) / "Pieces.tst";
        SaveFile save(file);
        // The order a save needs: open, write to the stream, commit. The target gets its new
        // content with the commit.
        QVERIFY(save.open().ok);
        std::string expected;
        for (int i = 0; i < 70000; ++i) {
            save.stream().put(char('a' + i % 26));
            expected += char('a' + i % 26);
        }
        // Sizes just below, at and well above 65536, then a tiny one and a full one again. With
        // the 70,000 single characters before them the file has 466,610 bytes. Each piece repeats
        // a digit taken from its size, so pieces out of order are likely to show.
        for (const std::size_t size : {std::size_t(65535), std::size_t(65536), std::size_t(200000),
                                       std::size_t(3), std::size_t(65536)}) {
            const std::string piece(size, char('0' + size % 10));
            save.stream().write(piece.data(), std::streamsize(piece.size()));
            expected += piece;
        }
        QVERIFY(save.commit().ok);
        QVERIFY(fileBytes(file).toStdString() == expected);
    }

    void fileRoundTrip() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const fs::path folder = dir.path().toStdString();
        const fs::path target = folder / "Maths.tst";
        putFile(target, "an older test");
        // The new content arrives as another file put in the place of the old one, which would
        // bring its own permissions. The save has to carry these over, as checked below.
        fs::permissions(target,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

        const auto example = storeWith(fillWorkedExample);
        const FileResult w = WriteTest(*example, target, WriteMode::Whole);
        QVERIFY2(w.ok, codeName(w.reason));
        QCOMPARE(fileBytes(target), WorkedExampleFile);
        QCOMPARE(folderNames(folder), QStringList{"Maths.tst"});
        QVERIFY(fs::status(target).permissions() ==
                (fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read));

        auto s = std::make_unique<Store>();
        const FileResult r = ReadTest(*s, target);
        QVERIFY2(r.ok, codeName(r.reason));
        QUORRIX_SAME_STORE(*s, *example);
    }

    // A list entry that is just "|" would cut the test short when it is read
    // again: such a test is not written, and the file already there stays.
    void listEndInsideAListIsRefused_data() {
        QTest::addColumn<bool>("label");
        QTest::newRow("a wrong choice") << false;
        QTest::newRow("a label") << true;
    }
    void listEndInsideAListIsRefused() {
        QFETCH(bool, label);
        auto s = std::make_unique<Store>();
        direct(s->Quests[0], "q", "a");
        if (label) {
            s->Quests[1].QType = "L";
            s->Quests[1].Labels[0].LabelText = "|";
        } else {
            multiple(s->Quests[1], "q", "r", {"fine", "|"});
        }
        s->QuestCount = 2;
        std::ostringstream out;
        const FileResult r = writeTestTo(*s, out, WriteMode::Whole);
        QVERIFY(!r.ok);
        // The argument is the question's number as a user counts, from 1, so slot 1 is reported as
        // 2.
        QCOMPARE(r,
                 FileResult::failure(
                     label ? FileReason::LabelIsListEnd : FileReason::WrongChoiceIsListEnd, {2}));
        // The lists are checked before the header goes out, so a refused test leaves the stream
        // untouched.
        QVERIFY(out.str().empty());

        QTemporaryDir dir;
        const fs::path target = fs::path(dir.path().toStdString()) / "Old.tst";
        putFile(target, "the test saved before");
        QVERIFY(!WriteTest(*s, target, WriteMode::Whole).ok);
        QCOMPARE(fileBytes(target), QByteArray("the test saved before"));

        // The subset without that question is written.
        const std::int16_t firstOnly[] = {0};
        QVERIFY(writeTestTo(*s, out, WriteMode::Subset, firstOnly).ok);
    }

    // The temporary file's name does not grow with the target's: every name
    // the folder can hold can be saved, and a longer one says so.
    void longNames_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<FileResult>("result");
        QTest::newRow("238 bytes") << 238 << FileResult();
        QTest::newRow("255 bytes, the longest") << 255 << FileResult();
        QTest::newRow("256 bytes") << 256 << FileResult::failure(FileReason::NameTooLong, {255});
    }
    void longNames() {
        QFETCH(int, length);
        QFETCH(FileResult, result);
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        // The rows are built around a limit of 255 bytes, so this is checked first. On a file
        // system with another limit the test fails here with a clear cause.
        QCOMPARE(SaveFile::longestName(folder), std::size_t(255));
        // The length includes the four bytes of the ending: 255 is 251 letters and .tst.
        const std::string name = std::string(std::size_t(length) - 4, 'n') + ".tst";
        const auto example = storeWith(fillWorkedExample);
        const FileResult w = WriteTest(*example, folder / name, WriteMode::Whole);
        QCOMPARE(w, result);
        QCOMPARE(folderNames(folder),
                 result.ok ? QStringList{QString::fromStdString(name)} : QStringList());
        if (w.ok)
            QCOMPARE(fileBytes(folder / name), WorkedExampleFile);
    }

    // A file nobody may write is not replaced: the system refuses it to an
    // ordinary user, and an administrator, whom the system lets write
    // anything, is held to its permissions.
    void readOnlyFileIsKept_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("saved");
        QTest::newRow("read-only for all") << 0444 << false;
        QTest::newRow("read-only for its owner alone") << 0400 << false;
        QTest::newRow("no permissions at all") << 0000 << false;
        QTest::newRow("writable by its owner") << 0644 << true;
        // A save must not need to read the old file in order to replace it.
        QTest::newRow("writable, not readable") << 0200 << true;
    }
    void readOnlyFileIsKept() {
        QFETCH(int, mode);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        const fs::path target = folder / "Kept.tst";
        putFile(target, "the test saved before");
        fs::permissions(target, fs::perms(mode));
        const FileResult w = WriteTest(*storeWith(fillWorkedExample), target, WriteMode::Whole);
        QCOMPARE(w.ok, saved);
        // A replaced file keeps its permissions, so under mode 0200 an ordinary user could not
        // read it back, nor under 0000. Without this step fileBytes would give an empty array for
        // them.
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
        QCOMPARE(fileBytes(target),
                 saved ? WorkedExampleFile : QByteArray("the test saved before"));
        if (!saved)
            QCOMPARE(w, FileResult::failure(FileReason::ReadOnly));
        QCOMPARE(folderNames(folder), QStringList{"Kept.tst"});
    }

    // What saves killed between writing and renaming leave is removed by
    // the next save of the same test, unless it may still be in use: last
    // written since this program started, or locked by the save writing it.
    void staleTemporaryFilesRemoved() {
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        const fs::path target = folder / "Maths.tst";
        const auto example = storeWith(fillWorkedExample);

        // Saves killed after writing, before renaming.
        auto killedSave = [&](const fs::path& file) {
            // The save runs in a child process that ends with _exit, so no destructor runs and the
            // temporary file stays, as after a kill. It also keeps the child from running on into
            // the rest of the test.
            const pid_t child = fork();
            if (child == 0) {
                SaveFile save(file);
                // The flush sends the text out to the file, because _exit does not empty the
                // stream's buffer.
                if (save.open())
                    save.stream() << "half a test" << std::flush;
                _exit(0);
            }
            int status = 0;
            // Waiting makes sure the child has ended and its lock is gone before the folder is
            // looked at.
            waitpid(child, &status, 0);
        };
        killedSave(target);
        const QStringList afterOne = folderNames(folder);
        QCOMPARE(afterOne.size(), 1);
        const fs::path killed = folder / afterOne.first().toStdString();
        QVERIFY(afterOne.first().startsWith(QLatin1Char('.')));
        QVERIFY(!afterOne.first().contains(QLatin1String("Maths")));
        killedSave(target);
        QStringList afterTwo = folderNames(folder);
        // The first leftover is still there, being too recent to be removed, so taking its name
        // out leaves that of the second.
        afterTwo.removeOne(afterOne.first());
        const fs::path fresh = folder / afterTwo.first().toStdString();
        killedSave(folder / "Other.tst");

        // An hour back lies before the start of this program, so files with this time count as
        // left by an earlier run.
        const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        auto oldFile = [&](const char* name) {
            putFile(folder / name, "left over");
            fs::last_write_time(folder / name, hourAgo);
        };
        fs::last_write_time(killed, hourAgo);
        // Of these five names just this one goes. The second will be locked, the third belongs to
        // another test, the fourth has a word where the twelve hex digits stand, and the last has
        // no leading dot.
        oldFile(".Maths.tst.0123456789ab.tmp"); // as earlier versions named them
        oldFile(".Maths.tst.fedcba987654.tmp");
        oldFile(".Other.tst.0123456789ab.tmp");
        oldFile(".Maths.tst.notes.tmp");
        oldFile("Maths.tst.0123456789ab.tmp");
        // A link under a temporary file's name is not a file a save left, so it stays as well.
        fs::create_symlink("Maths.tst", folder / ".Maths.tst.aaaaaaaaaaaa.tmp");
        // A save of another copy of the program, still writing.
        const int held = ::open((folder / ".Maths.tst.fedcba987654.tmp").c_str(), O_RDONLY);
        QVERIFY(held >= 0);
        // The lock belongs to this opening of the file, so the save below, opening the file anew,
        // finds it taken although it runs in the same process.
        QCOMPARE(::flock(held, LOCK_EX), 0);
        // Listed before the save: everything that must still be there, which is the folder without
        // the two files to be removed. The save adds the target alone.
        const QStringList others = [&] {
            QStringList names = folderNames(folder);
            names.removeOne(QString::fromStdString(killed.filename().string()));
            names.removeOne(".Maths.tst.0123456789ab.tmp");
            return names;
        }();

        const FileResult w = WriteTest(*example, target, WriteMode::Whole);
        ::close(held);
        QVERIFY2(w.ok, codeName(w.reason));
        QStringList expected = others;
        expected << "Maths.tst";
        expected.sort();
        QCOMPARE(folderNames(folder), expected);
        QVERIFY(fs::exists(fresh));
        QCOMPARE(fileBytes(target), WorkedExampleFile);
    }

    // Temporary files left by killed saves of any test are removed by the
    // first save in their folder, unless another copy of the program may
    // still be writing one: last written since the run started, or locked.
    // Later saves of the run look no more, however large the folder.
    void leftoversClearedOncePerRun() {
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        const fs::path target = folder / "Maths.tst";
        const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        // Stands for one run of the program. Its start divides old leftovers from recent ones, and
        // it remembers that a folder has been cleared.
        SaveSession run;
        auto leftover = [&](const std::string& test, fs::file_time_type written) {
            // The session makes the name, so these files look just like those of a real save.
            const fs::path temp = folder / run.tempName(test);
            putFile(temp, "half a test");
            fs::last_write_time(temp, written);
            return temp;
        };
        const fs::path stale = leftover("Other.tst", hourAgo);
        const fs::path fresh = leftover("Third.tst", fs::file_time_type::clock::now());
        const fs::path held = leftover("Fourth.tst", hourAgo);
        const int lock = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
        QVERIFY(lock >= 0);
        QCOMPARE(::flock(lock, LOCK_EX), 0);

        QVERIFY(SaveFile::replace(target, "first", SaveFile::Link::Follow, run).ok);
        QVERIFY(!fs::exists(stale));
        QVERIFY(fs::exists(fresh));
        QVERIFY(fs::exists(held));

        // Left after the folder was cleared: it stays until the next run.
        const fs::path later = leftover("Maths.tst", hourAgo);
        // This file is as old as the stale one removed above. It stays because the same session
        // does not search the folder a second time.
        QVERIFY(SaveFile::replace(target, "second", SaveFile::Link::Follow, run).ok);
        QVERIFY(fs::exists(later));
        QCOMPARE(fileBytes(target), QByteArray("second"));

        SaveSession nextRun;
        QVERIFY(SaveFile::replace(target, "third", SaveFile::Link::Follow, nextRun).ok);
        ::close(lock);
        QVERIFY(!fs::exists(later));
        // The file did not change, but its time now lies before the start of the session in
        // charge.
        QVERIFY(!fs::exists(fresh)); // written before this run started
        QVERIFY(fs::exists(held));
        QCOMPARE(fileBytes(target), QByteArray("third"));
    }

    // A save is flushed to disk before it replaces the old file, and a flush
    // that fails keeps the old file and says so.
    void flushedBeforeReplacing() {
        QTemporaryDir dir;
        const fs::path target = fs::path(dir.path().toStdString()) / "Maths.tst";
        putFile(target, "the test saved before");
        QByteArray inPlace;
        off_t flushedSize = -1;
        // The session calls this in place of fsync. The first call alone is recorded; later ones,
        // whatever they flush, are passed on without changing the notes.
        SaveSession watched([&](int fd) {
            if (flushedSize < 0) {
                inPlace = fileBytes(target);
                struct stat st {};
                if (::fstat(fd, &st) == 0)
                    flushedSize = st.st_size;
            }
            return ::fsync(fd);
        });
        QVERIFY(SaveFile::replace(target, "a new test", SaveFile::Link::Follow, watched).ok);
        QCOMPARE(inPlace, QByteArray("the test saved before"));
        // The new text is 10 bytes long, so all of it had reached the file when the flush was
        // asked for, and nothing was still held in a buffer.
        QCOMPARE(flushedSize, off_t(10));
        QCOMPARE(fileBytes(target), QByteArray("a new test"));
    }
    void failedFlushKeepsOldFile() {
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        const fs::path target = folder / "Maths.tst";
        putFile(target, "the test saved before");
        // Behaves like fsync on a failing disk: errno set and -1 returned.
        SaveSession failing([](int) {
            errno = EIO;
            return -1;
        });
        SaveFile save(target, SaveFile::Link::Follow, failing);
        QVERIFY(save.open().ok);
        save.stream() << "a new test";
        QCOMPARE(save.commit(), FileResult::failure(FileReason::NotWrittenToEnd));
        QCOMPARE(fileBytes(target), QByteArray("the test saved before"));
        // Checked while the save object still exists, so it is the failed commit that removed the
        // temporary file, not the destructor.
        QCOMPARE(folderNames(folder), QStringList{"Maths.tst"});
    }

    // A link in the place of the file, when the link is to be replaced: the
    // link goes, and what it pointed to, in the folder or outside it, stays
    // as it was.
    void linkReplacedItself_data() {
        QTest::addColumn<QString>("pointsTo");
        QTest::newRow("a test in the folder") << "Maths.tst";
        QTest::newRow("a file outside the folder") << "outside";
        QTest::newRow("a folder") << "Folder";
        QTest::newRow("nothing") << "Missing.tst";
    }
    void linkReplacedItself() {
        QFETCH(QString, pointsTo);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const fs::path folder = dir.path().toStdString();
        const fs::path outside = fs::path(elsewhere.path().toStdString()) / "notes.txt";
        putFile(folder / "Maths.tst", "a test");
        putFile(outside, "someone's notes");
        fs::create_directory(folder / "Folder");
        const fs::path link = folder / "rots";
        // A relative target is looked up from the folder the link is in, so it needs no path; the
        // file outside is given in full.
        fs::create_symlink(pointsTo == "outside" ? outside : fs::path(pointsTo.toStdString()),
                           link);

        QVERIFY(SaveFile::replace(link, " 0\r\n", SaveFile::Link::Replace).ok);
        // symlink_status looks at the link itself. Plain status would follow it, and could not
        // tell a link to a regular file from a new regular file.
        QVERIFY(fs::is_regular_file(fs::symlink_status(link)));
        QCOMPARE(fileBytes(link), QByteArray(" 0\r\n"));
        QCOMPARE(fileBytes(folder / "Maths.tst"), QByteArray("a test"));
        QCOMPARE(fileBytes(outside), QByteArray("someone's notes"));
        QVERIFY(fs::is_empty(folder / "Folder"));
        QCOMPARE(folderNames(folder), (QStringList{"Folder", "Maths.tst", "rots"}));
        QCOMPARE(folderNames(outside.parent_path()), QStringList{"notes.txt"});
    }

    // A test larger than the reader takes is never written: it would
    // replace the file with one that cannot be opened again. Whatever text
    // takes it over the limit, the old file stays and nothing is created;
    // a test of just the limit is written and opened again.
    void sizeLimitOnWriting_data() {
        QTest::addColumn<int>("grown");
        QTest::addColumn<int>("over");
        QTest::newRow("a question text, to the limit") << int(Grown::QuestionText) << 0;
        QTest::newRow("a question text, a byte over") << int(Grown::QuestionText) << 1;
        QTest::newRow("an answer, a byte over") << int(Grown::Answer) << 1;
        QTest::newRow("a right answer, a byte over") << int(Grown::RightAnswer) << 1;
        QTest::newRow("a wrong choice, a byte over") << int(Grown::WrongChoice) << 1;
        QTest::newRow("a label, a byte over") << int(Grown::LabelText) << 1;
        QTest::newRow("a picture's name, a byte over") << int(Grown::PictureFile) << 1;
        QTest::newRow("a subset, a byte over") << int(Grown::InSubset) << 1;
        QTest::newRow("a subset, far over") << int(Grown::InSubset) << (16 << 20);
    }
    void sizeLimitOnWriting() {
        QFETCH(int, grown);
        QFETCH(int, over);
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        const fs::path target = folder / "Big.tst";
        putFile(target, "the test saved before");

        auto s = std::make_unique<Store>();
        const Grown which = Grown(grown);
        std::string& text = grownText(*s, which);
        const WriteMode mode = which == Grown::InSubset ? WriteMode::Subset : WriteMode::Whole;
        // Both slots in reverse order. WriteTest gets the list in either mode, but it matters just
        // for the subset.
        const std::int16_t wrong[] = {1, 0};
        // The size before growing. Each x added is one byte in the file, so appending the
        // difference lands on the wanted size exactly, whatever the text already held.
        const std::uint64_t small = testFileSize(*s, mode, wrong);
        const std::uint64_t size = MaxTestFileBytes + std::uint64_t(over);
        text.append(size - small, 'x');
        // Makes sure the test really sits at the limit or past it before the save is judged.
        QCOMPARE(testFileSize(*s, mode, wrong), size);

        const FileResult w = WriteTest(*s, target, mode, wrong);
        QCOMPARE(folderNames(folder), QStringList{"Big.tst"});
        if (over == 0) {
            QVERIFY2(w.ok, codeName(w.reason));
            QCOMPARE(std::uint64_t(fs::file_size(target)), MaxTestFileBytes);
            // Only a question text is grown to just the limit, so comparing QText covers this row.
            auto again = std::make_unique<Store>();
            const FileResult r = ReadTest(*again, target);
            QVERIFY2(r.ok, codeName(r.reason));
            QCOMPARE(again->Quests[0].QText, s->Quests[0].QText);
            return;
        }
        const FileResult refusal =
            FileResult::failure(FileReason::WouldBeTooLarge, {std::int64_t(size), 64});
        QCOMPARE(w, refusal);
        QCOMPARE(fileBytes(target), QByteArray("the test saved before"));
        std::ostringstream out;
        QCOMPARE(writeTestTo(*s, out, mode, wrong), refusal);
        QVERIFY(out.str().empty());
        // Without an old file a refused save must not leave a new one either, not even an empty
        // one.
        fs::remove(target);
        QCOMPARE(WriteTest(*s, target, mode, wrong), refusal);
        QCOMPARE(folderNames(folder), QStringList());
    }

    // A test of Windows-1252 text loads, and is then held in UTF-8, in which
    // many of its characters take more bytes: "\x80" is the three bytes of
    // the euro sign. Saving it over its own file would make it three times
    // the size, too large to be opened again, so it is refused.
    void legacyTestGrownPastTheLimitIsKept() {
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        const fs::path file = folder / "Legacy.tst";
        // 23,068,672 bytes in the file, well under the limit of 67,108,864. As euro signs in UTF-8
        // they are three times that, 69,206,016.
        constexpr std::size_t Text = std::size_t(22) << 20;
        const QByteArray legacy =
            crlf({" 1", " 0", " 0", "DC"}) + QByteArray(Text, '\x80') + crlf({"", "a", "||"});
        putFile(file, legacy);

        auto s = std::make_unique<Store>();
        const FileResult r = ReadTest(*s, file);
        QVERIFY2(r.ok, codeName(r.reason));
        QCOMPARE(s->Quests[0].QText.size(), 3 * Text);
        QCOMPARE(s->Quests[0].QText.substr(0, 3), std::string("\xe2\x82\xac"));

        const FileResult w = WriteTest(*s, file, WriteMode::Whole);
        QCOMPARE(
            w, FileResult::failure(FileReason::WouldBeTooLarge, {std::int64_t(3 * Text + 25), 64}));
        QCOMPARE(fileBytes(file), legacy);
        QCOMPARE(folderNames(folder), QStringList{"Legacy.tst"});
    }

    void saveFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileReason>("reason");
        QTest::newRow("folder missing") << "missing/Maths.tst" << FileReason::NoFolder;
        QTest::newRow("a folder in its place") << "Folder.tst" << FileReason::FolderInItsPlace;
        // Joining an empty name to the folder gives a path that ends in a slash and has no file
        // name.
        QTest::newRow("no file name") << "" << FileReason::NoFileName;
    }
    void saveFailures() {
        QFETCH(QString, name);
        QFETCH(FileReason, reason);
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        fs::create_directory(folder / "Folder.tst");
        // With something inside, a save that removed the folder to make room for its file would be
        // noticed.
        putFile(folder / "Folder.tst" / "inside", "kept");

        const FileResult w =
            WriteTest(*storeWith(fillWorkedExample), folder / name.toStdString(), WriteMode::Whole);
        QVERIFY(!w);
        QCOMPARE(w, FileResult::failure(reason));
        QCOMPARE(folderNames(folder), QStringList{"Folder.tst"});
        QCOMPARE(fileBytes(folder / "Folder.tst" / "inside"), QByteArray("kept"));
    }

    // A save that runs out of room part-way leaves the old file as it was.
    void failedSaveKeepsOldFile() {
#ifdef QUORRIX_HAVE_FILE_SIZE_LIMIT
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        const fs::path target = folder / "Big.tst";
        putFile(target, WorkedExampleFile);

        // The process may write files of at most 100000 bytes meanwhile;
        // the largest test is several times that.
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error that the save can report.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Just the soft limit is lowered. The hard one stays, so the process can raise its limit
        // again afterwards.
        small.rlim_cur = 100000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const FileResult w = WriteTest(*storeWith(fillLargest), target, WriteMode::Whole);
        // Put back before any check, because a failing check returns at once and would leave the
        // tests that follow with the small limit.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);

        QVERIFY(!w);
        QCOMPARE(w, FileResult::failure(FileReason::NotWrittenToEnd));
        QCOMPARE(fileBytes(target), WorkedExampleFile);
        QCOMPARE(folderNames(folder), QStringList{"Big.tst"});
#else
        QSKIP("no file size limit on this system");
#endif
    }

    void openFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileReason>("reason");
        QTest::newRow("no such file") << "Missing.tst" << FileReason::NoSuchFile;
        QTest::newRow("a folder") << "Folder.tst" << FileReason::IsFolder;
    }
    void openFailures() {
        QFETCH(QString, name);
        QFETCH(FileReason, reason);
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        fs::create_directory(folder / "Folder.tst");
        const auto before = earlierTest();
        auto s = earlierTest();
        // Both refusals concern the path and not a line, so the expected result has no line
        // number.
        const FileResult r = ReadTest(*s, folder / name.toStdString());
        QVERIFY(!r);
        QCOMPARE(r, FileResult::failure(reason));
        QUORRIX_SAME_STORE(*s, *before);
    }

    // Only a regular file is read. Anything else is refused at once: a pipe
    // would hold the program until something wrote to it, a device would
    // be read for ever or give nothing. The pipe's writer hands a whole
    // test to any reader that waits for it.
    void specialFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileReason>("reason");
        QTest::newRow("a named pipe") << "Pipe.tst" << FileReason::IsNamedPipe;
        QTest::newRow("a link to a named pipe") << "ToPipe.tst" << FileReason::IsNamedPipe;
        QTest::newRow("a link to an endless device") << "Zero.tst" << FileReason::IsDevice;
        QTest::newRow("a link to an empty device") << "Null.tst" << FileReason::IsDevice;
        QTest::newRow("a link to nothing") << "Broken.tst" << FileReason::NoSuchFile;
    }
    void specialFiles() {
        QFETCH(QString, name);
        QFETCH(FileReason, reason);
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();
        // The pipe gets a complete, valid test, so a reader that did open it would succeed and be
        // caught by the checks below.
        PipeFeeder pipe((folder / "Pipe.tst").string(), WorkedExampleFile.toStdString());
        QVERIFY(pipe.made());
        fs::create_symlink("Pipe.tst", folder / "ToPipe.tst");
        fs::create_symlink("/dev/zero", folder / "Zero.tst");
        fs::create_symlink("/dev/null", folder / "Null.tst");
        fs::create_symlink("Missing.tst", folder / "Broken.tst");

        const auto before = earlierTest();
        auto s = earlierTest();
        const FileResult r = ReadTest(*s, folder / name.toStdString());
        QVERIFY(!r);
        QCOMPARE(r, FileResult::failure(reason));
        QUORRIX_SAME_STORE(*s, *before);
    }

    // A file larger than a test can be is refused before it is read, with
    // its size; one of the largest size allowed still loads.
    void sizeLimit() {
        constexpr std::uintmax_t Limit = std::uintmax_t(64) << 20;
        QTemporaryDir dir;
        const fs::path folder = dir.path().toStdString();

        // A test whose one question text fills it to the limit.
        const QByteArray head = crlf({" 1", " 0", " 0", "DC"});
        // The empty string ends the line of the question text, which is written between head and
        // tail.
        const QByteArray tail = crlf({"", "answer", "||"});
        // The head has 16 bytes and the tail 14, which leaves 67,108,834 for the text.
        const std::size_t textSize = Limit - std::size_t(head.size() + tail.size());
        const fs::path largest = folder / "Largest.tst";
        {
            // The block closes the stream, so that the size is asked for after the last bytes have
            // gone out.
            std::ofstream out(largest, std::ios::binary);
            out.write(head.constData(), head.size());
            const std::string text(textSize, 'x');
            out.write(text.data(), std::streamsize(text.size()));
            out.write(tail.constData(), tail.size());
        }
        QCOMPARE(fs::file_size(largest), Limit);
        auto s = std::make_unique<Store>();
        const FileResult loaded = ReadTest(*s, largest);
        QVERIFY2(loaded.ok, codeName(loaded.reason));
        QCOMPARE(s->Quests[0].QText.size(), textSize);
        QCOMPARE(s->Quests[0].Answers[0], std::string("answer"));
        fs::remove(largest);

        // Files with holes: they take no room on the disk. The reason names
        // the size and the limit in megabytes.
        const std::pair<std::uintmax_t, FileResult> tooLarge[] = {
            {Limit + 1, FileResult::failure(FileReason::SizeOverLimit, {67108865, 64})},
            {std::uintmax_t(1) << 30,
             FileResult::failure(FileReason::SizeOverLimit, {1073741824, 64})},
        };
        for (const auto& [size, refusal] : tooLarge) {
            const fs::path big = folder / "Big.tst";
            putFile(big, WorkedExampleFile);
            // The example stays at the front and zero bytes follow, so the beginning is a complete
            // test up to its end line. It is the size alone that can refuse it.
            fs::resize_file(big, size);
            const auto before = earlierTest();
            auto t = earlierTest();
            const FileResult r = ReadTest(*t, big);
            QVERIFY(!r);
            QCOMPARE(r, refusal);
            QUORRIX_SAME_STORE(*t, *before);
        }
    }
};

QTEST_GUILESS_MAIN(TestTestFile)
#include "tst_testfile.moc"
