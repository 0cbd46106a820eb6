// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/resultrows.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <vector>

// The questions missed most: the question, how often it was answered
// wrongly, and the wrong answers given most.
class MissedTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // ColumnCount is the number of columns, so it must stay last; data() and headerData() switch
    // on the others.
    enum Column { Question, WrongCount, Answers, ColumnCount };

    explicit MissedTableModel(QObject* parent = nullptr);

    // The rows keep the order of the list given; nothing is sorted here.
    void setMissed(std::vector<MissedQuestion> missed);
    const std::vector<MissedQuestion>& missed() const { return missed_; }
    // Tells the views nothing, so it is best set before the model is shown.
    void setLocale(const QLocale& locale) { locale_ = locale; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // The answers in one line, each with its count, parted by semicolons.
    QString answersText(const MissedQuestion& q) const;

    std::vector<MissedQuestion> missed_;
    QLocale locale_;
};
