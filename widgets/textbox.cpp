// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/textbox.h"

#include <limits>

namespace textbox {
// A parent owns the box; with a null one the caller must delete it.
LongTextBox* make(QWidget* parent) {
    auto* box = new LongTextBox(parent);
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}
} // namespace textbox
