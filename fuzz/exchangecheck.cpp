// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchangecheck.h"

#include "exchange/csvformat.h"
#include "exchange/giftformat.h"
#include "exchange/questionlist.h"
#include "model/store.h"
#include "model/testfile.h"

#include <memory>
#include <sstream>
#include <string_view>

namespace {

// Holds one reader's result to its promises and returns the first one broken as text, or nothing.
// A refusal need only have kept no questions. An import must fit a test, pass the test file
// writer, and come back equal, in number and order too, after a trip through its own format. That
// trip is handed in as a function, so both formats share the same checks.
std::string checkOne(const char* format, const ImportResult& r,
                     ImportResult (*again)(const std::vector<QuestRec>&)) {
    const std::string name(format);
    if (!r) {
        if (!r.questions.empty())
            return name + ": refused with questions kept";
        return {};
    }
    if (r.questions.empty() || r.questions.size() > std::size_t(Store::MaxQuests))
        return name + ": " + std::to_string(r.questions.size()) + " questions imported";
    // On the heap, as a store is large.
    auto store = std::make_unique<Store>();
    questionlist::putInStore(*store, r.questions);
    std::ostringstream out;
    if (const FileResult w = writeTestTo(*store, out, WriteMode::Whole); !w)
        return name + ": the test file writer refused the import: " + codeName(w.reason);
    const ImportResult back = again(r.questions);
    if (!back)
        return name + ": its own export was refused: " + codeName(back.reason) + " at " +
               std::to_string(back.row);
    if (back.questions != r.questions)
        return name + ": its own export read back other questions";
    return {};
}

ImportResult csvAgain(const std::vector<QuestRec>& q) {
    return csv::read(csv::write(q));
}

ImportResult giftAgain(const std::vector<QuestRec>& q) {
    return gift::read(gift::write(q));
}

} // namespace

// The same bytes go to both readers, whatever format they are in; GIFT is tried only when CSV had
// nothing to report.
std::string checkImport(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (std::string p = checkOne("csv", csv::read(bytes), csvAgain); !p.empty())
        return p;
    return checkOne("gift", gift::read(bytes), giftAgain);
}
