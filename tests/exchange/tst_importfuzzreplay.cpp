// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the CSV and GIFT readers' fuzz corpus through the fuzz target's
// own check, so every test run holds the readers to what fuzzing does.
#include "fuzz/exchangecheck.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestImportFuzzReplay : public QObject {
    Q_OBJECT

private slots:
    void corpus_data() {
        QTest::addColumn<QString>("path");
        const QDir dir(QStringLiteral(QUORRIX_IMPORT_CORPUS));
        const QStringList names = dir.entryList(QDir::Files, QDir::Name);
        QVERIFY2(names.contains(QStringLiteral("spreadsheet.csv")), "the corpus is missing");
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }
    void corpus() {
        QFETCH(QString, path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const std::string problem = checkImport(
            reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
        QVERIFY2(problem.empty(), problem.c_str());
    }
};

QTEST_GUILESS_MAIN(TestImportFuzzReplay)
#include "tst_importfuzzreplay.moc"
