// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/language.h"
#include "app/quorrixapp.h"
#include "app/windowiconengine.h"
#include "assets/assetsinit.h"
#include "widgets/qtprompts.h"

#include <QApplication>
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

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line(arguments);
    if (line.action() != CommandLine::Action::Start) {
        std::fputs(line.text().toLocal8Bit().constData(),
                   line.action() == CommandLine::Action::Refuse ? stderr : stdout);
        return line.exitCode();
    }
    // The working folder is the test's own: the tests beside it, its
    // pictures and "rots" are found and kept there.
    const QFileInfo test(line.testFile());
    if (!line.testFile().isEmpty())
        QDir::setCurrent(test.absolutePath());

    if (noDisplay()) {
        std::fprintf(stderr,
                     "%s: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set): Quorrix "
                     "needs a desktop to show its windows.\n",
                     QFileInfo(arguments.first()).fileName().toLocal8Bit().constData());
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
    QuorrixApp app(prompts, QDir::current());
    app.show();
    if (!line.testFile().isEmpty())
        app.openFromOutside(test.absoluteFilePath());
    return QApplication::exec();
}
