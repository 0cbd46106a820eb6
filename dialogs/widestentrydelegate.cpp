#include "dialogs/widestentrydelegate.h"

QSize WidestEntryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    return QStyledItemDelegate::sizeHint(option, widest_.isValid() ? QModelIndex(widest_) : index);
}
