// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/missedtablemodel.h"

// Shows a list of missed questions as a table that cannot be edited, one row to a question.
// setMissed() replaces the whole list, and the view then asks for the counts and the cells again.
// data() makes each text when it is asked for, with answersText() joining a question's wrong
// answers into one cell.
MissedTableModel::MissedTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void MissedTableModel::setMissed(std::vector<MissedQuestion> missed) {
    // The change must lie between the two reset calls, as views hold indexes into the old rows
    // until then.
    beginResetModel();
    missed_ = std::move(missed);
    endResetModel();
}

int MissedTableModel::rowCount(const QModelIndex& parent) const {
    // The cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(missed_.size());
}

int MissedTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString MissedTableModel::answersText(const MissedQuestion& q) const {
    QStringList parts;
    // In English, Rome given 3 times and a blank given once read "Rome (3 times); (no answer)
    // (once)".
    for (const MissedQuestion::Answer& a : q.answers) {
        // What was typed may run over lines; the table shows it on one.
        QString text = a.text.simplified();
        if (text.isEmpty())
            text = tr("(no answer)");
        // English counts one apart; the other counts take the plural form.
        parts << (a.count == 1 ? tr("%1 (once)") : tr("%1 (%n times)", nullptr, a.count))
                     .arg(text);
    }
    return parts.join(QStringLiteral("; "));
}

QVariant MissedTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(missed_.size()))
        return {};
    const MissedQuestion& q = missed_[std::size_t(index.row())];
    if (role == Qt::TextAlignmentRole)
        return index.column() == WrongCount ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                            : QVariant();
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Question:
        // Slots count from 0: a question without text in slot 4 is shown as Question 5.
        return q.question.trimmed().isEmpty() ? tr("Question %1").arg(locale_.toString(q.slot + 1))
                                              : q.question.simplified();
    case WrongCount:
        return locale_.toString(q.wrongCount);
    case Answers:
        return answersText(q);
    default:
        return {};
    }
}

QVariant MissedTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case Question:
        return tr("Question");
    case WrongCount:
        return tr("Times wrong");
    case Answers:
        return tr("Wrong answers given most");
    default:
        return {};
    }
}
