// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/widestentrydelegate.h"

#include <QFontMetrics>

QSize WidestEntryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (widestText_ >= 0) {
        // The entry's margins and icon room stay; its text gives way to the
        // widest.
        const int own = option.fontMetrics.horizontalAdvance(index.data().toString());
        size.setWidth(size.width() - own + widestText_);
    }
    return size;
}
