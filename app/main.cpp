#include "app/quorrixapp.h"
#include "assets/assetsinit.h"
#include "mainwin/qtprompts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorrix"));
    // The desktop finds the window's entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorrix"));
    initQuorrixAssets();
    QIcon icon;
    for (int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/quorrix.png").arg(size));
    QApplication::setWindowIcon(icon);
    QtPrompts prompts;
    QuorrixApp app(prompts, QDir::current());
    app.show();
    return QApplication::exec();
}
