// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/resultrows.h"

#include <QDir>
#include <QWidget>

#include <cstdint>
#include <vector>

class MissedTableModel;
class Prompts;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QSpinBox;
class QTableView;
class QValueAxis;
class ResultsDatabase;
class RunTableModel;
class Store;

// The Results window: the recorded runs of the test in memory (of every
// test when none is loaded), of one student or of all, as a table and as a
// chart of the percentage over the runs; the questions missed in the last
// runs, which "Practise these" offers to save as a test of their own; and
// the table exported for a spreadsheet.
class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int DefaultLastRuns = 5;

    ResultsWindow(ResultsDatabase& database, const Store& store, Prompts& prompts,
                  const QDir& workFolder, QWidget* parent = nullptr);

    // Shows the window on the runs of the test now in memory, read afresh.
    void showResults();
    // Reads the runs again, keeping the student chosen.
    void refresh();

    // The file of the runs shown; none for every test.
    const ResultsFilter& filter() const { return filter_; }

signals:
    // The slots of the questions to practise, in the test's order.
    void practiseRequested(const std::vector<std::int16_t>& picked);
    // A damaged record was moved aside under that name.
    void damagedMovedAside(const QString& name);

private:
    void fillStudents();
    void fillRuns();
    void fillMissed();
    void fillChart();
    void practise();
    void exportTable();

    ResultsDatabase& database_;
    const Store& store_;
    Prompts& prompts_;
    QDir workFolder_;
    ResultsFilter filter_;
    QString heading_;

    QComboBox* studentFilter_ = nullptr;
    QLabel* emptyNote_ = nullptr;
    QTableView* runsTable_ = nullptr;
    RunTableModel* runs_ = nullptr;
    QChartView* chartView_ = nullptr;
    QLineSeries* percentSeries_ = nullptr;
    QValueAxis* runAxis_ = nullptr;
    QSpinBox* lastRunsBox_ = nullptr;
    QLabel* missedLabel_ = nullptr;
    QTableView* missedTable_ = nullptr;
    MissedTableModel* missed_ = nullptr;
    QPushButton* practiseButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
};
