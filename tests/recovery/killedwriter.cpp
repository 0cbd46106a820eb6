// SPDX-License-Identifier: GPL-3.0-or-later
// The first program of the killed-program test: the whole program in the
// working folder given, opened on a test as `quorrix FILE.tst` opens it,
// whose first question its user changes in the editor. Once its recovery
// copy is on disk it writes the bytes Save would write to the file given,
// says "ready" and waits to be killed.
//
// killedwriter FOLDER FILE.tst EXPECTED
#include "app/quorrixapp.h"
#include "mainwin/mainwindow.h"
#include "model/testfile.h"
#include "recovery/recoverykeeper.h"
#include "tests/support/controls.h"
#include "tests/support/scriptedprompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <sstream>

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("Quorrix"));
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fputs("usage: killedwriter FOLDER FILE.tst EXPECTED\n", stderr);
        return 2;
    }
    ScriptedPrompts prompts;
    QuorrixApp app(prompts, QDir(QFile::decodeName(argv[1])));
    app.show();
    if (!app.openFromOutside(QByteArray(argv[2]))) {
        std::fputs("the test could not be opened\n", stderr);
        return 1;
    }
    // The user's change: Test > Edit Test, more words typed at the end of
    // the first question. Nothing is saved.
    controls::action(app.mainWindow(), "editTestAction")->trigger();
    QLineEdit* question = controls::rowBox(app.editor(), 0);
    question->end(false);
    QTest::keyClicks(question, QStringLiteral(" Think again."));

    const QString expected = QFile::decodeName(argv[3]);
    QTimer waiting;
    QObject::connect(&waiting, &QTimer::timeout, [&] {
        if (!QFile::exists(app.recovery().copyPath()))
            return;
        waiting.stop();
        // The copy was written after the question was stored: the store
        // holds what Save would write now.
        std::ostringstream out;
        writeTestTo(app.store(), out, WriteMode::Whole);
        QSaveFile file(expected);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(QByteArray::fromStdString(out.str())) < 0 || !file.commit()) {
            std::fputs("the expected test could not be written\n", stderr);
            QCoreApplication::exit(1);
            return;
        }
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
    });
    waiting.start(50);
    return application.exec();
}
