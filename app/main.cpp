#include "app/quorrixapp.h"
#include "mainwin/qtprompts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorrix"));
    QtPrompts prompts;
    QuorrixApp app(prompts, QDir::current());
    app.show();
    return QApplication::exec();
}
