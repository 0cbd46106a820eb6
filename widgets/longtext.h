// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Texts of any length on controls. Qt lays out and shapes a control's whole
// text whenever it is set, drawn or measured, which takes seconds for a text
// of a few megabytes: the program keeps such texts whole, but shows only as
// much of them as the control can show.
namespace longtext {
// Up to this many characters a text is laid out whole, as Qt does; it is far
// more than any label or box of the program shows at once.
constexpr qsizetype ShownWhole = 4096;

// What a label or a button shows of a text: the text itself, or its first
// ShownWhole characters and an ellipsis, which still fill the control past
// its edge, so that it looks as it would with the whole text.
QString shownPart(const QString& text);
inline bool isCut(const QString& text) {
    return text.size() > ShownWhole;
}
} // namespace longtext
