// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"

#include "app/startingtest.h"
#include "dialogs/helpwindow.h"
#include "dialogs/loadtestdialog.h"
#include "dialogs/saveasdialog.h"
#include "dialogs/savecommands.h"
#include "dialogs/testloader.h"
#include "editor/labelplacer.h"
#include "exchange/exchangecommands.h"
#include "editor/newtestcommand.h"
#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "mainwin/testdisplay.h"
#include "model/shownname.h"
#include "paper/printcommands.h"
#include "paper/qtpaperprompts.h"
#include "recovery/recoverykeeper.h"
#include "recovery/terminationsignals.h"
#include "results/resultsdatabase.h"
#include "results/resultswindow.h"
#include "results/runrecorder.h"
#include "results/studentname.h"
#include "runner/runner.h"
#include "widgets/filereason.h"
#include "widgets/maximise.h"
#include "widgets/prompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTime>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

// Builds the program's parts over one shared store and run, connects them, and carries out the
// commands that need several of them at once. The main window comes first, because the editor, the
// placer and the runner are given it or its display; wire() comes after every part it connects. A
// test that was loaded, by the dialog or from a path, ends in testLoaded(), an imported one in
// testImported(), and a recovered one in openUnsaved(), so that caption, editor and status bar
// follow the store. Commands that would disturb label placement ask refusedWhilePlacing() first.
QuorrixApp::QuorrixApp(Prompts& prompts, const QDir& workFolder, PaperPrompts* paperPrompts)
    : prompts_(prompts), workFolder_(workFolder) {
    // The seed is the time of day in seconds with its fraction: 00:01:30.500 is 90500 ms and gives
    // 90.5. It stays below 86400 and repeats at the same time on another day. Late in the day a
    // float steps by 1/128 s, so neighbouring milliseconds can share a seed.
    random_.seed(static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f);
    mainWindow_ = std::make_unique<MainWindow>(store_, run_);
    MainWindow* window = mainWindow_.get();
    editor_ = std::make_unique<QuestionEditor>(store_, run_, prompts_, window, workFolder_);
    labelPlacer_ = std::make_unique<LabelPlacer>(store_, window->display(), prompts_);
    newTest_ = std::make_unique<NewTestCommand>(store_, *editor_);
    // The window passed last is the runner's parent and deletes it, so runner_ only points to it.
    // The store, the run and the random source are declared before mainWindow_ and therefore
    // outlive the runner, which holds on until the window goes.
    runner_ =
        new Runner(store_, run_, window->display(), random_, prompts_, window, workFolder_, window);
    saving_ = std::make_unique<SaveCommands>(
        store_, run_,
        [this]() -> SaveAsDialog& {
            // Each call of this function replaces the dialog and destroys the one before, leaving
            // earlier references to it dangling. The dialog is held by QuorrixApp, not by the
            // saving commands, and is declared before them, so it is still there when they are
            // destroyed.
            saveAsDialog_ = std::make_unique<SaveAsDialog>(mainWindow_.get());
            return *saveAsDialog_;
        },
        prompts_, workFolder_, window);
    // From here on the pointer is not null, whichever way it came, so it can be dereferenced for
    // the printing commands below. Prompts that are handed in stay the caller's; only the
    // program's own are kept in ownPaperPrompts_.
    if (!paperPrompts) {
        ownPaperPrompts_ = std::make_unique<QtPaperPrompts>();
        paperPrompts = ownPaperPrompts_.get();
    }
    printing_ = std::make_unique<PrintCommands>(store_, prompts_, *paperPrompts, workFolder_);
    recovery_ = std::make_unique<RecoveryKeeper>(store_, workFolder_);
    // The question shown in the editor may hold typing that the store does not have yet. Without
    // this step a copy would be written without it. The keeper is declared after the editor and so
    // is destroyed before it.
    recovery_->setBeforeWrite([this] { editor_->storeShownQuestion(); });
    exchange_ = std::make_unique<ExchangeCommands>(store_, run_, prompts_, workFolder_, window);
    terminationSignals_ = std::make_unique<TerminationSignals>();
    results_ = std::make_unique<ResultsDatabase>();
    recorder_ = std::make_unique<RunRecorder>(store_, run_, *results_, workFolder_);
    // Connections to the dialogs made on first use are not among these: each is connected in the
    // accessor that makes it, or by the saving commands for Save As.
    wire();
    showRecent();
    offerUnsaved();
}

// Defined here, where the owned types are complete: the header only declares them, and a
// unique_ptr cannot delete an incomplete type. Members go in reverse order of declaration, so the
// recorder and the Results window are destroyed before the database they were given.
QuorrixApp::~QuorrixApp() = default;

SaveAsDialog& QuorrixApp::saveAsDialog() {
    // Made through the saving commands, which connect its OK and Cancel.
    return saving_->dialog();
}

// The connections belong inside the branch that makes the dialog. Made on every call, they would
// pile up, and one choice would load the test as many times as the dialog had been asked for.
LoadTestDialog& QuorrixApp::loadTestDialog() {
    if (!loadTestDialog_) {
        loadTestDialog_ = std::make_unique<LoadTestDialog>(store_, prompts_, workFolder_);
        LoadTestDialog* dialog = loadTestDialog_.get();
        // The dialog may have stayed open while placement began: its choice
        // is refused over the dialog itself.
        QObject::connect(dialog, &LoadTestDialog::loadRequested, dialog,
                         [this, dialog](const QByteArray& name) {
                             if (!refusedWhilePlacing(dialog))
                                 dialog->load(name);
                         });
        QObject::connect(dialog, &LoadTestDialog::testLoaded, mainWindow_.get(),
                         [this](const QString& heading) { testLoaded(heading); });
    }
    return *loadTestDialog_;
}

// The window and the recorder work on the same database, and either may find it damaged. Both
// report through tellResultsDamaged(), so the user reads the same words whichever finds it.
ResultsWindow& QuorrixApp::resultsWindow() {
    if (!resultsWindow_) {
        resultsWindow_ = std::make_unique<ResultsWindow>(*results_, store_, prompts_, workFolder_,
                                                         mainWindow_.get());
        QObject::connect(resultsWindow_.get(), &ResultsWindow::practiseRequested, saving_.get(),
                         &SaveCommands::savePractice);
        QObject::connect(resultsWindow_.get(), &ResultsWindow::damagedMovedAside,
                         mainWindow_.get(),
                         [this](const QString& name) { tellResultsDamaged(name); });
    }
    return *resultsWindow_;
}

void QuorrixApp::chooseStudentName() {
    const QString name = prompts_.editText(
        mainWindow_.get(),
        QCoreApplication::translate("QuorrixApp",
                                    "Your name, kept with each of your runs in Results. Leave "
                                    "it empty if you do not want a name:"),
        QCoreApplication::translate("QuorrixApp", "Student Name"), StudentName::get());
    // A null string is Cancel and leaves the name as it is; an empty one that is not null is a
    // name cleared on purpose, and goes on to be stored.
    if (name.isNull())
        return;
    StudentName::set(name);
    // Read back after storing, so the message tells the name that is in force and not the text as
    // it was typed.
    const QString kept = StudentName::get();
    mainWindow_->showStatusMessage(
        kept.isEmpty() ? QCoreApplication::translate("QuorrixApp", "No student name is set.")
                       : QCoreApplication::translate("QuorrixApp", "Student: %1").arg(kept));
}

void QuorrixApp::tellResultsDamaged(const QString& name) {
    mainWindow_->showNotice(
        QCoreApplication::translate("QuorrixApp",
                                    "The record of your results could not be read. It was "
                                    "kept aside as %1, and a new record was started.")
            .arg(name));
}

// Made without a parent, unlike Save As and Results, which are given the main window; helpWindow_
// alone decides how long it lives.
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

// Runs after each command wrapped in changing(), even one that was refused or cancelled. It
// therefore means that the test may have changed, not that it did.
void QuorrixApp::testChanged() {
    recovery_->noteChange();
}

// Deals with one copy per call and is called again for the next: at start, after a copy is opened
// or discarded, and when a notice is closed. With a damaged copy and a good one, the first call
// tells of the damage, and closing that notice brings the offer. When none is left, the bar is
// hidden.
void QuorrixApp::offerUnsaved() {
    switch (recovery_->findOrphan()) {
    case RecoveryKeeper::Found::None:
        mainWindow_->hideMessageBar();
        return;
    case RecoveryKeeper::Found::Damaged:
        tellDamaged();
        return;
    case RecoveryKeeper::Found::Offer:
        break;
    }
    const RecoveryCopy& copy = recovery_->orphan();
    // The word for a test without a heading is looked up in the main window's translation context,
    // so it needs no second entry under QuorrixApp.
    const QString heading = copy.heading.empty()
                                ? QCoreApplication::translate("MainWindow", "UnNamed")
                                : QString::fromStdString(shownName(copy.heading));
    // The three texts go in by a single arg() call, which replaces all the places in one pass.
    // With chained calls, a heading such as "Part %2" would have its own "%2" filled with the
    // date.
    mainWindow_->showUnsavedOffer(
        QCoreApplication::translate("QuorrixApp",
                                    "A test was not saved when Quorrix last ended: \"%1\", "
                                    "written %2 in the folder %3.")
            .arg(heading, copy.written.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                 QString::fromStdString(shownName(copy.folder.toStdString()))));
}

void QuorrixApp::tellDamaged() {
    mainWindow_->showNotice(
        QCoreApplication::translate("QuorrixApp",
                                    "A copy of a test that was not saved could not be read. "
                                    "It was kept aside as %1.")
            .arg(recovery_->damagedName()));
}

void QuorrixApp::openUnsaved() {
    if (refusedWhilePlacing(mainWindow_.get()))
        return;
    // On failure the notice takes the bar, so the next copy is not offered here; closing the
    // notice leads to offerUnsaved().
    if (!recovery_->restoreOrphan()) {
        tellDamaged();
        return;
    }
    // These steps resemble testLoaded(), but markSaved() and noteRecent() are left out on purpose
    // of the result: a recovered test is still unsaved, and its heading may be empty, so there may
    // be no file to list.
    refreshStatus();
    editor_->setUpForEditPos();
    if (store_.TestName.empty())
        mainWindow_->showUnnamed();
    else
        mainWindow_->showTestName(QString::fromStdString(shownName(store_.TestName)));
    // The copy just opened no longer needs its offer: the bar now shows the next one or
    // disappears.
    offerUnsaved();
}

// Asks and tells in one: when it returns true the message box has already been shown, and the
// caller has only to return. A condition that should stop a command silently must be tested before
// this call, as openRecent() does with its index.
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

// Expects the store to hold the loaded test already, its name included, because noteRecent()
// builds the file's path from store_.TestName. The heading passed in is the form for display and
// serves only the caption.
void QuorrixApp::testLoaded(const QString& heading) {
    recovery_->markSaved();
    refreshStatus();
    editor_->setUpForEditPos();
    mainWindow_->showTestName(heading);
    noteRecent();
}

// Neither marks the test as saved nor lists it as recent, since it has no file of its own. The
// change is noted by the callers of the import, through changing() or in importFromOutside().
void QuorrixApp::testImported() {
    editor_->showNewTest();
    editor_->setUpForEditPos();
    mainWindow_->showUnnamed();
}

bool QuorrixApp::importFromOutside(const QString& file, bool reverse) {
    if (refusedWhilePlacing(mainWindow_.get()))
        return false;
    const bool imported = exchange_->importFile(
        file, reverse ? ExchangeCommands::Direction::Reverse : ExchangeCommands::Direction::Forward);
    // This call does not pass through changing(), so it does the same two steps itself, whether or
    // not the import succeeded. The caption and the editor are dealt with by the testImported
    // signal.
    refreshStatus();
    testChanged();
    return imported;
}

// The path is made of bytes, not display text, so it can be opened again as it is. Folder
// "/home/a" and test "Unit 3" give "/home/a/Unit 3.tst". The folder is made absolute because the
// process may later move to another one.
void QuorrixApp::noteRecent() {
    recent_.add(QByteArray::fromStdString(absoluteWorkFolder() + '/' + store_.TestName + ".tst"));
    showRecent();
}

// The two lists are filled in step and in the order of recent_.paths(), so that an entry's
// position in the menu is the index openRecent() looks up. Skipping or sorting entries here would
// open the wrong test.
void QuorrixApp::showRecent() {
    QStringList headings;
    QStringList folders;
    for (const QByteArray& path : recent_.paths()) {
        const std::string bytes = path.toStdString();
        // For "/home/a/Unit 3.tst" the last slash is at 7: the name is "Unit 3.tst", shown without
        // its last four characters as "Unit 3", and the folder is "/home/a". For a file directly
        // under the root the slash is at 0 and the part before it empty, so "/" is put in its
        // place.
        const std::size_t slash = bytes.rfind('/');
        const std::string name = bytes.substr(slash + 1);
        headings << QString::fromStdString(shownName(name.substr(0, name.size() - 4)));
        folders << QString::fromStdString(
            shownName(slash == 0 ? std::string("/") : bytes.substr(0, slash)));
    }
    mainWindow_->showRecentTests(headings, folders);
}

void QuorrixApp::openRecent(int index) {
    const QByteArrayList paths = recent_.paths();
    // The index is checked before the placement, so a bad one is dropped without a message.
    if (index < 0 || index >= paths.size() || refusedWhilePlacing(mainWindow_.get()))
        return;
    const QByteArray path = paths.at(index);
    struct stat file {};
    // Only a path that does not exist takes the test off the list. Any other failure, such as a
    // folder that may not be read, keeps the entry and goes on to the opening below. errno is read
    // straight after stat(), before another call can change it.
    if (::stat(path.constData(), &file) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        recent_.remove(path);
        showRecent();
        prompts_.message(mainWindow_.get(),
                         QCoreApplication::translate(
                             "QuorrixApp", "The test %1 is no longer there. It is taken off the "
                                           "list of recent tests.")
                             .arg(QString::fromStdString(shownName(path.toStdString()))),
                         QCoreApplication::translate("QuorrixApp", "Error"));
        return;
    }
    // Only a program working in the process's folder can follow a test into
    // another; given a folder of its own, it opens tests of that one alone.
    if (workFolder_.path() != QStringLiteral(".")) {
        openFromOutside(path);
        return;
    }
    // Taken before the opening, which may move the process: absoluteWorkFolder() asks the system
    // anew each time, so afterwards it can give another answer. The opening must stay first in the
    // condition, or it would be skipped when no Load Test dialog has been made.
    const std::string before = absoluteWorkFolder();
    if (startingtest::open(*this, path) && absoluteWorkFolder() != before && loadTestDialog_)
        loadTestDialog_->hide(); // its list is of the folder left
}

// An absolute folder is returned unchanged. With the process in "/home/a", "." gives "/home/a" and
// "sub" gives "/home/a/sub".
std::string QuorrixApp::absoluteWorkFolder() const {
    const std::string folder = QFile::encodeName(workFolder_.path()).toStdString();
    if (folder.starts_with('/'))
        return folder;
    // The process's own folder, named as the system names it: perhaps in
    // bytes that are no UTF-8 text.
    std::error_code failed;
    // This form of current_path() reports a failure, such as a current folder that has been
    // removed, through the error code instead of throwing. The folder is then returned relative,
    // as it was set.
    const std::string current = std::filesystem::current_path(failed).native();
    if (failed)
        return folder;
    return folder == "." ? current : current + '/' + folder;
}

bool QuorrixApp::openFromOutside(const QByteArray& file) {
    // The path is taken as the bytes given: a file's name may be no UTF-8
    // text, and is opened as it is.
    const std::string given = file.toStdString();
    // With the working folder "/home/a", "Unit 3.tst" becomes "/home/a/Unit 3.tst". Either way the
    // path holds a slash, so the split below finds one.
    const std::string path = given.starts_with('/') ? given : absoluteWorkFolder() + '/' + given;
    const std::size_t slash = path.rfind('/');
    const std::string name = path.substr(slash + 1);
    // For messages and the caption only; the file system is always given the bytes themselves.
    const auto shown = [](const std::string& bytes) {
        return QString::fromStdString(shownName(bytes));
    };
    MainWindow* owner = mainWindow_.get();
    TestLoader loader(store_, prompts_, workFolder_);
    // A test is known by its heading, the name of its file without ".tst",
    // and saved again under that name.
    if (!name.ends_with(".tst")) {
        loader.tellNotLoaded(
            owner, shown(name), shown(path),
            QCoreApplication::translate("QuorrixApp", "the name of a test file ends in \".tst\""));
        return false;
    }
    // The check above ensures at least four characters, so the subtraction cannot wrap. It is
    // case-sensitive: "Unit 3.tst" gives "Unit 3", while "Unit 3.TST" has been refused.
    const std::string heading = name.substr(0, name.size() - 4);
    // The program works in the test's folder; one it could not enter would
    // read a test of the same name from another folder. The two are the same
    // folder when the system says so, whatever their paths.
    if (given.find('/') != std::string::npos) {
        const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
        struct stat there {};
        struct stat here {};
        const bool found = ::stat(folder.c_str(), &there) == 0;
        // Worked out before the second stat() below, which may overwrite errno.
        const bool missing = !found && (errno == ENOENT || errno == ENOTDIR);
        // A file number is unique only within its device, so both are compared. stat() follows
        // symbolic links, so a link to the working folder passes although its path differs. The
        // second stat() runs only if the first succeeded, and the fields are read only when both
        // did.
        if (!found || ::stat(absoluteWorkFolder().c_str(), &here) != 0 ||
            there.st_dev != here.st_dev || there.st_ino != here.st_ino) {
            loader.tellNotLoaded(
                owner, shown(heading), shown(path),
                missing
                    ? QCoreApplication::translate("QuorrixApp", "there is no such folder")
                    : QCoreApplication::translate("QuorrixApp", "its folder could not be opened"));
            return false;
        }
    }
    // Only the heading is passed on, without the folder, which is why the folder had to be proved
    // the working one first.
    if (!loader.read(owner, heading))
        return false;
    testLoaded(shown(heading));
    return true;
}

// Receivers of one signal are called in the order they were connected, so moving a connection can
// change what happens first. The local names are references to objects that outlive this method,
// which lets the handlers capture them by reference.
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
    QObject::connect(&w, &MainWindow::insertQuestionChosen, editor_.get(), changing([this] {
        if (!refusedWhilePlacing(mainWindow_.get()))
            editor_->insertQuestion();
    }));
    QObject::connect(&w, &MainWindow::deleteQuestionChosen, editor_.get(), changing([this] {
        if (!refusedWhilePlacing(mainWindow_.get()))
            editor_->deleteQuestion();
    }));
    QObject::connect(newTest_.get(), &NewTestCommand::testEmptied, &w, &MainWindow::showUnnamed);
    // An emptied test holds nothing to lose, so it counts as saved from here.
    QObject::connect(newTest_.get(), &NewTestCommand::testEmptied, recovery_.get(),
                     &RecoveryKeeper::markSaved);
    // Stepping through questions inside the editor does not pass through changing(), so this
    // signal brings the status bar and the keeper up to date instead.
    QObject::connect(editor_.get(), &QuestionEditor::storeChanged, &w, &MainWindow::showStatus);
    QObject::connect(editor_.get(), &QuestionEditor::storeChanged, recovery_.get(),
                     &RecoveryKeeper::noteChange);
    // What is typed reaches the copy too, stored first as Save stores it.
    QObject::connect(editor_.get(), &QuestionEditor::edited, recovery_.get(),
                     &RecoveryKeeper::noteChange);
    QObject::connect(
        recovery_.get(), &RecoveryKeeper::copyNotWritten, &w, [this](const FileResult& why) {
            mainWindow_->showNotice(QCoreApplication::translate(
                                        "QuorrixApp",
                                        "A copy of the test could not be kept in case Quorrix ends "
                                        "unexpectedly: %1. Save the test to keep it.")
                                        .arg(filereason::text(why)));
        });
    // What the handlers of placementStarted switch off, the editor and the display's hint, those
    // of placementFinished bring back. A step added to one side needs its counterpart on the
    // other.
    QObject::connect(editor_.get(), &QuestionEditor::labelsRequested, labelPlacer_.get(),
                     &LabelPlacer::startPlacement);
    QObject::connect(labelPlacer_.get(), &LabelPlacer::placementStarted, editor_.get(),
                     &QWidget::hide);
    QObject::connect(labelPlacer_.get(), &LabelPlacer::aboutToStoreLabels, editor_.get(),
                     &QuestionEditor::storeLabellingQuestion);
    QObject::connect(labelPlacer_.get(), &LabelPlacer::placementFinished, editor_.get(),
                     &QuestionEditor::editTest);
    QObject::connect(labelPlacer_.get(), &LabelPlacer::placementStarted, &display,
                     [&display] { display.showHint(false); });
    QObject::connect(labelPlacer_.get(), &LabelPlacer::placementFinished, &display,
                     [&display] { display.showHint(true); });
    QObject::connect(&display, &TestDisplay::pressed, labelPlacer_.get(),
                     &LabelPlacer::mousePressed);
    QObject::connect(&display, &TestDisplay::moved, labelPlacer_.get(), &LabelPlacer::mouseMoved);
    QObject::connect(&display, &TestDisplay::released, labelPlacer_.get(),
                     &LabelPlacer::mouseReleased);
    // Escape may finish placement as OK does, storing the labels.
    QObject::connect(&display, &TestDisplay::placementKeyPressed, labelPlacer_.get(),
                     [this](int key, Qt::KeyboardModifiers modifiers) {
                         labelPlacer_->keyPressed(key, modifiers);
                         refreshStatus();
                     });
    QObject::connect(&display, &TestDisplay::pictureFocused, labelPlacer_.get(),
                     &LabelPlacer::pictureFocused);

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
    // Each run is recorded as it ends, before its score is shown; who is
    // running it is said as it starts.
    RunRecorder& recorder = *recorder_;
    QObject::connect(&runner, &Runner::runStarted, &recorder, &RunRecorder::runStarted);
    QObject::connect(&runner, &Runner::runStarted, &w, [&w] {
        const QString name = StudentName::get();
        w.showStatusMessage(name.isEmpty() ? QString()
                                           : QCoreApplication::translate("QuorrixApp",
                                                                         "Student: %1")
                                                 .arg(name));
    });
    QObject::connect(&runner, &Runner::runStopped, &recorder, [&recorder] {
        recorder.runStopped();
    });
    QObject::connect(&recorder, &RunRecorder::notRecorded, &w, &MainWindow::showStatusMessage);
    QObject::connect(&recorder, &RunRecorder::damagedMovedAside, &w,
                     [this](const QString& name) { tellResultsDamaged(name); });
    QObject::connect(&recorder, &RunRecorder::recorded, &w, [this] {
        // The pointer is tested rather than calling resultsWindow(), which would make the window
        // at the end of the first run although nobody had opened it.
        if (resultsWindow_ && resultsWindow_->isVisible())
            resultsWindow_->refresh();
    });
    QObject::connect(&w, &MainWindow::resultsChosen, &w,
                     [this] { resultsWindow().showResults(); });
    QObject::connect(&w, &MainWindow::studentNameChosen, &w, [this] { chooseStudentName(); });
    QObject::connect(&runner, &Runner::runStarted, &display,
                     [&display] { display.showHint(false); });
    QObject::connect(&runner, &Runner::runStopped, &display,
                     [&display] { display.showHint(true); });
    // A labelling question's lines stay where the run drew them; placement
    // starts a line from there.
    QObject::connect(&runner, &Runner::questionShown, labelPlacer_.get(),
                     [this](int slot) { labelPlacer_->linesShown(store_.Quests[slot]); });

    // The click of OK: label placement's confirmation first, then marking.
    QObject::connect(&display, &TestDisplay::okClicked, &runner, changing([this, &runner] {
        // Both calls are made on each click, without asking here whether a placement or a run is
        // under way.
        labelPlacer_->confirm();
        runner.markAnswer();
    }));

    // Saving and opening.
    SaveCommands& saving = *saving_;
    // A save takes the question the editor shows, as OK would store it.
    QObject::connect(&w, &MainWindow::saveTestChosen, &saving, [this, &saving] {
        editor_->storeShownQuestion();
        saving.saveTest();
    });
    QObject::connect(&w, &MainWindow::saveAsChosen, &saving, [this, &saving] {
        editor_->storeShownQuestion();
        saving.saveTestAs();
    });
    // testNamed has three receivers: the keeper takes the test as saved, the caption shows the
    // name, and noteRecent() lists the file. The last reads the name from the store, so it has to
    // be there before the signal is sent.
    QObject::connect(&saving, &SaveCommands::testNamed, recovery_.get(),
                     &RecoveryKeeper::markSaved);
    QObject::connect(&w, &MainWindow::saveWrongChosen, &saving, &SaveCommands::saveWrong);
    // Printing takes the editor's question as it stands, as saving does.
    auto printingCommand = [this](void (PrintCommands::*command)(QWidget*)) {
        return [this, command] {
            editor_->storeShownQuestion();
            (printing_.get()->*command)(mainWindow_.get());
        };
    };
    QObject::connect(&w, &MainWindow::printChosen, &w, printingCommand(&PrintCommands::print));
    QObject::connect(&w, &MainWindow::printPreviewChosen, &w,
                     printingCommand(&PrintCommands::preview));
    QObject::connect(&w, &MainWindow::exportPdfChosen, &w,
                     printingCommand(&PrintCommands::exportPdf));
    QObject::connect(&w, &MainWindow::autosaveWrongChosen, &saving,
                     &SaveCommands::autosaveWrongChosen);
    QObject::connect(&saving, &SaveCommands::testNamed, &w, &MainWindow::showTestName);
    QObject::connect(&saving, &SaveCommands::saved, &w, &MainWindow::showSaved);
    QObject::connect(&saving, &SaveCommands::autosaveWrongOff, &w,
                     [&w] { w.showAutosaveWrong(false); });
    QObject::connect(&runner, &Runner::saveOfferDue, &saving, &SaveCommands::saveOffer);
    QObject::connect(&saving, &SaveCommands::testNamed, &w, [this] { noteRecent(); });
    QObject::connect(&w, &MainWindow::recentTestChosen, &w,
                     [this](int index) { openRecent(index); });
    // Not wrapped in changing(): the dialog can stay open after this call, so the test may change
    // only later. testLoaded() refreshes the status bar then.
    QObject::connect(&w, &MainWindow::openTestChosen, &w, [this] {
        if (!refusedWhilePlacing(mainWindow_.get()))
            loadTestDialog().openTest();
    });

    // Import and export.
    QObject::connect(&w, &MainWindow::importChosen, exchange_.get(), changing([this] {
        if (!refusedWhilePlacing(mainWindow_.get()))
            exchange_->importTest();
    }));
    QObject::connect(exchange_.get(), &ExchangeCommands::testImported, &w,
                     [this] { testImported(); });
    QObject::connect(&w, &MainWindow::exportChosen, exchange_.get(), [this] {
        if (refusedWhilePlacing(mainWindow_.get()))
            return;
        editor_->storeShownQuestion();
        exchange_->exportTest();
    });

    // Recovery: the copy follows the test to the end of the program, however
    // it ends; the bar offers what an ended program left.
    QObject::connect(&w, &MainWindow::aboutToClose, recovery_.get(), &RecoveryKeeper::writeNow);
    // The cast gives null when the application object is not a graphical one, and the end of the
    // session is then not listened for.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(gui, &QGuiApplication::commitDataRequest, recovery_.get(),
                         [this](QSessionManager&) { recovery_->writeNow(); });
    }
    // Closing the window, rather than quitting outright, lets a termination signal take the same
    // way out as the close box, with its last copy.
    QObject::connect(terminationSignals_.get(), &TerminationSignals::received, &w,
                     [&w](int) { w.close(); });
    QObject::connect(&w, &MainWindow::openUnsavedChosen, &w, [this] { openUnsaved(); });
    QObject::connect(&w, &MainWindow::discardUnsavedChosen, &w, [this] {
        recovery_->discardOrphan();
        offerUnsaved();
    });
    // A notice may have hidden an offer still waiting, or stand before the next copy, so closing
    // it looks for one again.
    QObject::connect(&w, &MainWindow::noticeClosed, &w, [this] { offerUnsaved(); });

    // Help: the guide, modeless beside the main window, which hides it when
    // the program ends.
    QObject::connect(&w, &MainWindow::helpChosen, &w, [this] { helpWindow().showHelp(); });
}
