// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class Store;

// The first difference between two stores in words ("slot 3", "TestName"),
// or nothing when they are alike.

// The test itself: the slots, QuestCount and EditPos, all that a load sets.
std::string testDifference(const Store& a, const Store& b);

// Everything else the store holds: the name and the saving flags.
std::string stateDifference(const Store& a, const Store& b);

// Both.
std::string storeDifference(const Store& a, const Store& b);
