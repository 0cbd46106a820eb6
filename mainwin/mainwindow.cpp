// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/mainwindow.h"

#include "assets/assetsinit.h"
#include "mainwin/messagebar.h"
#include "mainwin/panelstatusbar.h"
#include "mainwin/testdisplay.h"
#include "mainwin/updatestatus.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenuBar>

MainWindow::MainWindow(const Store& store, const Run& run, QWidget* parent)
    : QMainWindow(parent), store_(store), run_(run) {
    initQuorrixAssets();
    setObjectName(QStringLiteral("mainWindow"));
    showUnnamed();
    // No maximise button; the minimise button, the close box and a sizable
    // border stay.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setGeometry(twips::toPx(RestoredLeft), twips::toPx(RestoredTop), twips::toPx(RestoredWidth),
                twips::toPx(RestoredHeight));

    createMenus();
    display_ = new TestDisplay(this);
    setCentralWidget(display_);
    // The content holds the keyboard while none of its controls does: the
    // menu bar hands the focus back to it when its keyboard mode ends, and
    // with nothing to hand it to would keep it and take letters for menus.
    display_->setFocus();
    createStatusBar();
    // The bar lies over the top of the test display rather than above it,
    // so that the display keeps its place and size.
    messageBar_ = new MessageBar(this);
    connect(messageBar_, &MessageBar::openChosen, this, &MainWindow::openUnsavedChosen);
    connect(messageBar_, &MessageBar::discardChosen, this, &MainWindow::discardUnsavedChosen);
    connect(messageBar_, &MessageBar::closeChosen, this, &MainWindow::noticeClosed);
    showStatus();
}

void MainWindow::createMenus() {
    // Each item says its command was chosen; object names let tools and
    // tests find the items as a user finds them.
    // The shortcuts are the desktop's own keys for each command. They live
    // in the main window's context, which takes in its tool window, the
    // editor, and leaves out the dialogs and the guide, where a second Save
    // As or Open Test would make no sense.
    auto item = [this](QMenu* menu, const char* name, const QString& caption,
                       void (MainWindow::*chosen)(), const QList<QKeySequence>& keys = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        if (chosen)
            connect(action, &QAction::triggered, this, chosen);
        return action;
    };
    // A desktop without its own binding for a command gets the usual one.
    auto keys = [](QKeySequence::StandardKey standard, const char* usual) {
        QList<QKeySequence> bound = QKeySequence::keyBindings(standard);
        if (bound.isEmpty())
            bound << QKeySequence(QString::fromLatin1(usual), QKeySequence::PortableText);
        return bound;
    };
    auto menu = [this](const char* name, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    QMenu* file = menu("fileMenu", tr("&File"));
    item(file, "newTestAction", tr("&New Test"), &MainWindow::newTestChosen,
         keys(QKeySequence::New, "Ctrl+N"));
    item(file, "openTestAction", tr("&Open Test"), &MainWindow::openTestChosen,
         keys(QKeySequence::Open, "Ctrl+O"));
    item(file, "saveTestAction", tr("&Save Test"), &MainWindow::saveTestChosen,
         keys(QKeySequence::Save, "Ctrl+S"));
    item(file, "saveAsAction", tr("Save Test &As"), &MainWindow::saveAsChosen,
         keys(QKeySequence::SaveAs, "Ctrl+Shift+S"));
    recentMenu_ = file->addMenu(tr("&Recent Tests"));
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    showRecentTests({}, {});
    file->addSeparator();
    // Tests in and out of other programs' formats.
    item(file, "importAction", tr("I&mport..."), &MainWindow::importChosen);
    item(file, "exportAction", tr("&Export..."), &MainWindow::exportChosen);
    file->addSeparator();
    item(file, "saveWrongAction", tr("Save &Incorrect Questions"), &MainWindow::saveWrongChosen);
    file->addSeparator();
    item(file, "printAction", tr("&Print..."), &MainWindow::printChosen,
         keys(QKeySequence::Print, "Ctrl+P"));
    item(file, "printPreviewAction", tr("Print Pre&view..."), &MainWindow::printPreviewChosen);
    item(file, "exportPdfAction", tr("Export as P&DF..."), &MainWindow::exportPdfChosen);
    file->addSeparator();
    QAction* exit =
        item(file, "exitAction", tr("E&xit"), nullptr, keys(QKeySequence::Quit, "Ctrl+Q"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* options = menu("optionsMenu", tr("&Options"));
    autosaveWrong_ = item(options, "autosaveWrongAction", tr("&Autosave incorrect questions"),
                          &MainWindow::autosaveWrongChosen);
    // Choosing the option flips its check mark; the saving commands flip
    // the flag behind it on their own.
    autosaveWrong_->setCheckable(true);
    item(options, "studentNameAction", tr("Student &Name..."), &MainWindow::studentNameChosen);

    QMenu* test = menu("testMenu", tr("&Test"));
    // One key both starts and stops a run, as the item does.
    runTest_ = item(test, "runTestAction", tr("&Run Test"), &MainWindow::runTestChosen,
                    {QKeySequence(Qt::Key_F5)});
    test->addSeparator();
    editTest_ = item(test, "editTestAction", tr("&Edit Test"), &MainWindow::editTestChosen);
    // They act on the question the editor is at, and open the editor on it.
    item(test, "insertQuestionAction", tr("&Insert Question"), &MainWindow::insertQuestionChosen);
    item(test, "deleteQuestionAction", tr("&Delete Question"), &MainWindow::deleteQuestionChosen);
    test->addSeparator();
    item(test, "resultsAction", tr("Res&ults..."), &MainWindow::resultsChosen);

    QMenu* help = menu("helpMenu", tr("&Help"));
    item(help, "helpAction", tr("&Quorrix Help"), &MainWindow::helpChosen,
         keys(QKeySequence::HelpContents, "F1"));
}

void MainWindow::showRecentTests(const QStringList& headings, const QStringList& folders) {
    recentMenu_->clear();
    // An ampersand of a name is shown, not taken as an access key.
    auto plain = [](QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); };
    for (int i = 0; i < headings.size(); ++i) {
        QAction* action = recentMenu_->addAction(
            tr("&%1 %2 \u2014 %3")
                .arg(QString::number(i + 1), plain(headings.at(i)), plain(folders.value(i))));
        action->setObjectName(QStringLiteral("recentTest%1").arg(i + 1));
        connect(action, &QAction::triggered, this, [this, i] { emit recentTestChosen(i); });
    }
    recentMenu_->setEnabled(!headings.isEmpty());
}

void MainWindow::createStatusBar() {
    panelBar_ = new PanelStatusBar(this);
    setStatusBar(panelBar_);
}

void MainWindow::showStatus() {
    UpdateStatus(store_, run_, *panelBar_);
}

void MainWindow::showRunStarted() {
    panelBar_->setPanelText(PanelStatusBar::Clock, QStringLiteral("00:00:00"));
    runTest_->setText(tr("&Stop Test"));
    editTest_->setEnabled(false);
    showStatus();
}

void MainWindow::showClock(const QString& clock) {
    panelBar_->setPanelText(PanelStatusBar::Clock, clock);
}

void MainWindow::showRunStopped() {
    panelBar_->setPanelText(PanelStatusBar::Clock, QString());
    editTest_->setEnabled(true);
    runTest_->setText(tr("&Run Test"));
    showStatus();
}

void MainWindow::showSaved(const QString& fileName) {
    panelBar_->showMessage(tr("Saved as \"%1\".").arg(fileName), SavedMessageMs);
}

void MainWindow::showStatusMessage(const QString& text) {
    panelBar_->showMessage(text);
}

void MainWindow::showAutosaveWrong(bool checked) {
    autosaveWrong_->setChecked(checked);
}

void MainWindow::showUnsavedOffer(const QString& text) {
    messageBar_->showOffer(text);
    placeMessageBar();
}

void MainWindow::showNotice(const QString& text) {
    messageBar_->showNotice(text);
    placeMessageBar();
}

void MainWindow::hideMessageBar() {
    messageBar_->hide();
}

void MainWindow::placeMessageBar() {
    const QRect area = display_->geometry();
    messageBar_->setGeometry(area.left(), area.top(), area.width(),
                             messageBar_->heightForWidth(area.width()) > 0
                                 ? messageBar_->heightForWidth(area.width())
                                 : messageBar_->sizeHint().height());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeMessageBar();
}

void MainWindow::fitControls() {
    display_->fitTo(twips::fromPx(frameGeometry().width()),
                    twips::fromPx(frameGeometry().height()));
}

void MainWindow::showTestName(const QString& heading) {
    setWindowTitle(tr("Quorrix - %1").arg(heading));
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        fitControls();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program at once: nothing is asked,
    // and a test not saved is kept as a recovery copy, not in its file.
    event->accept();
    emit aboutToClose();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this)
            w->hide();
    }
    QCoreApplication::quit();
}
