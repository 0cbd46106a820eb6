// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store.h"

#include "model/kinds.h"

std::int16_t Store::slotMarks(int slot) const {
    const QuestRec& q = Quests[slot];
    if (q.QType != kinds::Labelling)
        return 1;
    return static_cast<std::int16_t>(q.labelCount());
}

std::int16_t Store::marksFigure() const {
    int sum = 0;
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
