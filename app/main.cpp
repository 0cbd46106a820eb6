#include "app/quorrixapp.h"
#include "app/windowiconengine.h"
#include "assets/assetsinit.h"
#include "widgets/qtprompts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorrix"));
    // The desktop finds the window's entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorrix"));
    initQuorrixAssets();
    QApplication::setWindowIcon(WindowIconEngine::quorrixIcon());
    QtPrompts prompts;
    QuorrixApp app(prompts, QDir::current());
    app.show();
    return QApplication::exec();
}
