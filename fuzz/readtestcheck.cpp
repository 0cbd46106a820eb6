#include "readtestcheck.h"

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
    s.AskPos = 3;
    s.RightCount = 2;
    s.DoneCount = 4;
    s.WrongList[0] = 1;
    s.WrongList[1] = 4;
    s.WrongCount = 2;
    s.Running = s.AnswerTaken = s.AdvanceDue = true;
    s.ClockSecs = 5;
    s.ClockMins = 4;
    s.ClockHours = 1;
    s.SaveWrong = s.WrongAsked = s.AwaitAnchor = s.DragBox = true;
    s.LabelPos = 2;
    s.LabelsBefore = 1;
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

struct Outcome {
    FileResult result;
    std::unique_ptr<Store> store;
};

Outcome readInto(const Store& start, std::string_view bytes) {
    Outcome o{{}, std::make_unique<Store>(start)};
    std::istringstream in{std::string(bytes)};
    o.result = readTestFrom(*o.store, in);
    return o;
}

std::string writeWhole(const Store& s) {
    std::ostringstream out;
    writeTestTo(s, out, WriteMode::Whole);
    return out.str();
}

// What a store would be after loading the test of another one.
std::unique_ptr<Store> withTestOf(const Store& start, const Store& loaded) {
    auto s = std::make_unique<Store>(start);
    s->Quests = loaded.Quests;
    s->QuestCount = loaded.QuestCount;
    s->EditPos = loaded.EditPos;
    return s;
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

std::string checkRefusal(const Outcome& o, const Store& start) {
    if (o.result.reason.empty())
        return "a refusal without a reason";
    if (o.result.line < 0)
        return "a refusal naming a negative line";
    if (const std::string d = storeDifference(start, *o.store); !d.empty())
        return "a refused read changed the store: " + d;
    return {};
}

} // namespace

std::string checkReadTest(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Outcome a = readInto(earlierTest(), bytes);
    const Outcome b = readInto(freshStore(), bytes);

    if (a.result.ok != b.result.ok || a.result.reason != b.result.reason ||
        a.result.line != b.result.line)
        return "the outcome depends on the test held before";
    if (!a.result) {
        if (std::string p = checkRefusal(a, earlierTest()); !p.empty())
            return p;
        return checkRefusal(b, freshStore());
    }

    const Store& loaded = *a.store;
    if (loaded.QuestCount < 0 || loaded.QuestCount > Store::MaxQuests)
        return "QuestCount out of range";
    if (loaded.EditPos < 0 || loaded.EditPos >= Store::MaxQuests)
        return "EditPos out of range";
    if (std::string d = storeDifference(*withTestOf(earlierTest(), loaded), loaded); !d.empty())
        return "a load changed more than the test: " + d;
    if (std::string d = storeDifference(*withTestOf(freshStore(), loaded), *b.store); !d.empty())
        return "something of the earlier test was left: " + d;

    const std::string first = writeWhole(loaded);
    const Outcome again = readInto(freshStore(), first);
    if (!again.result)
        return "the written file is refused: " + again.result.reason;
    if (withoutMarksLine(writeWhole(*again.store)) != withoutMarksLine(first))
        return "the written file does not read back to itself";
    return {};
}
