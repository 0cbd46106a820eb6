// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shownname.h"

#include <QTest>

#include <set>

// Holds shownName to two promises: a table of names with the text expected for each, and a search
// for two names shown alike. A name that is clean UTF-8 is shown as it stands. Control characters,
// and bytes that form no UTF-8 character, come out as a backslash, x and two capital hex digits. A
// backslash already in the name is doubled once the name could be confused with such an escape, so
// what is shown still leads back to one name.
class TestShownName : public QObject {
    Q_OBJECT
private slots:
    void shown_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("shown"); // UTF-8
        QTest::newRow("plain") << QByteArray("Maths 2") << QByteArray("Maths 2");
        QTest::newRow("UTF-8 accents")
            << QByteArray("R\xC3\xA9sum\xC3\xA9") << QByteArray("R\xC3\xA9sum\xC3\xA9");
        QTest::newRow("the replacement character is text")
            << QByteArray("caf\xEF\xBF\xBD") << QByteArray("caf\xEF\xBF\xBD");
        QTest::newRow("a character beyond the first plane")
            << QByteArray("\xF0\x9D\x84\x9E") << QByteArray("\xF0\x9D\x84\x9E");
        QTest::newRow("a backslash of its own") << QByteArray("a\\b") << QByteArray("a\\b");
        QTest::newRow("backslash and x without two digits")
            << QByteArray("C:\\xmas") << QByteArray("C:\\xmas");
        QTest::newRow("nothing") << QByteArray() << QByteArray();
        QTest::newRow("Latin-1") << QByteArray("caf\xE9") << QByteArray("caf\\xE9");
        QTest::newRow("a byte of its own") << QByteArray("\xFF") << QByteArray("\\xFF");
        QTest::newRow("a stray continuation byte") << QByteArray("a\x80z") << QByteArray("a\\x80z");
        QTest::newRow("a character cut short") << QByteArray("caf\xC3") << QByteArray("caf\\xC3");
        QTest::newRow("an overlong slash") << QByteArray("\xC0\xAF") << QByteArray("\\xC0\\xAF");
        QTest::newRow("an encoded surrogate")
            << QByteArray("\xED\xA0\x80") << QByteArray("\\xED\\xA0\\x80");
        QTest::newRow("UTF-8 beside a stray byte")
            << QByteArray("\xC3\xA9\xE9") << QByteArray("\xC3\xA9\\xE9");
        // The tab is byte 09, and the digit 1 that follows it is ordinary text, so the result ends
        // in x09 and then 1.
        QTest::newRow("tab") << QByteArray("Week\t1") << QByteArray("Week\\x091");
        QTest::newRow("line break") << QByteArray("a\nb") << QByteArray("a\\x0Ab");
        QTest::newRow("delete") << QByteArray("a\x7F") << QByteArray("a\\x7F");
        QTest::newRow("a backslash beside a stray byte")
            << QByteArray("a\\b\xE9") << QByteArray("a\\\\b\\xE9");
        // This name holds a real backslash followed by xE9. Shown unchanged it would equal the
        // Latin-1 row above, whose last byte is E9, so its backslash is doubled.
        QTest::newRow("typed as a byte is shown")
            << QByteArray("caf\\xE9") << QByteArray("caf\\\\xE9");
        QTest::newRow("typed so, in small letters")
            << QByteArray("caf\\xe9") << QByteArray("caf\\\\xe9");
        QTest::newRow("typed so, with its backslash doubled")
            << QByteArray("caf\\\\xE9") << QByteArray("caf\\\\\\\\xE9");
    }
    void shown() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, shown);
        QCOMPARE(QByteArray::fromStdString(shownName(name.toStdString())), shown);
    }

    // Every name of up to four bytes from an alphabet of look-alikes is
    // shown in its own way, and as UTF-8 text.
    void noTwoAlike() {
        // Thirteen bytes: the characters of an escape, a stray byte, a tab, and the pieces of a
        // two-byte and a three-byte character. Names of nought to four bytes make 1 + 13 + 169 +
        // 2197 + 28561 = 30941 calls.
        const QByteArray alphabet("\\xE9aF\xE9\t\xC3\xA9\xEF\xBF\xBD");
        std::set<std::string> seen;
        std::size_t names = 0;
        QByteArray name;
        const auto visit = [&](const auto& self, int left) -> void {
            const std::string shown = shownName(name.toStdString());
            QVERIFY2(seen.insert(shown).second, shown.c_str());
            // Invalid UTF-8 would turn into replacement characters on the way through QString and
            // come back as other bytes.
            QVERIFY(QString::fromUtf8(shown).toUtf8() == QByteArray::fromStdString(shown));
            ++names;
            if (left == 0)
                return;
            for (const char c : alphabet) {
                name.append(c);
                self(self, left - 1);
                name.chop(1);
            }
        };
        visit(visit, 4);
        QCOMPARE(seen.size(), names);
    }
};

QTEST_GUILESS_MAIN(TestShownName)
#include "tst_shownname.moc"
