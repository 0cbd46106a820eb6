// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/longtext.h"

namespace longtext {
QString shownPart(const QString& text) {
    if (!isCut(text))
        return text;
    qsizetype end = ShownWhole;
    // Never half of a character outside the first plane.
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + QChar(0x2026);
}
} // namespace longtext
