// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the reader's fuzz corpus through the fuzz target's own check, so
// every test run holds the reader to what fuzzing holds it to.
#include "fuzz/readtestcheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

class TestFuzzReplay : public QObject {
    Q_OBJECT

private slots:
    // The seeds written by hand, and in grown/ the inputs a long fuzzing
    // run found, each reaching code no other input reaches.
    void corpus_data() {
        QTest::addColumn<QString>("path");
        const QDir dir(QStringLiteral(QUORRIX_FUZZ_CORPUS));
        QStringList names;
        for (QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            names << dir.relativeFilePath(it.next());
        names.sort();
        QVERIFY2(!names.isEmpty(), "the corpus is missing");
        QVERIFY2(names.contains(QStringLiteral("worked-example.tst")), "the seeds are missing");
        QVERIFY2(!names.filter(QStringLiteral("grown/")).isEmpty(), "the grown corpus is missing");
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }
    void corpus() {
        QFETCH(QString, path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const std::string problem = checkReadTest(
            reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
        QVERIFY2(problem.empty(), problem.c_str());
    }
};

QTEST_GUILESS_MAIN(TestFuzzReplay)
#include "tst_fuzzreplay.moc"
