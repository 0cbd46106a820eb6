// SPDX-License-Identifier: GPL-3.0-or-later
#include "readtestcheck.h"

#include "memoryfile.h"
#include "storediff.h"

#include "model/store.h"
#include "model/testfile.h"

#include <memory>
#include <sstream>
#include <string_view>

void fillEarlierTest(Store& s) {
    const char* kinds[] = {"DC", "MC", "L"};
    auto fillSlot = [&](int i) {
        QuestRec& q = s.Quests[i];
        const std::string n = std::to_string(i);
        q.QType = kinds[i % 3];
        q.QText = "old text " + n;
        q.RightAnswer = "old right " + n;
        q.PicFile = "old" + n + ".bmp";
        for (int k = 0; k < QuestRec::ListSize; ++k) {
            q.Answers[k] = "old " + n + "/" + std::to_string(k);
            q.Labels[k] = {10, 20, 30, 40, 50, 60, "old label " + std::to_string(k)};
        }
    };
    for (int i = 0; i < 6; ++i)
        fillSlot(i);
    fillSlot(8); // beyond the slot that ends the test
    s.QuestCount = 6;
    s.EditPos = 5;
    s.TestName = "Earlier";
    s.SaveWrong = s.WrongAsked = true;
}

namespace {

const Store& earlierTest() {
    static const std::unique_ptr<Store> store = [] {
        auto s = std::make_unique<Store>();
        fillEarlierTest(*s);
        return s;
    }();
    return *store;
}

const Store& freshStore() {
    static const auto store = std::make_unique<Store>();
    return *store;
}

// A store a read goes into, kept from one input to the next: a store is
// large, and fuzzing runs many thousands of inputs. It is set back to its
// start only when the last read may have changed it.
struct WorkStore {
    std::unique_ptr<Store> store = std::make_unique<Store>();
    bool changed = true;
};

FileResult readInto(WorkStore& work, const Store& start, std::string_view bytes) {
    if (work.changed)
        *work.store = start;
    work.changed = true;
    std::istringstream in{std::string(bytes)};
    return readTestFrom(*work.store, in);
}

// The same read through the reader's file form, from a file in memory that
// holds the bytes.
FileResult readFileInto(WorkStore& work, const Store& start, const std::string& path) {
    if (work.changed)
        *work.store = start;
    work.changed = true;
    return ReadTest(*work.store, path);
}

std::string resultText(const FileResult& r) {
    return std::string(codeName(r.reason)) + " at line " + std::to_string(r.line);
}

std::string writeWhole(const Store& s) {
    std::ostringstream out;
    writeTestTo(s, out, WriteMode::Whole);
    return out.str();
}

// The file less its third line, the marks figure: slots after a gap count
// towards it in memory but are not written, so it may change once.
std::string withoutMarksLine(const std::string& file) {
    std::size_t at = 0;
    for (int i = 0; i < 2 && at != std::string::npos; ++i)
        at = file.find('\n', at) + 1;
    const std::size_t end = file.find('\n', at);
    if (at == 0 || end == std::string::npos)
        return file;
    return file.substr(0, at) + file.substr(end + 1);
}

} // namespace

std::string checkReadTest(const std::uint8_t* data, std::size_t size) {
    static WorkStore earlier, fresh, again;
    static MemoryFile file;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const FileResult r = readInto(earlier, earlierTest(), bytes);
    const Store& a = *earlier.store;

    // The same bytes read into a fresh store through the file form give the
    // same result; grown past the largest size a test can be, the file is
    // refused before it is read, and a test loaded stays as it is (seen
    // below, where the two tests are compared).
    if (file.path().empty() || !file.hold(bytes))
        return "the file in memory could not be made";
    if (const FileResult rf = readFileInto(fresh, freshStore(), file.path()); rf != r)
        return "read from a file into a fresh store the bytes give " + resultText(rf) +
               ", from a stream into the earlier test " + resultText(r);
    const std::uint64_t tooLarge = MaxTestFileBytes + 1;
    if (!file.grow(tooLarge))
        return "the file in memory could not grow";
    if (const FileResult big = ReadTest(*fresh.store, file.path());
        big != FileResult::failure(FileReason::SizeOverLimit,
                                   {static_cast<std::int64_t>(tooLarge),
                                    static_cast<std::int64_t>(MaxTestFileBytes >> 20)}))
        return "a file larger than a test can be gives " + resultText(big);

    if (!r) {
        if (r.reason == FileReason::None)
            return "a refusal without a reason";
        if (r.line < 0)
            return "a refusal naming a negative line";
        if (const std::string d = storeDifference(earlierTest(), a); !d.empty())
            return "a refused read changed the store: " + d;
        earlier.changed = false;
        return {};
    }

    if (a.QuestCount < 0 || a.QuestCount > Store::MaxQuests)
        return "QuestCount out of range";
    if (a.EditPos < 0 || a.EditPos >= Store::MaxQuests)
        return "EditPos out of range";
    if (std::string d = stateDifference(a, earlierTest()); !d.empty())
        return "a load changed more than the test: " + d;
    // The file read into a fresh store gives the same test: nothing of the
    // earlier one was left.
    if (std::string d = testDifference(a, *fresh.store); !d.empty())
        return "something of the earlier test was left: " + d;

    const std::string first = writeWhole(a);
    if (testFileSize(a, WriteMode::Whole) != first.size())
        return "the size counted before writing is not the size written";
    if (const FileResult rw = readInto(again, freshStore(), first); !rw)
        return std::string("the written file is refused: ") + codeName(rw.reason);
    if (withoutMarksLine(writeWhole(*again.store)) != withoutMarksLine(first))
        return "the written file does not read back to itself";
    return {};
}
