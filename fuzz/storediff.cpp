// SPDX-License-Identifier: GPL-3.0-or-later
#include "storediff.h"

#include "model/store.h"

// Compares two stores and names the first difference, or gives an empty text. The macro returns
// from the function it stands in, so a later field is reached only when those before it are equal.
#define QUORRIX_SAME(field)                                                                        \
    if (a.field != b.field)                                                                        \
        return #field;

std::string testDifference(const Store& a, const Store& b) {
    for (int i = 0; i < Store::MaxQuests; ++i)
        if (!(a.Quests[i] == b.Quests[i]))
            return "slot " + std::to_string(i);
    QUORRIX_SAME(QuestCount)
    QUORRIX_SAME(EditPos)
    return {};
}

std::string stateDifference(const Store& a, const Store& b) {
    QUORRIX_SAME(TestName)
    QUORRIX_SAME(SaveWrong)
    QUORRIX_SAME(WrongAsked)
    return {};
}

#undef QUORRIX_SAME

// A difference in the test hides one in the state.
std::string storeDifference(const Store& a, const Store& b) {
    std::string d = testDifference(a, b);
    return d.empty() ? stateDifference(a, b) : d;
}
