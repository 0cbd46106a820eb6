// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/lettercase.h"

#include <QString>
#include <QTest>

namespace {
QString letter(char32_t c) {
    // Built by hand: fromUcs4 would drop a byte-order mark.
    if (QChar::requiresSurrogates(c))
        return QString(QChar(QChar::highSurrogate(c))) + QChar(QChar::lowSurrogate(c));
    return QString(QChar(char16_t(c)));
}

std::string fold(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return lettercase::fold(std::string_view(utf8.data(), std::size_t(utf8.size())));
}
} // namespace

// The model folds letters from a table of Unicode's full case folding; Qt's
// own upper and lower cases say the same letters are alike, so the two are
// held against each other over every letter.
class TestLetterCase : public QObject {
    Q_OBJECT
private slots:
    void everyLetterFoldsAsItsOtherCases() {
        int differing = 0;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            // The Turkish dotless i is a letter of its own: its capital is
            // the I of every other language, which folds to the dotted one.
            if (c == 0x131)
                continue;
            const QString one = letter(c);
            const std::string folded = fold(one);
            for (const QString& other : {one.toLower(), one.toUpper()}) {
                if (fold(other) != folded && ++differing <= 10)
                    qWarning("U+%04X folds to %s, its case %s to %s", unsigned(c), folded.c_str(),
                             other.toUtf8().constData(), fold(other).c_str());
            }
        }
        QCOMPARE(differing, 0);
    }

    void words_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("folded");
        QTest::newRow("ASCII") << QByteArray("Hello, World 42") << QByteArray("hello, world 42");
        QTest::newRow("mixed scripts")
            << QByteArray("ÉCOLE ΑΘΗΝΑ МИР") << QByteArray("école αθηνα мир");
        QTest::newRow("sharp s") << QByteArray("Straße") << QByteArray("strasse");
        QTest::newRow("final sigma") << QByteArray("ΟΔΟΣ οδος") << QByteArray("οδοσ οδοσ");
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
        QFETCH(QByteArray, folded);
        QCOMPARE(QByteArray::fromStdString(lettercase::fold(text.toStdString())), folded);
    }
};

QTEST_APPLESS_MAIN(TestLetterCase)
#include "tst_lettercase.moc"
