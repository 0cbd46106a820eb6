// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/runtablemodel.h"

// Presents a list of runs as a read-only table and as rows of text for export. setRuns() replaces
// the whole list within a model reset, after which the views read it back through rowCount(),
// columnCount() and data(), one row for each run in the order given. What the table displays as
// dates and numbers goes through locale_, while exportRows() keeps to fixed formats.
RunTableModel::RunTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void RunTableModel::setRuns(std::vector<RunRow> runs) {
    beginResetModel();
    // The rows change only between the begin and end calls, so that views drop the indexes they
    // hold into the old list.
    runs_ = std::move(runs);
    endResetModel();
}

int RunTableModel::rowCount(const QModelIndex& parent) const {
    // Cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(runs_.size());
}

int RunTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Hours are neither padded nor wrapped into days. For 3725 seconds: 3725 / 3600 = 1, 3725 / 60 %
// 60 = 2 and 3725 % 60 = 5, giving "1:02:05".
QString RunTableModel::timeText(int seconds) {
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QVariant RunTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(runs_.size()))
        return {};
    const RunRow& run = runs_[std::size_t(index.row())];
    // Relies on the order of Column: Marks and the columns after it are aligned right, so a new
    // text column belongs before Marks.
    if (role == Qt::TextAlignmentRole)
        return index.column() >= Marks ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Date:
        return locale_.toString(run.started.toLocalTime(), QLocale::ShortFormat);
    case Test:
        // "UnNamed" is for display only; exportRows() leaves such a heading empty.
        return run.heading.isEmpty() ? tr("UnNamed") : run.heading;
    case Student:
        return run.student;
    case Marks:
        //: Marks right of marks done.
        return tr("%1/%2").arg(locale_.toString(run.right), locale_.toString(run.done));
    case Percent:
        // The last percent sign has no digit after it, so arg() leaves it as it is: 75 gives
        // "75%".
        return tr("%1%").arg(locale_.toString(run.percent));
    case Time:
        return timeText(run.seconds);
    default:
        return {};
    }
}

QVariant RunTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Sections count from 0, the row numbers shown from 1.
    if (orientation == Qt::Vertical)
        return locale_.toString(section + 1);
    switch (section) {
    case Date:
        return tr("Date");
    case Test:
        return tr("Test");
    case Student:
        return tr("Student");
    case Marks:
        return tr("Right/Done");
    case Percent:
        return tr("Percentage");
    case Time:
        return tr("Time");
    default:
        return {};
    }
}

QList<QStringList> RunTableModel::exportRows() const {
    QList<QStringList> rows;
    rows.reserve(qsizetype(runs_.size()) + 1);
    // Seven headings against the table's six columns, as the marks are split in two here. Their
    // order must match the fields appended for each run below.
    rows << QStringList{tr("Date"), tr("Test"), tr("Student"), tr("Right"), tr("Done"),
                        tr("Percentage"), tr("Time")};
    for (const RunRow& run : runs_)
        rows << QStringList{run.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                            run.heading,
                            run.student,
                            QString::number(run.right),
                            QString::number(run.done),
                            QString::number(run.percent),
                            timeText(run.seconds)};
    return rows;
}
