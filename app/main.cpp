// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/exchangejob.h"
#include "app/language.h"
#include "app/pdfcommand.h"
#include "app/quorrixapp.h"
#include "app/startingtest.h"
#include "app/windowiconengine.h"
#include "assets/assetsinit.h"
#include "widgets/qtprompts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

namespace {
// The exit status of a start without a display, told apart from a refused
// command line (2).
constexpr int NoDisplayStatus = 3;

// Without a display Qt's default platform cannot start, and Qt aborts with
// a message about plugins. A platform chosen on purpose (offscreen, as the
// tests choose, or any other) is left to Qt.
bool noDisplay() {
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("Quorrix"));
    QApplication::setApplicationVersion(QStringLiteral(QUORRIX_VERSION));

    // The arguments as the system gave them: a file's name may be no UTF-8
    // text.
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const CommandLine line(arguments);
    if (line.action() == CommandLine::Action::WritePdf) {
        // A PDF needs no display: Qt's offscreen platform paints it, on a
        // desktop or in a script without one.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        QGuiApplication application(qtArgc, argv);
        initQuorrixAssets();
        const Language language(line.language().isEmpty()
                                    ? Language::forDesktop(QLocale::system().uiLanguages())
                                    : line.language());
        return PdfCommand::run(line);
    }
    // Conversions need no display.
    if (line.action() == CommandLine::Action::ImportTo ||
        line.action() == CommandLine::Action::Export)
        return exchangejob::run(line, argv[0]);
    if (line.action() != CommandLine::Action::Start) {
        std::fputs(line.text().toLocal8Bit().constData(),
                   line.action() == CommandLine::Action::Refuse ? stderr : stdout);
        return line.exitCode();
    }
    if (noDisplay()) {
        std::fprintf(
            stderr,
            "%s: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorrix "
            "needs a desktop to show its windows.\n",
            QFileInfo(QFile::decodeName(arguments.first())).fileName().toLocal8Bit().constData());
        return NoDisplayStatus;
    }

    // The command line is read above; Qt's own options are not taken.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    // The desktop finds the window's entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorrix"));
    initQuorrixAssets();
    // The language is chosen before any window shows a text.
    const Language language(line.language().isEmpty()
                                ? Language::forDesktop(QLocale::system().uiLanguages())
                                : line.language());
    QApplication::setWindowIcon(WindowIconEngine::quorrixIcon());
    QtPrompts prompts;
    // The working folder is the process's current one, whatever its name; a
    // test given moves it into the test's own folder once it has loaded.
    QuorrixApp app(prompts, QDir(QStringLiteral(".")));
    app.show();
    if (!line.testFile().isEmpty())
        startingtest::open(app, line.testFile());
    if (!line.importFile().isEmpty())
        app.importFromOutside(QFile::decodeName(line.importFile()), line.reverse());
    return QApplication::exec();
}
