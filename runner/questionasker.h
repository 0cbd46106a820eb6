// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class RandomSource;
class TestDisplay;
struct QuestRec;

// Shows a question of a run on the test display: its text and answer box,
// its choices in a mixed order, or its picture with its label lines and
// empty boxes; OK shows and the answer takes the keyboard focus.
class QuestionAsker {
public:
    QuestionAsker(TestDisplay& display, RandomSource& random);

    // The question is of a kind a run asks, told as question number of
    // count.
    void show(const QuestRec& quest, int number, int count);

private:
    TestDisplay& display_;
    RandomSource& random_;
};
