// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/saveasdialog.h"
#include "model/testfile.h"
#include "results/resultsdatabase.h"
#include "results/resultswindow.h"
#include "tests/support/appfixture.h"

#include <QChartView>
#include <QLineSeries>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>

namespace {

// "Arithmetic", three direct questions: 1+1, 2+2 and 3+3.
void arithmetic(AppFixture& a) {
    for (int i = 0; i < 3; ++i) {
        QuestRec& q = a.store().Quests[i];
        q.QType = "DC";
        q.QText = std::to_string(i + 1) + "+" + std::to_string(i + 1);
        q.Answers[0] = std::to_string(2 * (i + 1));
    }
    a.store().QuestCount = 3;
    a.store().TestName = "Arithmetic";
}

// One run as a student makes it: Run Test, each answer typed and Enter,
// the pause after each mark as its timer ends it.
void runWith(AppFixture& a, const QStringList& answers) {
    MainWindow& w = a.mainWindow();
    controls::choose(w, "runTestAction");
    for (const QString& answer : answers) {
        QTest::keyClicks(controls::answerBox(w), answer);
        QTest::keyClick(controls::answerBox(w), Qt::Key_Return);
        QMetaObject::invokeMethod(controls::timer(w, "advanceTimer"), "timeout");
    }
}

// Five runs that get better: the second question is always missed, with
// "5" given three times and "6," twice.
void fiveRuns(AppFixture& a) {
    arithmetic(a);
    runWith(a, {"1", "5", "1"});
    runWith(a, {"2", "5", "1"});
    runWith(a, {"2", "6,", "6"});
    runWith(a, {"2", "5", "6"});
    runWith(a, {"2", "6,", "6"});
}

QString recordPath(const AppFixture& a) {
    return a.dataFolder + QStringLiteral("/quorrix/results.sqlite");
}

QAbstractItemModel* tableOf(ResultsWindow& w, const char* name) {
    return controls::named<QTableView>(w, QString::fromLatin1(name))->model();
}

QString cell(QAbstractItemModel* model, int row, int column) {
    return model->data(model->index(row, column)).toString();
}

} // namespace

class TestResults : public QObject {
    Q_OBJECT
private slots:
    // Every run is recorded when it ends, read back from the record: the
    // test, the student named under Options, the marks and each answer.
    void runsAreRecorded() {
        AppFixture a;
        a.prompts.replies << QStringLiteral("  Ann ");
        controls::choose(a.mainWindow(), "studentNameAction");
        QCOMPARE(a.prompts.edited, QStringList{QString()});
        fiveRuns(a);
        QCOMPARE(a.prompts.messages.size(), 5);
        QCOMPARE(a.prompts.messages.last().text, QStringLiteral("You got 2 out of 3(67%) in 0:0:0"));

        ResultsDatabase db(recordPath(a));
        const std::vector<RunRow> rows =
            db.runs({QDir(a.folder).absoluteFilePath(QStringLiteral("Arithmetic.tst")), {}});
        QCOMPARE(rows.size(), 5u);
        QCOMPARE(rows[0].heading, QStringLiteral("Arithmetic"));
        QCOMPARE(rows[0].student, QStringLiteral("Ann"));
        QCOMPARE(rows[0].right, 0);
        QCOMPARE(rows[4].right, 2);
        QCOMPARE(rows[4].done, 3);
        QCOMPARE(rows[4].percent, 67);
        const std::vector<MissedQuestion> missed = db.missed({}, 5);
        QCOMPARE(missed.front().question, QStringLiteral("2+2"));
        QCOMPARE(missed.front().wrongCount, 5);
        QCOMPARE(missed.front().answers.first().text, QStringLiteral("5"));
        QCOMPARE(missed.front().answers.first().count, 3);
    }

    // The name is kept in the settings, offered again, and said on the
    // status bar when a run starts; Cancel keeps it, an empty box clears it.
    void studentName() {
        AppFixture a;
        arithmetic(a);
        MainWindow& w = a.mainWindow();
        a.prompts.replies << QStringLiteral("Ben") << QString();
        controls::choose(w, "studentNameAction");
        controls::choose(w, "studentNameAction");
        QCOMPARE(a.prompts.edited, (QStringList{QString(), QStringLiteral("Ben")}));
        controls::choose(w, "runTestAction");
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Student: Ben"));
        controls::choose(w, "runTestAction");
        a.prompts.replies << QStringLiteral("");
        controls::choose(w, "studentNameAction");
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("No student name is set."));
        controls::choose(w, "runTestAction");
        QCOMPARE(w.statusBar()->currentMessage(), QString());
    }

    // Five runs of "Arithmetic": five rows, the chart's line through the
    // same percentages, the question kept missing first.
    void resultsWindowShowsTheRuns() {
        AppFixture a;
        fiveRuns(a);
        controls::choose(a.mainWindow(), "resultsAction");
        ResultsWindow& rw = a.app->resultsWindow();
        QVERIFY(rw.isVisible());
        QCOMPARE(rw.windowTitle(), QStringLiteral("Results - Arithmetic"));
        QAbstractItemModel* runs = tableOf(rw, "runsTable");
        QCOMPARE(runs->rowCount(), 5);
        QCOMPARE(cell(runs, 0, 3), QStringLiteral("0/3"));
        QCOMPARE(cell(runs, 4, 4), QStringLiteral("67%"));
        QCOMPARE(cell(runs, 4, 5), QStringLiteral("0:00:00"));
        auto* series = rw.findChild<QChartView*>(QStringLiteral("resultsChart"))
                           ->chart()
                           ->series()
                           .first();
        const QList<QPointF> points = static_cast<QLineSeries*>(series)->points();
        QCOMPARE(points.size(), runs->rowCount());
        for (int i = 0; i < points.size(); ++i) {
            QCOMPARE(points[i].x(), double(i + 1));
            QCOMPARE(QString::number(points[i].y()) + QLatin1Char('%'), cell(runs, i, 4));
        }
        QVERIFY(points.last().y() > points.first().y());
        QAbstractItemModel* missed = tableOf(rw, "missedTable");
        QCOMPARE(cell(missed, 0, 0), QStringLiteral("2+2"));
        QCOMPARE(cell(missed, 0, 1), QStringLiteral("5"));
        QCOMPARE(cell(missed, 0, 2), QStringLiteral("5 (3 times); 6, (2 times)"));
        QCOMPARE(cell(missed, 2, 2), QStringLiteral("1 (once)"));

        // A run made with the window open shows in it at once.
        runWith(a, {"2", "4", "6"});
        QCOMPARE(runs->rowCount(), 6);
    }

    // The window filters by student; with no test loaded it shows every
    // test's runs and offers nothing to practise.
    void filters() {
        AppFixture a;
        arithmetic(a);
        runWith(a, {"2", "4", "6"});
        a.prompts.replies << QStringLiteral("Cleo");
        controls::choose(a.mainWindow(), "studentNameAction");
        runWith(a, {"2", "5", "6"});
        a.store().TestName = "Other";
        runWith(a, {"2", "5", "6"});

        a.store().TestName.clear();
        controls::choose(a.mainWindow(), "resultsAction");
        ResultsWindow& rw = a.app->resultsWindow();
        QCOMPARE(tableOf(rw, "runsTable")->rowCount(), 3);
        QVERIFY(!controls::button(rw, "practiseButton")->isEnabled());
        auto* students = controls::named<QComboBox>(rw, QStringLiteral("studentFilter"));
        QCOMPARE(students->count(), 3); // all, (no name), Cleo
        QCOMPARE(students->itemText(2), QStringLiteral("Cleo"));
        students->setCurrentIndex(2);
        emit students->activated(2);
        QCOMPARE(tableOf(rw, "runsTable")->rowCount(), 2);
        QCOMPARE(cell(tableOf(rw, "runsTable"), 1, 1), QStringLiteral("Other"));
    }

    // "Practise these" saves, through Save As, a test of the questions
    // missed in the last runs chosen; a question changed since is left out.
    void practiseThese() {
        AppFixture a;
        arithmetic(a);
        runWith(a, {"0", "4", "6"});
        runWith(a, {"2", "4", "0"});
        runWith(a, {"2", "0", "0"});
        controls::choose(a.mainWindow(), "resultsAction");
        ResultsWindow& rw = a.app->resultsWindow();
        controls::named<QSpinBox>(rw, QStringLiteral("lastRunsBox"))->setValue(2);
        QTest::mouseClick(controls::button(rw, "practiseButton"), Qt::LeftButton);
        SaveAsDialog& d = a.app->saveAsDialog();
        QVERIFY(d.isVisible());
        QCOMPARE(d.heading(), QStringLiteral("Arithmetic – practice"));
        controls::headingBox(d)->clear();
        QTest::keyClicks(controls::headingBox(d), QStringLiteral("Again"));
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        Store saved;
        QVERIFY(ReadTest(saved, QDir(a.folder).filePath(QStringLiteral("Again.tst")).toStdString()));
        QCOMPARE(saved.QuestCount, std::int16_t(2));
        QCOMPARE(saved.Quests[0].QText, std::string("2+2"));
        QCOMPARE(saved.Quests[1].QText, std::string("3+3"));
        // The test itself is untouched, and still the one in memory.
        QCOMPARE(a.store().TestName, std::string("Arithmetic"));

        a.store().Quests[1].QText = "2+3";
        a.store().Quests[2].QText = "3+4";
        QTest::mouseClick(controls::button(rw, "practiseButton"), Qt::LeftButton);
        QCOMPARE(a.prompts.lastText(),
                 QStringLiteral("The questions missed are no longer in the test as it is now, so "
                                "there is nothing to practise."));
    }

    // The table goes to a CSV file whose fields a spreadsheet reads back
    // whole: commas and quotes in a heading and a name are quoted.
    void exportTable() {
        AppFixture a;
        a.prompts.replies << QStringLiteral("Dan \"the\", 2nd");
        controls::choose(a.mainWindow(), "studentNameAction");
        arithmetic(a);
        runWith(a, {"2", "4", "0"});
        controls::choose(a.mainWindow(), "resultsAction");
        ResultsWindow& rw = a.app->resultsWindow();
        const QString file = a.path(QStringLiteral("class"));
        a.prompts.saveReplies << file;
        QTest::mouseClick(controls::button(rw, "exportButton"), Qt::LeftButton);
        QCOMPARE(a.prompts.savesAsked.last().folder, a.path(QStringLiteral("Arithmetic results.csv")));
        const QList<QByteArray> lines = a.file(QStringLiteral("class.csv")).split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QByteArray("\xEF\xBB\xBF" "Date,Test,Student,Right,Done,Percentage,Time\r"));
        QVERIFY2(lines[1].endsWith(",Arithmetic,\"Dan \"\"the\"\", 2nd\",2,3,67,0:00:00\r"),
                 lines[1].constData());
        QCOMPARE(a.prompts.lastText(),
                 QStringLiteral("The table of one run was exported to %1.").arg(file + ".csv"));
    }

    // A record that cannot be written is told once on the status bar; the
    // runs go on and their scores are shown.
    void unwritableRecordIsToldOnce() {
        AppFixture a;
        arithmetic(a);
        // A file where the record's folder should be stops even a test run
        // as root.
        QFile blocker(a.dataFolder + QStringLiteral("/quorrix"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        runWith(a, {"2", "4", "6"});
        MainWindow& w = a.mainWindow();
        QCOMPARE(w.statusBar()->currentMessage(),
                 QStringLiteral("Your results are not being kept: %1 cannot be written.")
                     .arg(recordPath(a)));
        runWith(a, {"2", "4", "6"});
        QCOMPARE(w.statusBar()->currentMessage(), QString());
        QCOMPARE(a.prompts.messages.size(), 2);
        QCOMPARE(a.prompts.messages.last().title, QStringLiteral("Marks"));
    }

    // A damaged record is moved aside, told on the bar across the top, and
    // the run is kept in a fresh one.
    void damagedRecordIsTold() {
        AppFixture a;
        arithmetic(a);
        QVERIFY(QDir().mkpath(a.dataFolder + QStringLiteral("/quorrix")));
        QFile garbage(recordPath(a));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("this is no database, only some words written over it\n");
        garbage.close();
        runWith(a, {"2", "4", "6"});
        const QStringList aside = QDir(a.dataFolder + QStringLiteral("/quorrix"))
                                      .entryList({QStringLiteral("results.sqlite.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(controls::named<QLabel>(a.mainWindow(), QStringLiteral("messageBarText"))->text(),
                 QStringLiteral("The record of your results could not be read. It was kept "
                                "aside as %1, and a new record was started.")
                     .arg(aside.first()));
        QCOMPARE(ResultsDatabase(recordPath(a)).runs({}).size(), 1u);
        QCOMPARE(a.prompts.messages.size(), 1);
    }
};

QTEST_MAIN(TestResults)
#include "tst_results.moc"
