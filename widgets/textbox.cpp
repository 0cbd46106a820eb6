// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/textbox.h"

#include <QLineEdit>

#include <limits>

namespace textbox {
QLineEdit* make(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}
} // namespace textbox
