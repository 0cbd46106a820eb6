// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

// The role a window reports to a screen reader. Qt gives a window built on a
// plain QWidget the role of a part of a window ("filler" on the
// accessibility bus), so a screen reader reads its caption with no word that
// a window opened; QMainWindow and QDialog report their roles themselves.
namespace windowrole {
// Makes window report role (QAccessible::Window or QAccessible::Dialog) with
// its caption as its name. Called in the window's constructor, before anyone
// reads the window.
void set(QWidget* window, QAccessible::Role role);
} // namespace windowrole
