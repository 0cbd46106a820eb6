// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

// Back colours of the display controls: a text box's colour is its base, any
// other control's the filled background.
namespace backcolour {
void set(QWidget* w, const QColor& colour);
QColor of(const QWidget* w);

QColor green();
QColor red();
QColor systemWindowBackground(); // normal back colour of text boxes
QColor systemButtonFace();       // normal back colour of option buttons
} // namespace backcolour
