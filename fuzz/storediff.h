#pragma once

#include <string>

class Store;

// The first difference between two stores in words ("slot 3", "TestName"),
// or nothing when they hold the same test and the same state.
std::string storeDifference(const Store& a, const Store& b);
