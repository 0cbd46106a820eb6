// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/longtextbox.h"

class QWidget;

namespace textbox {
// A one-line text box that holds a text of any length: Qt's boxes keep only
// their first 32,767 characters, and a question, an answer or a label cut
// there would be stored, marked and saved cut; and they lay a text of a few
// megabytes out whole on every key, which LongTextBox does not.
LongTextBox* make(QWidget* parent);
} // namespace textbox
