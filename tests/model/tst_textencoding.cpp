// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/textencoding.h"

#include <QTest>

#include <string>
#include <string_view>

namespace {

// Windows-1252 at 0x80 to 0x9F as code points, the undefined five as the
// control characters of the same number.
constexpr char16_t Upper[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// One byte at a time, through Qt: what every faster way must give.
std::string expectedUtf8(std::string_view windows1252) {
    QString text;
    for (const char ch : windows1252) {
        const auto c = static_cast<unsigned char>(ch);
        text += c >= 0x80 && c < 0xA0 ? QChar(Upper[c - 0x80]) : QChar(c);
    }
    return text.toUtf8().toStdString();
}

// A text of n bytes of plain letters with the given bytes at `at`.
std::string textWith(std::size_t n, std::size_t at, std::string_view bytes) {
    std::string t(n, 'a');
    for (std::size_t i = 0; i < n; ++i)
        t[i] = char('a' + i % 26);
    return t.replace(at, bytes.size(), bytes);
}

} // namespace

class TestTextEncoding : public QObject {
    Q_OBJECT
private slots:
    // Every byte of the upper half, alone and in runs, at every place of
    // texts of up to 70 bytes: across each word the conversion takes at once
    // and up to the text's very end.
    void windows1252Everywhere_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a letter of two bytes") << QByteArray("\xE9");
        QTest::newRow("the euro sign, three bytes") << QByteArray("\x80");
        QTest::newRow("an undefined byte") << QByteArray("\x81");
        QTest::newRow("the last of the three-byte range") << QByteArray("\x9F");
        QTest::newRow("the highest byte") << QByteArray("\xFF");
        QTest::newRow("two- and three-byte letters side by side")
            << QByteArray("\xE9\x93\xFC\x94\xA0");
        QTest::newRow("nine accented letters")
            << QByteArray("\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8");
        QTest::newRow("twelve quotes and dashes")
            << QByteArray("\x91\x92\x93\x94\x95\x96\x97\x85\x8B\x9B\x99\x84");
    }
    void windows1252Everywhere() {
        QFETCH(QByteArray, bytes);
        const std::string_view inserted(bytes.constData(), std::size_t(bytes.size()));
        for (std::size_t n = inserted.size(); n <= 70; ++n) {
            for (std::size_t at = 0; at + inserted.size() <= n; ++at) {
                const std::string text = textWith(n, at, inserted);
                const std::string want = expectedUtf8(text);
                const QByteArray where = "length " + QByteArray::number(qulonglong(n)) + " at " +
                                         QByteArray::number(qulonglong(at));
                QVERIFY2(textencoding::windows1252ToUtf8(text) == want, where);
                QVERIFY2(textencoding::linesToUtf8(text) == want, where);
                QVERIFY2(textencoding::linesUtf8Size(text) == want.size(), where);
            }
        }
    }

    // Every byte value as one line of its own, and all of them in one line.
    void everyByte() {
        std::string all;
        for (int c = 1; c < 256; ++c) {
            if (c == '\r' || c == '\n')
                continue;
            const std::string one(1, char(c));
            all += one;
            const std::string want = c < 0x80 ? one : expectedUtf8(one);
            QCOMPARE(textencoding::linesToUtf8(one), want);
        }
        QCOMPARE(textencoding::linesToUtf8(all), expectedUtf8(all));
    }

    // Each part between line breaks is taken on its own: UTF-8 stays, what is
    // not UTF-8 is turned; the breaks are kept as they are.
    void linesTakenOneByOne_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("UTF-8 then Windows-1252 after a lone CR")
            << QByteArray("Caf\xC3\xA9\r\xE9t\xE9") << QByteArray("Caf\xC3\xA9\r\xC3\xA9t\xC3\xA9");
        QTest::newRow("Windows-1252 then UTF-8 after CR LF")
            << QByteArray("\xE9t\xE9\r\nCaf\xC3\xA9\r\n")
            << QByteArray("\xC3\xA9t\xC3\xA9\r\nCaf\xC3\xA9\r\n");
        QTest::newRow("runs of breaks, a break first and last")
            << QByteArray("\n\r\r\n\xE9\n\n\r") << QByteArray("\n\r\r\n\xC3\xA9\n\n\r");
        QTest::newRow("a truncated UTF-8 letter at a line's end")
            << QByteArray("ok\xC3\nok\xC3\xA9") << QByteArray("ok\xC3\x83\nok\xC3\xA9");
        QTest::newRow("no break at all") << QByteArray("\x80 5") << QByteArray("\xE2\x82\xAC 5");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void linesTakenOneByOne() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, utf8);
        const std::string_view in(bytes.constData(), std::size_t(bytes.size()));
        QCOMPARE(QByteArray::fromStdString(textencoding::linesToUtf8(in)), utf8);
        QCOMPARE(textencoding::linesUtf8Size(in), std::size_t(utf8.size()));
        std::string out(std::size_t(utf8.size()), '\0');
        QCOMPARE(textencoding::putLinesAsUtf8(out.data(), in), out.data() + out.size());
        QCOMPARE(QByteArray::fromStdString(out), utf8);
    }

    // A fault anywhere in plain text is found, at every place the check
    // steps over whole words; well-formed letters there are accepted.
    void utf8CheckedAtEveryPlace_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("a stray continuation byte") << QByteArray("\x80") << false;
        QTest::newRow("a lone Windows-1252 letter") << QByteArray("\xE9") << false;
        QTest::newRow("an overlong slash") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("a two-byte letter") << QByteArray("\xC3\xA9") << true;
        QTest::newRow("the euro sign") << QByteArray("\xE2\x82\xAC") << true;
        QTest::newRow("a four-byte letter") << QByteArray("\xF0\x9F\x98\x80") << true;
    }
    void utf8CheckedAtEveryPlace() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        const std::string_view inserted(bytes.constData(), std::size_t(bytes.size()));
        for (std::size_t n = inserted.size(); n <= 100; ++n) {
            for (std::size_t at = 0; at + inserted.size() <= n; ++at) {
                const QByteArray where = "length " + QByteArray::number(qulonglong(n)) + " at " +
                                         QByteArray::number(qulonglong(at));
                QVERIFY2(textencoding::isValidUtf8(textWith(n, at, inserted)) == valid, where);
            }
        }
        // Cut short by the end of the text.
        if (valid && inserted.size() > 1) {
            const std::string cut = textWith(64, 0, "") + std::string(inserted.substr(0, 1));
            QVERIFY(!textencoding::isValidUtf8(cut));
        }
    }
};

QTEST_GUILESS_MAIN(TestTextEncoding)
#include "tst_textencoding.moc"
