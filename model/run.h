// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class RandomSource;
struct QuestRec;

// One run of the test in the store: the slot asked, the marks counted, the
// questions answered wrongly and the time taken, with the rules that change
// them. The runner drives it and shows what it says; the last run's results
// stay until the next run starts, for the saving of the wrong answers.
class Run {
public:
    // Wrong choices offered at most, so that the right answer always has one
    // of the twelve choice buttons. A twelfth, which only a test file can
    // hold, is left out.
    static constexpr int MaxWrongShown = 11;

    std::int16_t AskPos = 0;
    std::int16_t RightCount = 0;
    std::int16_t DoneCount = 0;
    std::array<std::int16_t, Store::MaxQuests> WrongList{};
    std::int16_t WrongCount = 0;
    bool Running = false;
    std::int16_t ClockSecs = 0;
    std::int16_t ClockMins = 0;
    std::int16_t ClockHours = 0;

    // What became of one question marked in the run, for the record of
    // results: its slot and text as asked, its verdict (right when every
    // mark of it was) and the answer given as typed or chosen. A labelling
    // question's answer is its typed labels in order, joined by
    // LabelSeparator.
    struct Outcome {
        std::int16_t slot = 0;
        std::string question;
        bool right = false;
        std::string answer;
    };
    static constexpr std::string_view LabelSeparator = " | ";
    // The questions marked in the run, in the order asked; started afresh
    // with each run, kept after it ends as the counters are.
    std::vector<Outcome> Outcomes;

    // A new run from the first slot: every counter, the wrong list and the
    // clock back to 0.
    void start();
    // The run is over; its counters and wrong list stay.
    void stop();
    // One second of the run.
    void tick();
    // The time taken, "h:m:s" without leading zeros ("0:1:5").
    std::string clockText() const;

    // The question of slot AskPos; none when the test is at its end: AskPos
    // past the last slot, or a slot that holds no question of a known kind.
    const QuestRec* asked(const Store& store) const;
    // The next slot is asked.
    void next() { ++AskPos; }
    // The questions a run of the store asks: the slots from the first up to
    // the one at which it ends. A question is told to the student as "3 of
    // 8" by this count.
    static int questionCount(const Store& store);

    // Marking the question asked, each counted as done and, when right, as
    // right; a question with any wrong mark is listed once as wrong.
    bool markDirect(const QuestRec& quest, std::string_view typed);
    bool markChoice(const QuestRec& quest, std::string_view chosen);
    // One verdict per label, up to the question's first empty one.
    std::vector<bool> markLabels(const QuestRec& quest, const std::vector<std::string>& typed);

    // The slots answered wrongly, in the order they were asked.
    std::span<const std::int16_t> wrongSlots() const;

    // The score's percentage of right marks among those done.
    int scorePercent() const;

    // A typed answer is right when it is the expected one whatever its
    // letter case (Unicode's full folding: "STRASSE" is "Straße") and the
    // blanks and tabs around either; accents and the blanks between words
    // count. A blank the student cannot see costs no mark.
    static bool sameAnswer(std::string_view typed, std::string_view expected);
    // The choices of a multiple-choice question in the order offered: its
    // wrong choices up to the first empty one, then the right answer,
    // shuffled by 101 swaps of two places drawn from the generator.
    static std::vector<std::string> choicesOf(const QuestRec& quest, RandomSource& random);

private:
    void recordWrong();
    void recordOutcome(const QuestRec& quest, bool right, std::string answer);
};
