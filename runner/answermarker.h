// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Run;
class TestDisplay;
struct QuestRec;

// Marks the answer to the question on display: reads it from the test
// display, counts it in the run, and shows the ticks, crosses and right
// answers.
class AnswerMarker {
public:
    explicit AnswerMarker(TestDisplay& display);

    // The question asked, of a kind a run asks. Returns whether every mark
    // of it was right.
    bool mark(const QuestRec& quest, Run& run);

private:
    bool markDirect(const QuestRec& quest, Run& run);
    bool markChoice(const QuestRec& quest, Run& run);
    bool markLabels(const QuestRec& quest, Run& run);

    TestDisplay& display_;
};
