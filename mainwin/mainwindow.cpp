// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/mainwindow.h"

#include "assets/assetsinit.h"
#include "mainwin/panelstatusbar.h"
#include "mainwin/testdisplay.h"
#include "model/randomsource.h"
#include "model/store.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTime>
#include <QTimer>

MainWindow::MainWindow(Store& store, RandomSource& random, QWidget* parent)
    : QMainWindow(parent), store_(store) {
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
    advanceTimer_ = new QTimer(this);
    advanceTimer_->setObjectName(QStringLiteral("advanceTimer"));
    advanceTimer_->setInterval(1500);
    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("clockTimer"));
    clockTimer_->setInterval(1000);
    createStatusBar();
    startUp(random);
}

void MainWindow::createMenus() {
    auto item = [](QMenu* menu, QAction*& action, const char* name, const QString& caption) {
        action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
    };
    auto menu = [this](const char* name, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    QMenu* file = menu("fileMenu", tr("&File"));
    item(file, newTest_, "newTestAction", tr("&New Test"));
    item(file, openTest_, "openTestAction", tr("&Open Test"));
    item(file, saveTest_, "saveTestAction", tr("&Save Test"));
    item(file, saveAs_, "saveAsAction", tr("Save Test &As"));
    file->addSeparator();
    item(file, saveWrong_, "saveWrongAction", tr("Save &Incorrect Questions"));
    file->addSeparator();
    item(file, exit_, "exitAction", tr("E&xit"));

    QMenu* options = menu("optionsMenu", tr("&Options"));
    item(options, autosaveWrong_, "autosaveWrongAction", tr("Autosave incorrect questions"));
    // Choosing the option flips its check mark; the saving commands flip
    // the flag behind it on their own.
    autosaveWrong_->setCheckable(true);

    QMenu* test = menu("testMenu", tr("&Test"));
    item(test, runTest_, "runTestAction", tr("&Run Test"));
    test->addSeparator();
    item(test, editTest_, "editTestAction", tr("&Edit Test"));

    QMenu* help = menu("helpMenu", tr("&Help"));
    item(help, help_, "helpAction", tr("&Quorrix Help"));

    connect(exit_, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::createStatusBar() {
    panelBar_ = new PanelStatusBar(this);
    setStatusBar(panelBar_);
}

void MainWindow::startUp(RandomSource& random) {
    random.seed(static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f);
    store_.WrongAsked = false;
    store_.Running = false;
    panelBar_->setPanelText(4, tr("Questions: 0"));
    panelBar_->setPanelText(5, tr("Marks: 0"));
    store_.SaveWrong = false;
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
