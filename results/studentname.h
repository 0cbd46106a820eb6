// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The name of the student at the computer, kept in the user's settings so
// that each student of a class sharing one computer has runs of their own.
// Empty until one is set.
class StudentName {
public:
    // Read afresh from the settings at each call.
    static QString get();
    // Blanks around the name are dropped; an empty name is no name.
    static void set(const QString& name);
};
