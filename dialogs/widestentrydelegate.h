#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

// Gives every entry of a list the size of its widest one, for a list of
// uniform item sizes: such a list asks one entry for its size instead of
// measuring each, and with the widest entry's size no long entry is cut off.
class WidestEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The entry whose size every entry takes; none, each its own.
    void setWidest(const QModelIndex& widest) { widest_ = widest; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPersistentModelIndex widest_;
};
