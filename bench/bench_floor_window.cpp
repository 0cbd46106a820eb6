// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: a bare Qt main window with the
// program's four menus and their items and a status bar of five panels,
// built with plain Qt and shown maximised, as the program's main window is.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor - UnNamed"));

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New Test"));
    file->addAction(QStringLiteral("&Open Test"));
    file->addAction(QStringLiteral("&Save Test"));
    file->addAction(QStringLiteral("Save Test &As"));
    file->addSeparator();
    file->addAction(QStringLiteral("Save &Incorrect Questions"));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"));
    QMenu* options = window.menuBar()->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Autosave incorrect questions"))->setCheckable(true);
    QMenu* test = window.menuBar()->addMenu(QStringLiteral("&Test"));
    test->addAction(QStringLiteral("&Run Test"));
    test->addSeparator();
    test->addAction(QStringLiteral("&Edit Test"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Quorrix Help"));

    window.setCentralWidget(new QWidget);
    QStatusBar* status = window.statusBar();
    status->setSizeGripEnabled(false);
    status->setFixedHeight(18);
    QLabel* panels[5];
    for (QLabel*& panel : panels) {
        panel = new QLabel(status);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(160);
        status->addWidget(panel);
    }
    panels[3]->setText(QStringLiteral("Questions: 0"));
    panels[4]->setText(QStringLiteral("Marks: 0"));

    // The main window's restored place and size, which is what a desktop
    // without a window manager (a bare X server) shows instead of
    // maximising.
    window.setGeometry(170, 124, 637, 554);
    window.showMaximized();
    return QApplication::exec();
}
