// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// Gives every entry of a list the size its widest text needs, for a list of
// uniform item sizes: such a list asks one entry for its size instead of
// measuring each, and with the widest text's width no long entry is cut
// off.
class WidestEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The width in pixels of the widest text among the entries; below 0,
    // each entry its own size.
    void setWidestText(int width) { widestText_ = width; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int widestText_ = -1;
};
