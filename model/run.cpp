// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/run.h"

#include "model/kinds.h"
#include "model/lettercase.h"
#include "model/numbers.h"
#include "model/questrec.h"
#include "model/randomsource.h"

#include <algorithm>
#include <utility>

// Keeps the count of one run and marks the answers given in it. The calls go in a fixed order:
// start(), then for each question asked(), one of the mark methods and next(), until asked() gives
// null. Marking files its result under the current AskPos, so it must come before next(). stop()
// puts AskPos back to 0, but the counters and outcomes can still be read until the next start().
void Run::start() {
    // WrongList keeps its old entries; with the count at 0, wrongSlots() shows none of them.
    WrongCount = 0;
    ClockSecs = 0;
    ClockMins = 0;
    ClockHours = 0;
    RightCount = 0;
    DoneCount = 0;
    Outcomes.clear();
    Running = true;
    AskPos = 0;
}

void Run::stop() {
    Running = false;
    AskPos = 0;
}

void Run::tick() {
    ++ClockSecs;
    if (ClockSecs == 60) {
        ClockSecs = 0;
        ++ClockMins;
    }
    // Tested after the seconds have carried, so 0:59:59 becomes 1:0:0 in a single tick.
    if (ClockMins == 60) {
        ClockMins = 0;
        ++ClockHours;
    }
}

std::string Run::clockText() const {
    return std::to_string(ClockHours) + ':' + std::to_string(ClockMins) + ':' +
           std::to_string(ClockSecs);
}

int Run::questionCount(const Store& store) {
    // A separate Run walks the slots by the same rule as a real one, so a run in progress keeps
    // its place.
    Run probe;
    while (probe.asked(store))
        probe.next();
    return probe.AskPos;
}

const QuestRec* Run::asked(const Store& store) const {
    if (AskPos < 0 || AskPos >= Store::MaxQuests)
        return nullptr;
    const QuestRec& q = store.Quests[AskPos];
    // The first slot of another kind ends the run, even if questions follow it.
    if (q.QType == kinds::Direct || q.QType == kinds::Multiple || q.QType == kinds::Labelling)
        return &q;
    return nullptr;
}

bool Run::markDirect(const QuestRec& quest, std::string_view typed) {
    ++DoneCount;
    const bool right = sameAnswer(typed, quest.Answers[0]);
    if (right)
        ++RightCount;
    else
        recordWrong();
    recordOutcome(quest, right, std::string(typed));
    return right;
}

bool Run::markChoice(const QuestRec& quest, std::string_view chosen) {
    ++DoneCount;
    // Compared as exact text, not by position, so the shuffling in choicesOf() does not matter.
    const bool right = chosen == quest.RightAnswer;
    if (right)
        ++RightCount;
    else
        recordWrong();
    recordOutcome(quest, right, std::string(chosen));
    return right;
}

// Each label is a mark of its own: two right out of three add 2 to RightCount and 3 to DoneCount,
// yet the slot is listed as wrong once.
std::vector<bool> Run::markLabels(const QuestRec& quest, const std::vector<std::string>& typed) {
    std::vector<bool> verdicts;
    bool recorded = false;
    const int count = quest.labelCount();
    for (int k = 0; k < count; ++k) {
        // A label with no typed entry is marked as an empty answer.
        const std::string_view answer =
            k < static_cast<int>(typed.size()) ? std::string_view(typed[k]) : std::string_view();
        const bool right = sameAnswer(answer, quest.Labels[k].LabelText);
        if (right) {
            ++RightCount;
        } else if (!recorded) {
            recordWrong();
            recorded = true;
        }
        ++DoneCount;
        verdicts.push_back(right);
    }
    std::string answer;
    // Separators are added for missing entries too, so each answer keeps its label's place.
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            answer += LabelSeparator;
        if (k < static_cast<int>(typed.size()))
            answer += typed[k];
    }
    recordOutcome(quest, !recorded, std::move(answer));
    return verdicts;
}

void Run::recordOutcome(const QuestRec& quest, bool right, std::string answer) {
    Outcomes.push_back({AskPos, quest.QText, right, std::move(answer)});
}

void Run::recordWrong() {
    // Each slot is marked at most once in a run, so the list cannot overflow;
    // the check keeps it so whatever the counters hold.
    if (WrongCount < 0 || WrongCount >= Store::MaxQuests)
        return;
    WrongList[WrongCount] = AskPos;
    ++WrongCount;
}

std::span<const std::int16_t> Run::wrongSlots() const {
    // A negative count would turn into a huge size without the clamp.
    return {WrongList.data(),
            static_cast<std::size_t>(std::clamp<int>(WrongCount, 0, Store::MaxQuests))};
}

int Run::scorePercent() const {
    return numbers::scorePercent(RightCount, DoneCount);
}

namespace {
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t";
    const std::size_t first = text.find_first_not_of(Blanks);
    // Without this, substr would throw on text that is empty or all blanks.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}
} // namespace

bool Run::sameAnswer(std::string_view typed, std::string_view expected) {
    typed = trimmed(typed);
    expected = trimmed(expected);
    return typed == expected || lettercase::fold(typed) == lettercase::fold(expected);
}

std::vector<std::string> Run::choicesOf(const QuestRec& quest, RandomSource& random) {
    std::vector<std::string> list;
    for (int k = 0; k < MaxWrongShown && !quest.Answers[k].empty(); ++k)
        list.push_back(quest.Answers[k]);
    list.push_back(quest.RightAnswer);

    const int size = static_cast<int>(list.size());
    for (int swap = 0; swap < 101; ++swap) {
        // next() stays below 1, so with four choices the index is at most 3.
        const int p = static_cast<int>(size * random.next());
        const int q = static_cast<int>(size * random.next());
        if (p != q)
            std::swap(list[p], list[q]);
    }
    return list;
}
