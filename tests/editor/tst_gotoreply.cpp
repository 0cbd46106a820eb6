// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/gotoreply.h"

#include <QTest>

#include <limits>

// Checks how a typed reply becomes a number: blanks and tabs are skipped wherever they stand,
// reading stops at the first character that cannot continue the number, and no digits at all give
// 0. The result is rounded to the nearest whole number, a half going to the even one.
class TestGotoReply : public QObject {
    Q_OBJECT
private slots:
    void reads_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("number");
        QTest::newRow("whole number") << "3" << 3;
        QTest::newRow("fraction below a half") << "3.4" << 3;
        QTest::newRow("leading blank") << " 3" << 3;
        QTest::newRow("leading tabs and blanks") << "\t \t3" << 3;
        QTest::newRow("half goes down to even") << "2.5" << 2;
        QTest::newRow("half goes up to even") << "3.5" << 4;
        // As a double this equals 2.5 and would round to 2, so the digits past a double's
        // precision have to count.
        QTest::newRow("just above a half") << "2.5000000000000000001" << 3;
        QTest::newRow("fraction above a half") << "2.7" << 3;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("negative half to even") << "-2.5" << -2;
        QTest::newRow("plus sign") << "+7" << 7;
        QTest::newRow("beyond 16 bits") << "70000" << 70000;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("number then letters") << "12abc" << 12;
        QTest::newRow("letters then number") << "q3" << 0;
        QTest::newRow("blank between digits") << "1 2" << 12;
        // Without its blanks this is 1.5, a half that goes up to the even 2.
        QTest::newRow("blanks around the point") << " 1 . 5" << 2;
        QTest::newRow("tab between digits") << "2\t5" << 25;
        QTest::newRow("blank after the sign") << "- 3" << -3;
        QTest::newRow("blanks in the fraction") << "2.5 1" << 3;
        QTest::newRow("blank then letters") << "4 x5" << 4;
        QTest::newRow("point alone") << "." << 0;
        QTest::newRow("fraction only") << ".6" << 1;
        QTest::newRow("sign alone") << "-" << 0;
        QTest::newRow("leading zeros") << "007" << 7;
        // A value outside int stops at the nearest limit instead of wrapping.
        QTest::newRow("huge") << QString(400, '9') << std::numeric_limits<int>::max();
        QTest::newRow("huge negative")
            << "-" + QString(400, '9') << std::numeric_limits<int>::min();
        QTest::newRow("huge with a half")
            << QString(30, '9') + ".5" << std::numeric_limits<int>::max();
        QTest::newRow("long fraction") << "4." + QString(500, '0') + "1" << 4;
    }
    void reads() {
        QFETCH(QString, reply);
        QFETCH(int, number);
        QCOMPARE(readGotoReply(reply.toStdString()), number);
    }
};

QTEST_APPLESS_MAIN(TestGotoReply)
#include "tst_gotoreply.moc"
