// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/resultswindow.h"

#include "model/shownname.h"
#include "model/store.h"
#include "results/csvtable.h"
#include "results/missedtablemodel.h"
#include "results/practiceslots.h"
#include "results/resultsdatabase.h"
#include "results/runrecorder.h"
#include "results/runtablemodel.h"
#include "widgets/prompts.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// The locale of the language shown: the desktop's own where it speaks that
// language (so that its country's way of writing dates stays), else the
// language's.
QLocale shownLocale() {
    //: The ISO 639 code of the language of this translation ("de", "fr").
    const QLocale language(ResultsWindow::tr("en"));
    const QLocale desktop = QLocale::system();
    // A desktop in Austrian German under the German translation keeps its own locale; under the
    // French one, plain French is used.
    return desktop.language() == language.language() ? desktop : language;
}

// Makes a table that cannot be edited and whose selection takes whole rows. The parent owns the
// view; the view does not own the model.
QTableView* table(const char* name, QAbstractItemModel* model, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->horizontalHeader()->setStretchLastSection(true);
    // Every row is one line high: a long table is laid out without
    // measuring each of its rows.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return view;
}

} // namespace

// Builds the widgets and their connections but reads no results yet: showResults() does that, each
// time the window is asked for.
ResultsWindow::ResultsWindow(ResultsDatabase& database, const Store& store, Prompts& prompts,
                             const QDir& workFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), database_(database), store_(store), prompts_(prompts),
      workFolder_(workFolder) {
    setObjectName(QStringLiteral("resultsWindow"));
    const QLocale locale = shownLocale();
    setLocale(locale);

    auto* studentLabel = new QLabel(tr("&Student:"), this);
    studentFilter_ = new QComboBox(this);
    studentFilter_->setObjectName(QStringLiteral("studentFilter"));
    studentFilter_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    studentLabel->setBuddy(studentFilter_);
    exportButton_ = new QPushButton(tr("&Export as CSV..."), this);
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    auto* top = new QHBoxLayout;
    top->addWidget(studentLabel);
    top->addWidget(studentFilter_);
    top->addStretch();
    top->addWidget(exportButton_);

    emptyNote_ = new QLabel(this);
    emptyNote_->setObjectName(QStringLiteral("emptyNote"));
    emptyNote_->setWordWrap(true);

    runs_ = new RunTableModel(this);
    runs_->setLocale(locale);
    runsTable_ = table("runsTable", runs_, this);

    // Made without a parent: the chart owns the series from addSeries() on, and the view owns the
    // chart.
    percentSeries_ = new QLineSeries;
    percentSeries_->setObjectName(QStringLiteral("percentSeries"));
    percentSeries_->setPointsVisible(true);
    auto* chart = new QChart;
    chart->setLocale(locale);
    chart->setLocalizeNumbers(true);
    chart->addSeries(percentSeries_);
    chart->legend()->hide();
    chart->setTitle(tr("Percentage over the runs"));
    runAxis_ = new QValueAxis;
    runAxis_->setTitleText(tr("Run"));
    runAxis_->setLabelFormat(QStringLiteral("%.0f"));
    auto* percentAxis = new QValueAxis;
    // Fixed, so that the height of a point means the same whatever test or student is shown.
    percentAxis->setRange(0, 100);
    percentAxis->setTitleText(tr("Percentage"));
    percentAxis->setLabelFormat(QStringLiteral("%.0f"));
    // An axis must be in the chart before a series can be attached to it.
    chart->addAxis(runAxis_, Qt::AlignBottom);
    chart->addAxis(percentAxis, Qt::AlignLeft);
    percentSeries_->attachAxis(runAxis_);
    percentSeries_->attachAxis(percentAxis);
    chartView_ = new QChartView(chart, this);
    chartView_->setObjectName(QStringLiteral("resultsChart"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(320, 240);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(runsTable_);
    split->addWidget(chartView_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto* lastRunsLabel = new QLabel(tr("R&uns to look at:"), this);
    lastRunsBox_ = new QSpinBox(this);
    lastRunsBox_->setObjectName(QStringLiteral("lastRunsBox"));
    lastRunsBox_->setRange(1, 1000);
    // Set before valueChanged is connected below, so that it starts no query.
    lastRunsBox_->setValue(DefaultLastRuns);
    lastRunsLabel->setBuddy(lastRunsBox_);
    practiseButton_ = new QPushButton(tr("Practise these"), this);
    practiseButton_->setObjectName(QStringLiteral("practiseButton"));
    missedLabel_ = new QLabel(this);
    missedLabel_->setObjectName(QStringLiteral("missedLabel"));
    auto* missedRow = new QHBoxLayout;
    missedRow->addWidget(missedLabel_);
    missedRow->addStretch();
    missedRow->addWidget(lastRunsLabel);
    missedRow->addWidget(lastRunsBox_);
    missedRow->addWidget(practiseButton_);

    missed_ = new MissedTableModel(this);
    missed_->setLocale(locale);
    missedTable_ = table("missedTable", missed_, this);
    missedTable_->horizontalHeader()->setSectionResizeMode(MissedTableModel::WrongCount,
                                                           QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(emptyNote_);
    layout->addWidget(split, 3);
    layout->addLayout(missedRow);
    layout->addWidget(missedTable_, 2);
    layout->addWidget(buttons);
    resize(900, 640);

    // activated comes from the user's choice alone, not from setCurrentIndex(), so fillStudents()
    // can refill the box without coming back here.
    connect(studentFilter_, &QComboBox::activated, this, [this] {
        // The entry for all students has no data, so null means no filter by student.
        filter_.student = studentFilter_->currentData().isNull()
                              ? std::nullopt
                              : std::optional(studentFilter_->currentData().toString());
        fillRuns();
        fillMissed();
    });
    connect(lastRunsBox_, &QSpinBox::valueChanged, this, &ResultsWindow::fillMissed);
    connect(practiseButton_, &QPushButton::clicked, this, &ResultsWindow::practise);
    connect(exportButton_, &QPushButton::clicked, this, &ResultsWindow::exportTable);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
}

// Starts afresh each time, with no student chosen. A test with a name narrows the results to its
// file; without one the runs of every test are shown.
void ResultsWindow::showResults() {
    filter_ = {};
    if (store_.TestName.empty()) {
        heading_.clear();
        setWindowTitle(tr("Results - all tests"));
    } else {
        heading_ = QString::fromStdString(shownName(store_.TestName));
        filter_.file = RunRecorder::testFile(store_, workFolder_);
        setWindowTitle(tr("Results - %1").arg(heading_));
    }
    runsTable_->setColumnHidden(RunTableModel::Test, filter_.file.has_value());
    // Filled before it is shown; raise() and activateWindow() then bring forward a window that was
    // open already.
    refresh();
    show();
    raise();
    activateWindow();
}

// Reads everything again under the present filter. The order counts: the students come first, as
// fillStudents() may drop the chosen one from the filter that fillRuns() and fillMissed() use.
void ResultsWindow::refresh() {
    const bool usable = database_.open();
    // Asked after open(), which is what moves a damaged file aside; the name is handed out once,
    // so the signal is not repeated at the next refresh.
    const QString aside = database_.takeMovedAside();
    if (!aside.isEmpty())
        emit damagedMovedAside(aside);
    if (!usable) {
        emptyNote_->setText(tr("Your results cannot be read from %1.")
                                .arg(QDir::toNativeSeparators(database_.path())));
    }
    // Filled also when the record cannot be used: the queries then return nothing and the old rows
    // go.
    fillStudents();
    fillRuns();
    fillMissed();
    if (usable)
        emptyNote_->setText(tr("No runs have been recorded yet. Each run of a test is kept "
                               "here when it ends."));
    // Must follow fillRuns(), which sets the note's visibility by the rows alone.
    emptyNote_->setVisible(!usable || runs_->rowCount() == 0);
}

void ResultsWindow::fillStudents() {
    // Kept before clear() empties the box, to be looked up in the new list.
    const QVariant chosen = filter_.student ? QVariant(*filter_.student) : QVariant();
    studentFilter_->clear();
    studentFilter_->addItem(tr("All students"));
    // The shown text and the data differ for a run without a name: the data holds the name as
    // stored, which the filter needs.
    for (const QString& name : database_.students(filter_))
        studentFilter_->addItem(name.isEmpty() ? tr("(no name)") : name, name);
    // 0 is the entry for all students; -1 says the chosen one is not in the new list, and then the
    // box and the filter both go back to all.
    const int found = chosen.isNull() ? 0 : studentFilter_->findData(chosen);
    studentFilter_->setCurrentIndex(std::max(found, 0));
    if (found < 0)
        filter_.student.reset();
}

// Fills the table and what hangs on it. The chart reads the rows back from the model, so setRuns()
// comes first.
void ResultsWindow::fillRuns() {
    runs_->setRuns(database_.runs(filter_));
    fillChart();
    exportButton_->setEnabled(runs_->rowCount() > 0);
    emptyNote_->setVisible(runs_->rowCount() == 0);
    runsTable_->resizeColumnsToContents();
    // The runs come oldest first, so the newest are at the bottom.
    runsTable_->scrollToBottom();
}

void ResultsWindow::fillChart() {
    // Point n is the table's row n, the first run being 1.
    QList<QPointF> points;
    const std::vector<RunRow>& rows = runs_->runs();
    points.reserve(qsizetype(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        points.append(QPointF(double(i + 1), rows[i].percent));
    // Put in at once, so that the chart is not updated for each point.
    percentSeries_->replace(points);
    // Dots on each point help a few runs; thousands would hide the line.
    percentSeries_->setPointsVisible(points.size() <= 50);
    // An axis needs some length: with no run or one it goes from 1 to 2. 5 runs get 5 ticks, and
    // 21 runs get 11, at 1, 3, 5 and so on to 21.
    const int last = std::max<int>(2, int(points.size()));
    runAxis_->setRange(1, last);
    runAxis_->setTickCount(std::min(last, 11));
}

// Looks at the last runs among those of the filter, not of all runs: with a student chosen, the
// last 5 are that student's.
void ResultsWindow::fillMissed() {
    const int last = lastRunsBox_->value();
    missed_->setMissed(database_.missed(filter_, last));
    missedLabel_->setText(last == 1 ? tr("Questions missed in the last run:")
                                    : tr("Questions missed in the last %n runs:", nullptr, last));
    // Only the questions of the test in memory can be practised.
    practiseButton_->setEnabled(filter_.file.has_value() && missed_->rowCount() > 0);
    missedTable_->resizeColumnToContents(MissedTableModel::Question);
}

void ResultsWindow::practise() {
    // Checked against the test at the click, since it may have changed after the table was filled.
    const std::vector<std::int16_t> picked = practiceSlots(store_, missed_->missed());
    if (picked.empty()) {
        prompts_.message(this,
                         tr("The questions missed are no longer in the test as it is now, so "
                            "there is nothing to practise."),
                         tr("Results"));
        return;
    }
    emit practiseRequested(picked);
}

void ResultsWindow::exportTable() {
    const QString suggested = workFolder_.absoluteFilePath(
        heading_.isEmpty() ? tr("results.csv") : tr("%1 results.csv").arg(heading_));
    QString file = prompts_.saveFile(this, tr("Export Results"), suggested,
                                     tr("CSV files (*.csv)"));
    if (file.isEmpty())
        return;
    // A name of march becomes march.csv, while march.txt stays as it is.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".csv");
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a file already
    // there under that name is kept when a step fails.
    QSaveFile out(file);
    const QByteArray bytes = csvtable::write(runs_->exportRows());
    // The steps stop at the first failure, and commit() is reached only when every byte was taken.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        prompts_.message(this,
                         tr("The table could not be exported to %1: %2. Nothing was written.")
                             .arg(QDir::toNativeSeparators(file), out.errorString()),
                         tr("Error"));
        return;
    }
    prompts_.message(this,
                     (runs_->rowCount() == 1
                          ? tr("The table of one run was exported to %1.")
                          : tr("The table of %n runs was exported to %1.", nullptr,
                               runs_->rowCount()))
                         .arg(QDir::toNativeSeparators(file)),
                     tr("Results"));
}
