// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"
#include "mainwin/mainwindow.h"
#include "model/testfile.h"
#include "tests/support/appfixture.h"
#include "tests/support/controls.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray saved(const Store& store) {
    std::ostringstream out;
    writeTestTo(store, out, WriteMode::Whole);
    return QByteArray::fromStdString(out.str());
}
} // namespace

// A program killed outright, with no chance to write anything at its end,
// loses at most the last moments of writing: the copy it kept while the
// test was changed is offered at the next start and restores the test.
class TestKilled : public QObject {
    Q_OBJECT
private slots:
    void killedProgramsCopyIsRestored() {
        QTemporaryDir work, state, config, scratch;
        const QString test = QDir(work.path()).filePath(QStringLiteral("Sums.tst"));
        const QByteArray original(" 1\r\n 0\r\n 0\r\nDC\r\n2 + 2?\r\n4\r\n||\r\n");
        {
            QFile f(test);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(original) == original.size());
        }
        const QString expectedFile = QDir(scratch.path()).filePath(QStringLiteral("expected.tst"));

        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), state.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        first.setProcessEnvironment(env);
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(QStringLiteral(QUORRIX_KILLED_WRITER), {work.path(), test, expectedFile});
        QVERIFY2(first.waitForStarted(), qPrintable(first.errorString()));
        // The copy follows two seconds after the change.
        QByteArray said;
        while (!said.contains("ready\n") && first.waitForReadyRead(30000))
            said += first.readAllStandardOutput();
        QVERIFY2(said.contains("ready\n"), said.constData());
        const QDir copies(state.path() + QStringLiteral("/quorrix"));
        QCOMPARE(copies.entryList({QStringLiteral("unsaved-*.copy")}, QDir::Files).size(), 1);

        first.kill(); // SIGKILL: no handler runs, nothing more is written
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitStatus(), QProcess::CrashExit);
        const QByteArray expected = readAll(expectedFile);
        QVERIFY(expected.contains("2 + 2? Think again."));
        // The test file is as it was: the change was never saved.
        QCOMPARE(readAll(test), original);

        // The next start, with the same folders, offers the copy.
        AppFixture second(AppFixture::Shown, work.path(), state.path(), config.path());
        MainWindow& w = second.mainWindow();
        QWidget* bar = w.findChild<QWidget*>(QStringLiteral("messageBar"));
        QVERIFY(bar && bar->isVisible());
        const QString text = w.findChild<QLabel*>(QStringLiteral("messageBarText"))->text();
        QVERIFY2(text.contains(QStringLiteral("\"Sums\"")), qPrintable(text));
        QCOMPARE(second.store().QuestCount, std::int16_t(0));
        QTest::mouseClick(controls::button(w, "openUnsavedButton"), Qt::LeftButton);
        QVERIFY(!bar->isVisible());
        QCOMPARE(saved(second.store()), expected);
        QCOMPARE(w.windowTitle(), QStringLiteral("Quorrix - Sums"));
        // Saved, the file holds the bytes the first program would have saved.
        controls::action(w, "saveTestAction")->trigger();
        QCOMPARE(readAll(test), expected);
        QVERIFY2(second.prompts.messages.isEmpty(), qPrintable(second.prompts.lastText()));
    }
};

QTEST_MAIN(TestKilled)
#include "tst_killed.moc"
