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
#include <QCoreApplication>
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

void tell(const QString& text, std::FILE* stream) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fprintf(stream, "%.*s", int(bytes.size()), bytes.constData());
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
    // The language asked for, else the desktop's (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG, as Qt reads them), for the terminal as for the
    // window.
    const QString language = line.language().isEmpty()
                                 ? Language::forDesktop(QLocale::system().uiLanguages())
                                 : line.language();
    if (line.action() == CommandLine::Action::WritePdf) {
        // A PDF needs no display: Qt's offscreen platform paints it, on a
        // desktop or in a script without one.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        QGuiApplication application(qtArgc, argv);
        initQuorrixAssets();
        const Language shown(language);
        return PdfCommand::run(line);
    }
    // Conversions need no display.
    if (line.action() == CommandLine::Action::ImportTo ||
        line.action() == CommandLine::Action::Export)
        return exchangejob::run(line, argv[0], language);
    const bool startsWindow = line.action() == CommandLine::Action::Start;
    if (!startsWindow || noDisplay()) {
        // Answers in the terminal, translated as the window would be, with
        // nothing that needs a display.
        int terminalArgc = 1;
        QCoreApplication terminal(terminalArgc, argv);
        initQuorrixAssets();
        const Language terminalLanguage(language);
        if (!startsWindow) {
            tell(line.text(), line.action() == CommandLine::Action::Refuse ? stderr : stdout);
            return line.exitCode();
        }
        tell(line.noDisplayText(), stderr);
        return NoDisplayStatus;
    }

    // The command line is read above; Qt's own options are not taken.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    // The desktop finds the window's entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorrix"));
    initQuorrixAssets();
    // The language is chosen before any window shows a text.
    const Language windowLanguage(language);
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
