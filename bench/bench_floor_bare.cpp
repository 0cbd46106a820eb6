// SPDX-License-Identifier: GPL-3.0-or-later
// The bare floor of the start-up benchmark: the least a Qt main window with
// a menu bar and a status bar costs, empty, shown maximised.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar();
    window.setStatusBar(new QStatusBar);
    window.showMaximized();
    return QApplication::exec();
}
