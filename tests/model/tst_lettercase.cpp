// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/lettercase.h"

#include <QString>
#include <QTest>

// The model folds letters without Qt, from a table made from Qt's; this
// says when the two part, as they would after Qt's Unicode tables change
// (then run scripts/make-lowercase-table.sh).
class TestLetterCase : public QObject {
    Q_OBJECT
private slots:
    void everyLetterAsQtHasIt() {
        int differing = 0;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            QString letter;
            if (QChar::requiresSurrogates(c))
                letter = QString(QChar(QChar::highSurrogate(c))) + QChar(QChar::lowSurrogate(c));
            else
                letter = QString(QChar(char16_t(c)));
            const QByteArray utf8 = letter.toUtf8();
            const std::string lower = lettercase::lower(std::string_view(utf8.data(), utf8.size()));
            const QByteArray qtLower = letter.toLower().toUtf8();
            if (QByteArray::fromStdString(lower) != qtLower && ++differing <= 10)
                qWarning("U+%04X lowers to %s, Qt's to %s", unsigned(c), lower.c_str(),
                         qtLower.constData());
        }
        QCOMPARE(differing, 0);
    }

    void words_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("lower");
        QTest::newRow("ASCII") << QByteArray("Hello, World 42") << QByteArray("hello, world 42");
        QTest::newRow("mixed scripts")
            << QByteArray("ÉCOLE Ἀθῆναι МИР") << QByteArray("école ἀθῆναι мир");
        QTest::newRow("dotted capital I")
            << QByteArray("İSTANBUL") << QByteArray("i\xcc\x87stanbul");
        // Bytes that begin no letter read as U+FFFD, as a text box shows them.
        QTest::newRow("a stray byte") << QByteArray("A\xff"
                                                    "B")
                                      << QByteArray("a\xef\xbf\xbd"
                                                    "b");
        QTest::newRow("a cut sequence") << QByteArray("\xc3") << QByteArray("\xef\xbf\xbd");
        QTest::newRow("an overlong slash")
            << QByteArray("\xc0\xaf") << QByteArray("\xef\xbf\xbd\xef\xbf\xbd");
    }
    void words() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, lower);
        QCOMPARE(QByteArray::fromStdString(lettercase::lower(text.toStdString())), lower);
    }
};

QTEST_APPLESS_MAIN(TestLetterCase)
#include "tst_lettercase.moc"
