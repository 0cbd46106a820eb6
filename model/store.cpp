// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store.h"

#include "model/kinds.h"

#include <algorithm>

std::int16_t Store::slotMarks(int slot) const {
    const QuestRec& q = Quests[slot];
    if (q.QType != kinds::Labelling)
        return 1;
    return static_cast<std::int16_t>(q.labelCount());
}

std::int16_t Store::marksFigure() const {
    int sum = 0;
    // The second bound keeps the index inside Quests should QuestCount be above 1000.
    for (int i = 0; i < QuestCount && i < MaxQuests; ++i)
        sum += slotMarks(i);
    return static_cast<std::int16_t>(sum);
}

std::int16_t Store::markTally() const {
    if (QuestCount == 0)
        return 0;
    return static_cast<std::int16_t>(marksFigure() - 1);
}

void Store::countEditPos() {
    if (QuestCount < EditPos + 1)
        QuestCount = static_cast<std::int16_t>(EditPos + 1);
}

void Store::deleteEditPos() {
    // The whole array moves, so that nothing beyond the count is left out
    // of step with the slots before it.
    std::move(Quests.begin() + EditPos + 1, Quests.end(), Quests.begin() + EditPos);
    // The move leaves this slot's numbers in place and its texts unspecified.
    Quests.back() = QuestRec{};
    if (EditPos < QuestCount)
        --QuestCount;
    // With three questions and EditPos 2, the count drops to 2 and EditPos to 1.
    if (EditPos >= QuestCount && EditPos > 0)
        EditPos = static_cast<std::int16_t>(std::max(QuestCount - 1, 0));
}

bool Store::insertAtEditPos() {
    if (QuestCount >= MaxQuests)
        return false;
    // Moved from the back, as the ranges overlap and a forward move would overwrite slots not yet
    // moved.
    std::move_backward(Quests.begin() + EditPos, Quests.end() - 1, Quests.end());
    Quests[EditPos] = QuestRec{};
    // An empty question put at or past the count is left uncounted; countEditPos() can count it.
    if (EditPos < QuestCount)
        ++QuestCount;
    return true;
}
