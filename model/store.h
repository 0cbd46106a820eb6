#pragma once

#include "model/questrec.h"

#include <array>
#include <cstdint>
#include <string>

// The one test in memory and the counters and flags around it. The
// composition root owns the only instance; every window and helper gets a
// reference to it, and each test builds a fresh one.
class Store {
public:
    static constexpr int MaxQuests = 1000;

    std::array<QuestRec, MaxQuests> Quests;

    std::int16_t QuestCount = 0; // slots the test is counted to have
    std::int16_t EditPos = 0;    // slot shown in the editor
    std::string TestName;        // heading and file base name; empty: unnamed

    // The run.
    std::int16_t AskPos = 0;
    std::int16_t RightCount = 0;
    std::int16_t DoneCount = 0;
    std::array<std::int16_t, MaxQuests> WrongList{};
    std::int16_t WrongCount = 0;
    bool Running = false;
    bool AnswerTaken = false;
    bool AdvanceDue = false;
    std::int16_t ClockSecs = 0;
    std::int16_t ClockMins = 0;
    std::int16_t ClockHours = 0;

    // Saving the wrongly answered questions.
    bool SaveWrong = false;
    bool WrongAsked = false;

    // Label placement.
    bool AwaitAnchor = false;
    bool DragBox = false;
    std::int16_t LabelPos = 0;
    std::int16_t LabelsBefore = 0;

    // Labels are being placed: a label awaits its anchor or its box follows
    // the mouse. The main window's boxes and lines, and slot EditPos, belong
    // to the placement until OK confirms it.
    bool placingLabels() const { return AwaitAnchor || DragBox; }

    // Marks of one slot: one per label for a labelling question (up to its
    // first empty label), one for any other kind, the empty kind included.
    std::int16_t SlotMarks(int slot) const;

    // The number of marks the test is worth: SlotMarks over the counted
    // slots, 0 for an empty test. Derived every time, so it cannot drift.
    std::int16_t marksFigure() const;

    // The marks figure less one, as the file header carries it; 0 for an
    // empty test.
    std::int16_t MarkTally() const;
};
