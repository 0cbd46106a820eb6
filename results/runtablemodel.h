// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/resultrows.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <vector>

// The runs of the Results window, oldest first: date, test, student,
// right/done, percentage and time, written as the language shown writes
// dates and numbers.
class RunTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Test, Student, Marks, Percent, Time, ColumnCount };

    explicit RunTableModel(QObject* parent = nullptr);

    void setRuns(std::vector<RunRow> runs);
    const std::vector<RunRow>& runs() const { return runs_; }
    void setLocale(const QLocale& locale) { locale_ = locale; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The table for a spreadsheet: a row of headings, then each run with
    // its date as "yyyy-MM-dd HH:mm:ss" in local time, right and done apart
    // and every number in plain digits, whatever the language shown.
    QList<QStringList> exportRows() const;

    // The time taken, "h:mm:ss".
    static QString timeText(int seconds);

private:
    std::vector<RunRow> runs_;
    QLocale locale_;
};
