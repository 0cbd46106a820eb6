// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/mainwindow.h"

#include "assets/assetsinit.h"
#include "mainwin/panelstatusbar.h"
#include "mainwin/testdisplay.h"
#include "mainwin/updatestatus.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QCloseEvent>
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
    showStatus();
}

void MainWindow::createMenus() {
    // Each item says its command was chosen; object names let tools and
    // tests find the items as a user finds them.
    auto item = [this](QMenu* menu, const char* name, const QString& caption,
                       void (MainWindow::*chosen)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        if (chosen)
            connect(action, &QAction::triggered, this, chosen);
        return action;
    };
    auto menu = [this](const char* name, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    QMenu* file = menu("fileMenu", tr("&File"));
    item(file, "newTestAction", tr("&New Test"), &MainWindow::newTestChosen);
    item(file, "openTestAction", tr("&Open Test"), &MainWindow::openTestChosen);
    item(file, "saveTestAction", tr("&Save Test"), &MainWindow::saveTestChosen);
    item(file, "saveAsAction", tr("Save Test &As"), &MainWindow::saveAsChosen);
    file->addSeparator();
    item(file, "saveWrongAction", tr("Save &Incorrect Questions"), &MainWindow::saveWrongChosen);
    file->addSeparator();
    QAction* exit = item(file, "exitAction", tr("E&xit"), nullptr);
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* options = menu("optionsMenu", tr("&Options"));
    autosaveWrong_ = item(options, "autosaveWrongAction", tr("&Autosave incorrect questions"),
                          &MainWindow::autosaveWrongChosen);
    // Choosing the option flips its check mark; the saving commands flip
    // the flag behind it on their own.
    autosaveWrong_->setCheckable(true);

    QMenu* test = menu("testMenu", tr("&Test"));
    runTest_ = item(test, "runTestAction", tr("&Run Test"), &MainWindow::runTestChosen);
    test->addSeparator();
    editTest_ = item(test, "editTestAction", tr("&Edit Test"), &MainWindow::editTestChosen);

    QMenu* help = menu("helpMenu", tr("&Help"));
    item(help, "helpAction", tr("&Quorrix Help"), &MainWindow::helpChosen);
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

void MainWindow::showAutosaveWrong(bool checked) {
    autosaveWrong_->setChecked(checked);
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
    // Closing the main window ends the program at once: nothing is asked and
    // nothing is saved.
    event->accept();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this)
            w->hide();
    }
    QCoreApplication::quit();
}
