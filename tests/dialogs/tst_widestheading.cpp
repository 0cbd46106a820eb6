// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/widestheading.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

namespace {
// Checks that the width computed for a list of headings is enough for the widest of them, using
// the metrics of the application's font, which is why the test runs with a full QApplication. The
// data rows compare the result with what QFontMetrics measures for each whole heading. The last
// test pins down the sum used for simple letters, including the room added to it.
QFontMetrics metrics() {
    return QFontMetrics(QApplication::font());
}
} // namespace

class TestWidestHeading : public QObject {
    Q_OBJECT
private slots:
    // An empty list gives exactly 0, without the room for kerning.
    void noHeadingNoWidth() { QCOMPARE(widestheading::width({}, metrics()), 0); }

    // No heading is cut off; one with letters beyond the simple ones is
    // shaped and so measured exactly.
    void widestHeadingFits_data() {
        QTest::addColumn<QStringList>("headings");
        // True where the width must equal the measured one; false where it need only be at least
        // as large.
        QTest::addColumn<bool>("shaped");
        const QString longOne = QStringLiteral("A history of the causes of the First World War, "
                                               "told in five parts, with maps and questions");
        QTest::newRow("one letter") << QStringList{"i"} << false;
        QTest::newRow("widest first") << QStringList{longOne, "b", "c"} << false;
        // The widest comes last, so stopping early or keeping the first width would fail.
        QTest::newRow("widest last") << QStringList{"a", "b", "M" + longOne} << false;
        // The second heading has more characters, 101 against 61, but W is far wider than i in a
        // proportional font, so choosing by length would cut off the first.
        QTest::newRow("wide letters beside many narrow ones")
            << QStringList{"A" + QString(60, QLatin1Char('W')),
                           "B" + QString(100, QLatin1Char('i'))}
            << false;
        QTest::newRow("precomposed accents are simple")
            << QStringList{"R\u00e9sum\u00e9 \u00e0 la fran\u00e7aise"} << false;
        QTest::newRow("combining accents") << QStringList{"Re\u0301sume\u0301"} << true;
        QTest::newRow("Greek") << QStringList{"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"}
                               << true;
        // The narrower heading comes first, and the result must be the wider one's exact width.
        QTest::newRow("Greek, the wider of two")
            << QStringList{"\u03b1\u03b2", "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac "
                                           "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"}
            << true;
        // The list mixes both kinds, so only the fit is checked here, not equality.
        QTest::newRow("a shaped heading among simple ones")
            << QStringList{"a", "Re\u0301sume\u0301 Re\u0301sume\u0301 Re\u0301sume\u0301", "b"}
            << false;
    }
    void widestHeadingFits() {
        QFETCH(QStringList, headings);
        QFETCH(bool, shaped);
        const QFontMetrics m = metrics();
        const int width = widestheading::width(headings, m);
        int widest = 0;
        for (const QString& heading : headings) {
            QVERIFY2(width >= m.horizontalAdvance(heading), qPrintable(heading));
            widest = std::max(widest, m.horizontalAdvance(heading));
        }
        if (shaped)
            QCOMPARE(width, widest);
    }

    // A heading of simple letters is their widths added, and room for
    // kerning.
    void simpleLettersAddedUp() {
        const QFontMetrics m = metrics();
        // With an average width of 0 the comparisons below could not show that the room is added.
        QVERIFY(m.averageCharWidth() > 0);
        QCOMPARE(widestheading::width({QStringLiteral("W")}, m),
                 m.horizontalAdvance(QLatin1Char('W')) + m.averageCharWidth());
        // Both headings have the same letters and so the same sum; the result is one heading's
        // width with the room added once, not a total over the list.
        QCOMPARE(widestheading::width({QStringLiteral("iW"), QStringLiteral("Wi")}, m),
                 m.horizontalAdvance(QLatin1Char('i')) + m.horizontalAdvance(QLatin1Char('W')) +
                     m.averageCharWidth());
    }
};

QTEST_MAIN(TestWidestHeading)
#include "tst_widestheading.moc"
