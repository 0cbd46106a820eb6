// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/questrec.h"

#include <array>
#include <cstdint>
#include <string>

// The one test in memory and the flags around it (a run's own counters
// are the Run's). The
// composition root owns the only instance; every window and helper gets a
// reference to it, and each test builds a fresh one.
class Store {
public:
    static constexpr int MaxQuests = 1000;

    std::array<QuestRec, MaxQuests> Quests;

    std::int16_t QuestCount = 0; // slots the test is counted to have
    std::int16_t EditPos = 0;    // slot shown in the editor
    // The heading: the name of the test's file without ".tst", in the bytes
    // the system keeps (UTF-8 for a heading typed, perhaps none for a file
    // from elsewhere); empty while the test is unnamed.
    std::string TestName;

    // Saving the wrongly answered questions.
    bool SaveWrong = false;
    bool WrongAsked = false;

    // Marks of one slot: one per label for a labelling question (up to its
    // first empty label), one for any other kind, the empty kind included.
    std::int16_t slotMarks(int slot) const;

    // The number of marks the test is worth: slotMarks over the counted
    // slots, 0 for an empty test. Derived every time, so it cannot drift.
    std::int16_t marksFigure() const;

    // The slot shown in the editor is counted in the test: QuestCount is
    // raised to EditPos + 1 where it is lower.
    void countEditPos();

    // The marks figure less one, as the file header carries it; 0 for an
    // empty test.
    std::int16_t markTally() const;

    // Removes the question at EditPos; the later ones move up a slot and the
    // last slot is freed. A counted question leaves the count one lower, and
    // EditPos stays on the last question when it was on the one removed.
    void deleteEditPos();

    // An empty question at EditPos, the later ones moved down a slot; false,
    // with nothing changed, when the test already fills every slot, since
    // the last question would fall off.
    bool insertAtEditPos();
};
