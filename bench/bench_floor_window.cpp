// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: a bare Qt main window with the
// program's four menus and their items and a status bar of five panels,
// built with plain Qt and shown maximised, as the program's main window is.
// With --lang CODE it loads the program's translation and Qt's for that
// language as the program does, and looks its texts up in them.
#include "assets/assetsinit.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTranslator>

#include <cstring>

namespace {
QString t(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTranslator own;
    QTranslator qt;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") != 0)
            continue;
        const QString code = QString::fromLocal8Bit(argv[i + 1]);
        initQuorrixAssets();
        if (own.load(QStringLiteral(":/i18n/quorrix_%1.qm").arg(code)))
            QCoreApplication::installTranslator(&own);
        if (qt.load(QStringLiteral("qtbase_%1").arg(code),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
        break;
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor - UnNamed"));

    QMenu* file = window.menuBar()->addMenu(t("&File"));
    file->addAction(t("&New Test"));
    file->addAction(t("&Open Test"));
    file->addAction(t("&Save Test"));
    file->addAction(t("Save Test &As"));
    file->addSeparator();
    file->addAction(t("Save &Incorrect Questions"));
    file->addSeparator();
    file->addAction(t("E&xit"));
    QMenu* options = window.menuBar()->addMenu(t("&Options"));
    options->addAction(t("Autosave incorrect questions"))->setCheckable(true);
    QMenu* test = window.menuBar()->addMenu(t("&Test"));
    test->addAction(t("&Run Test"));
    test->addSeparator();
    test->addAction(t("&Edit Test"));
    QMenu* help = window.menuBar()->addMenu(t("&Help"));
    help->addAction(t("&Quorrix Help"));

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
    panels[3]->setText(QCoreApplication::translate("UpdateStatus", "Questions: %1").arg(0));
    panels[4]->setText(QCoreApplication::translate("UpdateStatus", "Marks: %1").arg(0));

    // The main window's restored place and size, which is what a desktop
    // without a window manager (a bare X server) shows instead of
    // maximising.
    window.setGeometry(170, 124, 637, 554);
    window.showMaximized();
    return QApplication::exec();
}
