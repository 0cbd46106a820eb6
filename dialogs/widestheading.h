// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetrics>
#include <QStringList>

// How wide the list of Open Test must make its entries.
namespace widestheading {

// The width in pixels that the widest of the headings needs in that font,
// 0 for none. It is found without shaping each of perhaps tens of thousands
// of texts: a heading of simple letters is taken as the sum of its letters'
// widths (each letter measured once), with room for kerning; any other is
// shaped whole.
int width(const QStringList& headings, const QFontMetrics& metrics);

} // namespace widestheading
