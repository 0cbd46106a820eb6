// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"

#include "dialogs/helpwindow.h"
#include "dialogs/loadtestdialog.h"
#include "dialogs/saveasdialog.h"
#include "dialogs/savecommands.h"
#include "dialogs/testloader.h"
#include "editor/labelplacer.h"
#include "editor/newtestcommand.h"
#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "mainwin/testdisplay.h"
#include "runner/runner.h"
#include "widgets/maximise.h"
#include "widgets/prompts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTime>

QuorrixApp::QuorrixApp(Prompts& prompts, const QDir& workFolder)
    : prompts_(prompts), workFolder_(workFolder) {
    random_.seed(static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f);
    mainWindow_ = std::make_unique<MainWindow>(store_, run_);
    MainWindow* window = mainWindow_.get();
    editor_ = std::make_unique<QuestionEditor>(store_, run_, prompts_, window);
    labelPlacer_ = std::make_unique<LabelPlacer>(store_, window->display(), prompts_);
    newTest_ = std::make_unique<NewTestCommand>(store_, *editor_);
    runner_ =
        new Runner(store_, run_, window->display(), random_, prompts_, window, workFolder_, window);
    saving_ = std::make_unique<SaveCommands>(
        store_, run_,
        [this]() -> SaveAsDialog& {
            saveAsDialog_ = std::make_unique<SaveAsDialog>(mainWindow_.get());
            return *saveAsDialog_;
        },
        prompts_, workFolder_, window);
    wire();
}

QuorrixApp::~QuorrixApp() = default;

SaveAsDialog& QuorrixApp::saveAsDialog() {
    // Made through the saving commands, which connect its OK and Cancel.
    return saving_->dialog();
}

LoadTestDialog& QuorrixApp::loadTestDialog() {
    if (!loadTestDialog_) {
        loadTestDialog_ = std::make_unique<LoadTestDialog>(store_, prompts_, workFolder_);
        LoadTestDialog* dialog = loadTestDialog_.get();
        // The dialog may have stayed open while placement began: its choice
        // is refused over the dialog itself.
        QObject::connect(dialog, &LoadTestDialog::loadRequested, dialog,
                         [this, dialog](const QString& heading) {
                             if (!refusedWhilePlacing(dialog))
                                 dialog->load(heading);
                         });
        QObject::connect(dialog, &LoadTestDialog::testLoaded, mainWindow_.get(),
                         [this](const QString& heading) { testLoaded(heading); });
    }
    return *loadTestDialog_;
}

HelpWindow& QuorrixApp::helpWindow() {
    if (!helpWindow_)
        helpWindow_ = std::make_unique<HelpWindow>();
    return *helpWindow_;
}

void QuorrixApp::show() {
    maximise::show(mainWindow_.get());
    mainWindow_->activateWindow();
}

void QuorrixApp::refreshStatus() {
    mainWindow_->showStatus();
}

bool QuorrixApp::refusedWhilePlacing(QWidget* owner) {
    // A run would take the placement's boxes and lines and have its answers
    // stored as labels; a new or opened test would receive the labels at OK.
    if (!labelPlacer_->placing())
        return false;
    prompts_.message(
        owner,
        QCoreApplication::translate(
            "QuorrixApp", "Labels are being placed. Click OK to finish placing them first."),
        QCoreApplication::translate("QuorrixApp", "Error"));
    return true;
}

void QuorrixApp::testLoaded(const QString& heading) {
    refreshStatus();
    editor_->setUpForEditPos();
    mainWindow_->showTestName(heading);
}

void QuorrixApp::openFromOutside(const QString& file) {
    const QFileInfo info(workFolder_, file);
    const QString name = info.fileName();
    MainWindow* owner = mainWindow_.get();
    TestLoader loader(store_, prompts_, workFolder_);
    // A test is known by its heading, the name of its file without ".tst",
    // and saved again under that name.
    if (!name.endsWith(QStringLiteral(".tst"))) {
        loader.tellNotLoaded(
            owner, name, info.absoluteFilePath(),
            QCoreApplication::translate("QuorrixApp", "the name of a test file ends in \".tst\""));
        return;
    }
    const QString heading = name.chopped(4);
    // The program works in the test's folder; one it could not enter would
    // read a test of the same name from another folder.
    if (info.absoluteDir() != workFolder_) {
        loader.tellNotLoaded(
            owner, heading, info.absoluteFilePath(),
            info.absoluteDir().exists()
                ? QCoreApplication::translate("QuorrixApp", "its folder could not be opened")
                : QCoreApplication::translate("QuorrixApp", "there is no such folder"));
        return;
    }
    if (loader.read(owner, heading))
        testLoaded(heading);
}

void QuorrixApp::wire() {
    MainWindow& w = *mainWindow_;
    TestDisplay& display = w.display();
    Runner& runner = *runner_;

    // Writing a test.
    QObject::connect(&w, &MainWindow::editTestChosen, editor_.get(), &QuestionEditor::editTest);
    QObject::connect(&w, &MainWindow::newTestChosen, &w, changing([this] {
        if (!refusedWhilePlacing(mainWindow_.get()))
            newTest_->run();
    }));
    QObject::connect(newTest_.get(), &NewTestCommand::testEmptied, &w, &MainWindow::showUnnamed);
    QObject::connect(editor_.get(), &QuestionEditor::storeChanged, &w, &MainWindow::showStatus);
    QObject::connect(editor_.get(), &QuestionEditor::labelsRequested, labelPlacer_.get(),
                     &LabelPlacer::startPlacement);
    QObject::connect(labelPlacer_.get(), &LabelPlacer::placementStarted, editor_.get(),
                     &QWidget::hide);
    QObject::connect(labelPlacer_.get(), &LabelPlacer::aboutToStoreLabels, editor_.get(),
                     &QuestionEditor::storeLabellingQuestion);
    QObject::connect(labelPlacer_.get(), &LabelPlacer::placementFinished, editor_.get(),
                     &QuestionEditor::editTest);
    QObject::connect(&display, &TestDisplay::pressed, labelPlacer_.get(),
                     &LabelPlacer::mousePressed);
    QObject::connect(&display, &TestDisplay::moved, labelPlacer_.get(), &LabelPlacer::mouseMoved);

    // Runs: the runner says what happened, the main window shows it. The
    // editor is hidden as it is, and Edit Test shows it again after the run.
    QObject::connect(&w, &MainWindow::runTestChosen, &runner, [this, &runner] {
        // "No Questions" and Stop Test come first; only a run about to start
        // waits for the placement.
        if (store_.QuestCount > 0 && !run_.Running && refusedWhilePlacing(mainWindow_.get()))
            return;
        runner.runTestClicked();
    });
    QObject::connect(&runner, &Runner::runStarted, &w, &MainWindow::showRunStarted);
    QObject::connect(&runner, &Runner::runStarted, editor_.get(), &QWidget::hide);
    QObject::connect(&runner, &Runner::answerMarked, &w, &MainWindow::showStatus);
    QObject::connect(&runner, &Runner::clockChanged, &w, &MainWindow::showClock);
    QObject::connect(&runner, &Runner::runStopped, &w, &MainWindow::showRunStopped);
    // A labelling question's lines stay where the run drew them; placement
    // starts a line from there.
    QObject::connect(&runner, &Runner::questionShown, labelPlacer_.get(),
                     [this](int slot) { labelPlacer_->linesShown(store_.Quests[slot]); });

    // The click of OK: label placement's confirmation first, then marking.
    QObject::connect(&display, &TestDisplay::okClicked, &runner, changing([this, &runner] {
        labelPlacer_->confirm();
        runner.markAnswer();
    }));

    // Saving and opening.
    SaveCommands& saving = *saving_;
    QObject::connect(&w, &MainWindow::saveTestChosen, &saving, &SaveCommands::saveTest);
    QObject::connect(&w, &MainWindow::saveAsChosen, &saving, &SaveCommands::saveTestAs);
    QObject::connect(&w, &MainWindow::saveWrongChosen, &saving, &SaveCommands::saveWrong);
    QObject::connect(&w, &MainWindow::autosaveWrongChosen, &saving,
                     &SaveCommands::autosaveWrongChosen);
    QObject::connect(&saving, &SaveCommands::testNamed, &w, &MainWindow::showTestName);
    QObject::connect(&saving, &SaveCommands::autosaveWrongOff, &w,
                     [&w] { w.showAutosaveWrong(false); });
    QObject::connect(&runner, &Runner::saveOfferDue, &saving, &SaveCommands::saveOffer);
    QObject::connect(&w, &MainWindow::openTestChosen, &w, [this] {
        if (!refusedWhilePlacing(mainWindow_.get()))
            loadTestDialog().openTest();
    });

    // Help: the guide, modeless beside the main window, which hides it when
    // the program ends.
    QObject::connect(&w, &MainWindow::helpChosen, &w, [this] { helpWindow().showHelp(); });
}
