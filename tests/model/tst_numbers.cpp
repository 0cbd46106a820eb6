// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numbers.h"

#include <QTest>

#include <limits>

// Holds the number helpers to exact results: percentages as text and as whole numbers, rounding
// into sixteen bits, number lines written and read, and sizes in megabytes. Apart from
// numberLines, the tests come in pairs: Qt Test calls the _data slot to build the rows, then runs
// the slot of the same name once for each row, which fetches its columns by name. Many rows sit
// where cutting, rounding and clamping part ways, so a change of method shows as a named failing
// row.
class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // The expected text is a * 100 / b cut to four characters, the point included: 66.666 gives
    // 66.6 and 9.0909 gives 9.09.
    void percentText_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("text");
        QTest::newRow("2 of 3 is cut, not rounded") << 2 << 3 << "66.6";
        QTest::newRow("5 of 6") << 5 << 6 << "83.3";
        QTest::newRow("7 of 9") << 7 << 9 << "77.7";
        QTest::newRow("1 of 11") << 1 << 11 << "9.09";
        QTest::newRow("1 of 32") << 1 << 32 << "3.12";
        QTest::newRow("9 of 10") << 9 << 10 << "90";
        QTest::newRow("all") << 1 << 1 << "100";
        QTest::newRow("above a hundred") << 3 << 2 << "150";
        QTest::newRow("a half") << 1 << 200 << "0.5";
        QTest::newRow("a tenth") << 1 << 1000 << "0.1";
        // The cut takes whole digits too: 123400 percent is expected as 1234.
        QTest::newRow("large") << 1234 << 1 << "1234";
        QTest::newRow("smallest") << 1 << 32767 << "0.00";
        QTest::newRow("largest") << 32767 << 1 << "3276";
    }
    void percentText() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(numbers::percentText(a, b)), text);
    }

    // Two steps give the expected values: cut to four characters, then round with halves going to
    // the even number. So 7 of 8, 87.5, gives 88, while 5 of 8, 62.5, gives 62.
    void scorePercent_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("percent");
        QTest::newRow("2 of 3") << 2 << 3 << 67;
        QTest::newRow("7 of 8") << 7 << 8 << 88;
        QTest::newRow("1 of 8, half to even") << 1 << 8 << 12;
        QTest::newRow("5 of 8, half to even") << 5 << 8 << 62;
        QTest::newRow("7 of 9") << 7 << 9 << 78;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("133 of 200") << 133 << 200 << 66;
        QTest::newRow("199 of 200") << 199 << 200 << 100;
        QTest::newRow("19 of 20") << 19 << 20 << 95;
        QTest::newRow("1 of 12") << 1 << 12 << 8;
        QTest::newRow("3 of 40") << 3 << 40 << 8;
        QTest::newRow("1 of 40") << 1 << 40 << 2;
        QTest::newRow("1 of 150") << 1 << 150 << 1;
        QTest::newRow("1 of 200") << 1 << 200 << 0;
        QTest::newRow("5 of 5") << 5 << 5 << 100;
        QTest::newRow("0 of 5") << 0 << 5 << 0;
        // With nothing done the score must be 0, not a division by zero.
        QTest::newRow("0 of 0") << 0 << 0 << 0;
        // Where cutting to four characters decides: rounding the whole
        // figure would give one more.
        QTest::newRow("2 of 7, cut") << 2 << 7 << 28;
        // 54.5454 is cut to 54.5, a half that goes to the even 54.
        QTest::newRow("6 of 11, cut") << 6 << 11 << 54;
        QTest::newRow("2 of 19, cut") << 2 << 19 << 10;
    }
    void scorePercent() {
        QFETCH(int, right);
        QFETCH(int, done);
        QFETCH(int, percent);
        QCOMPARE(numbers::scorePercent(right, done), percent);
    }

    // Values out of range clamp to the nearer limit instead of wrapping. NaN is neither above nor
    // below a limit, so it needs a result of its own.
    void toInt16_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("result");
        QTest::newRow("2.5 to even") << 2.5 << 2;
        QTest::newRow("3.5 to even") << 3.5 << 4;
        QTest::newRow("-2.5 to even") << -2.5 << -2;
        QTest::newRow("3057") << 3057.0 << 3057;
        QTest::newRow("3.4") << 3.4 << 3;
        QTest::newRow("above the range") << 70000.0 << 32767;
        QTest::newRow("below the range") << -70000.0 << -32768;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void toInt16() {
        QFETCH(double, value);
        QFETCH(int, result);
        QCOMPARE(int(numbers::toInt16(value)), result);
    }

    // A number that is not negative is written with a blank in the sign's place. Reading allows
    // blanks and tabs around a single number, and gives no value when the text is empty, out of
    // range or holds anything more.
    void numberLines() {
        QCOMPARE(numbers::numberLine(3), std::string(" 3"));
        QCOMPARE(numbers::numberLine(0), std::string(" 0"));
        QCOMPARE(numbers::numberLine(-1), std::string("-1"));
        QCOMPARE(numbers::numberLine(-32768), std::string("-32768"));
        QCOMPARE(numbers::parseNumberLine(" 1500"), std::optional<std::int16_t>(1500));
        QCOMPARE(numbers::parseNumberLine("\t-7 "), std::optional<std::int16_t>(-7));
        QCOMPARE(numbers::parseNumberLine("32768"), std::optional<std::int16_t>());
        QCOMPARE(numbers::parseNumberLine("12a"), std::optional<std::int16_t>());
        QCOMPARE(numbers::parseNumberLine(""), std::optional<std::int16_t>());
        QCOMPARE(numbers::parseNumberLine("1 2"), std::optional<std::int16_t>());
    }

    // A size too large for a test, in megabytes: cut, not rounded, and with
    // its decimal place even when it is 0.
    void megabytes_data() {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        constexpr quint64 Mega = quint64(1) << 20;
        QTest::newRow("64 MB and a byte") << 64 * Mega + 1 << "64.0";
        QTest::newRow("just under a tenth more") << 64 * Mega + Mega / 10 << "64.0";
        // A tenth of a megabyte is 104857.6 bytes, so 104857 extra bytes still show 64.0 and
        // 104858 show 64.1.
        QTest::newRow("a tenth more") << 64 * Mega + Mega / 10 + 1 << "64.1";
        QTest::newRow("just under 65 MB") << 65 * Mega - 1 << "64.9";
        QTest::newRow("90 MB") << 90 * Mega << "90.0";
        QTest::newRow("a gigabyte") << 1024 * Mega << "1024.0";
        // Ten times this count overflows 64 bits, and a double would round it up to
        // 17592186044416.0.
        QTest::newRow("the largest size")
            << std::numeric_limits<quint64>::max() << "17592186044415.9";
    }
    void megabytes() {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(numbers::megabytes(bytes)), text);
    }
};

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
