// SPDX-License-Identifier: GPL-3.0-or-later
// Spreadsheets in and out: quoting, separators, encodings, column headings,
// the limits, and rows refused with their numbers.
#include "exchange/csvformat.h"
#include "exchange/questionlist.h"
#include "model/store.h"
#include "model/testfile.h"
#include "tests/exchange/questionstring.h"

#include <QTest>

#include <memory>
#include <sstream>

namespace {
// The view borrows the bytes and copies nothing, so they must outlive the call. The size is passed
// because a view made from the pointer alone would stop at the first zero byte, and the UTF-16 row
// below is full of them.
ImportResult readCsv(const QByteArray& bytes) {
    return csv::read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
} // namespace

// Most tests here come in pairs: Qt Test calls the _data slot once to fill the table, then runs
// the slot of the same name once for each row. QFETCH takes a column by its name, so the names in
// both must agree.
class TestCsvFormat : public QObject {
    Q_OBJECT

private slots:
    void reads_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("questions");
        // Shared by the rows that spell one and the same question in different ways, so that only
        // the spelling of the file varies.
        const QStringList capital{QStringLiteral("DC:Capital of France?=Paris")};
        QTest::newRow("comma") << QByteArray("Capital of France?,Paris\n") << capital;
        QTest::newRow("semicolon") << QByteArray("Capital of France?;Paris\r\n") << capital;
        QTest::newRow("tab") << QByteArray("Capital of France?\tParis") << capital;
        QTest::newRow("blanks around unquoted fields")
            << QByteArray("  Capital of France? ,  Paris  \n") << capital;
        // The first line has two commas and one semicolon, so picking the commonest separator
        // would split it wrongly. The semicolon has to win, which leaves "3,5 + 1" and "4,5"
        // whole.
        QTest::newRow("decimal commas in a semicolon file")
            << QByteArray("3,5 + 1;4,5\n2,5 * 2;5\n")
            << QStringList{QStringLiteral("DC:3,5 + 1=4,5"), QStringLiteral("DC:2,5 * 2=5")};
        // Inside quotes a comma is text and two quotes stand for one, so the first field comes out
        // as: Say "hi", please.
        QTest::newRow("quoted separator and doubled quotes")
            << QByteArray("\"Say \"\"hi\"\", please\",\"hi, you\"\n")
            << QStringList{QStringLiteral("DC:Say \"hi\", please=hi, you")};
        // The pair \r\n turns into one blank, not two, just as the lone \n does. The unquoted \n
        // after it still ends the row.
        QTest::newRow("line breaks inside quotes become blanks")
            << QByteArray("\"two\r\nlines\",\"a\nb\"\nnext,row\n")
            << QStringList{QStringLiteral("DC:two lines=a b"), QStringLiteral("DC:next=row")};
        // Blanks are trimmed from unquoted fields only. Quotes are the one way to keep them, and
        // the round trip below depends on this for its answer with a leading blank.
        QTest::newRow("quoted blanks are kept")
            << QByteArray("\" q \",\" a \"\n") << QStringList{QStringLiteral("DC: q = a ")};
        // The literal is split after the mark because F and a are hex digits: written in one
        // piece, the escape \xBF would go on into "Fa". The mark itself must not become part of
        // the question.
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBF" "Farbe?,gr\xC3\xBCn\n")
            << QStringList{QStringLiteral("DC:Farbe?=gr\u00fcn")};
        // The byte FC cannot occur in UTF-8, so the file as a whole is taken as Windows-1252,
        // where it is the letter ü.
        QTest::newRow("Windows-1252") << QByteArray("Farbe?;gr\xFCn\r\n")
                                      << QStringList{QStringLiteral("DC:Farbe?=gr\u00fcn")};
        QTest::newRow("heading row skipped")
            << QByteArray("Question,Answer\nCapital of France?,Paris\n") << capital;
        QTest::newRow("German heading row skipped")
            << QByteArray("Frage;Antwort\nCapital of France?;Paris\n") << capital;
        // Heading words count as a heading in the first row only. Further down the same two words
        // are an ordinary question and its answer.
        QTest::newRow("a first question is no heading")
            << QByteArray("Capital of France?,Paris\nQuestion,Answer\n")
            << QStringList{capital.first(), QStringLiteral("DC:Question=Answer")};
        // A third column with something in it turns the row into multiple choice: the second
        // column is the right answer and the others are wrong ones.
        QTest::newRow("multiple choice")
            << QByteArray("Legs of a spider?,eight,six,ten\n")
            << QStringList{QStringLiteral("MC:Legs of a spider?=eight~six~ten")};
        // Empty unquoted columns are dropped wherever they stand, so six moves up next to eight. A
        // row with nothing but empty columns after its answer stays a direct question.
        QTest::newRow("empty columns at the end and between")
            << QByteArray("Legs?,eight,,six,,,\nCapital of France?,Paris,,,\n")
            << QStringList{QStringLiteral("MC:Legs?=eight~six"), capital.first()};
        // A quoted empty field is an answer given as empty. The same column left empty without
        // quotes is refused with NoAnswer, as the table of refusals shows.
        QTest::newRow("quoted empty answer")
            << QByteArray("Say nothing,\"\"\n") << QStringList{QStringLiteral("DC:Say nothing=")};
        // The quoted empty third column is enough to make the row multiple choice, yet it adds no
        // wrong choice, so the expected string has no ~ part.
        QTest::newRow("multiple choice without wrong choices")
            << QByteArray("Only one?,yes,\"\"\n") << QStringList{QStringLiteral("MC:Only one?=yes")};
        // A row of separators alone counts as blank too: ",," is passed over and not refused for
        // want of a question.
        QTest::newRow("blank lines skipped")
            << QByteArray("\n\nCapital of France?,Paris\n\n,,\n") << capital;
        QTest::newRow("last row without line end") << QByteArray("a,b\nc,d")
                                                   << QStringList{"DC:a=b", "DC:c=d"};
        // Eleven wrong choices and the right one make 12, the most a question can hold. One more
        // is refused below.
        QTest::newRow("eleven wrong choices")
            << QByteArray("q,r,1,2,3,4,5,6,7,8,9,10,11\n")
            << QStringList{QStringLiteral("MC:q=r~1~2~3~4~5~6~7~8~9~10~11")};
        // In a test file a line with a single bar ends the list of wrong choices. Only a wrong
        // choice can be mistaken for that line, so a bar is accepted in the other two places.
        QTest::newRow("a bar in a question or right answer is stored")
            << QByteArray("|,|,x\n") << QStringList{QStringLiteral("MC:|=|~x")};
    }
    void reads() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, questions);
        const ImportResult r = readCsv(file);
        // Compared first, because a failed QCOMPARE leaves the slot: an unexpected refusal is then
        // reported with its code and row and not as an empty list.
        QCOMPARE(resultString(r), QStringLiteral("ok"));
        QCOMPARE(questionStrings(r.questions), questions);
        QCOMPARE(r.leftOut, 0);
    }

    void refuses_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("result");
        QTest::addColumn<qint64>("choices");
        // The heading counts as row 1 though it is skipped, so "lonely" is row 3, the number a
        // spreadsheet shows beside it.
        QTest::newRow("one column") << QByteArray("Question,Answer\na,b\nlonely\nc,d\n")
                                    << QStringLiteral("OneColumn at 3") << qint64(0);
        // Blank rows are passed over but still counted: rows 2 and 3 are empty, which puts "c" in
        // row 4.
        QTest::newRow("one column after a blank row")
            << QByteArray("a,b\n\n\nc\n") << QStringLiteral("OneColumn at 4") << qint64(0);
        // The break inside the quotes belongs to row 1, so "d" is in row 2 although it stands on
        // the third line of the text.
        QTest::newRow("row counted as a spreadsheet counts a quoted line break")
            << QByteArray("\"a\nb\",c\nd\n") << QStringLiteral("OneColumn at 2") << qint64(0);
        // The right answer and twelve wrong choices make 13. That total is also handed back in
        // args[0], for a message to quote.
        QTest::newRow("thirteen choices")
            << QByteArray("a,b\nq,r,1,2,3,4,5,6,7,8,9,10,11,12\n")
            << QStringLiteral("TooManyChoices at 2") << qint64(13);
        QTest::newRow("wrong choice just a bar")
            << QByteArray("a,b\nq,r,x,|,y\n") << QStringLiteral("ListEndChoice at 2") << qint64(0);
        // The blanks are trimmed before the comparison, so this field is a bar like the one in the
        // row above.
        QTest::newRow("wrong choice a bar with blanks round it")
            << QByteArray("q,r, | \n") << QStringLiteral("ListEndChoice at 1") << qint64(0);
        QTest::newRow("no question") << QByteArray("a,b\n,answer\n")
                                     << QStringLiteral("NoQuestionText at 2") << qint64(0);
        QTest::newRow("no right answer")
            << QByteArray("q,,wrong\n") << QStringLiteral("NoAnswer at 1") << qint64(0);
        // The row given is the one where the quote opens, not the end of the file, where its
        // absence is noticed.
        QTest::newRow("quote never closed")
            << QByteArray("a,b\nc,\"d\ne,f\n") << QStringLiteral("UnclosedQuote at 2") << qint64(0);
        QTest::newRow("nothing but headings")
            << QByteArray("Question,Answer\n") << QStringLiteral("NoQuestions at 0") << qint64(0);
        QTest::newRow("empty") << QByteArray() << QStringLiteral("NoQuestions at 0") << qint64(0);
        // The length 8 is needed because QByteArray would otherwise measure the literal up to its
        // first zero byte and keep just three bytes: FF, FE and q.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFEq\0,\0a\0", 8)
                                << QStringLiteral("WideText at 0") << qint64(0);
    }
    void refuses() {
        QFETCH(QByteArray, file);
        QFETCH(QString, result);
        QFETCH(qint64, choices);
        const ImportResult r = readCsv(file);
        QCOMPARE(resultString(r), result);
        QVERIFY(r.questions.empty()); // nothing half-imported
        // Zero in the table means that the refusal has no number of choices to check.
        if (choices)
            QCOMPARE(r.args[0], choices);
    }

    // The first 1000 rows are a test; the rest are counted, not read.
    void limit_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("leftOut");
        QTest::newRow("999") << 999 << 0;
        QTest::newRow("1000") << 1000 << 0;
        QTest::newRow("1001") << 1001 << 1;
        QTest::newRow("1500") << 1500 << 500;
    }
    void limit() {
        QFETCH(int, rows);
        QFETCH(int, leftOut);
        // The heading takes no place among the 1000: with rows = 1000 the file has 1001 lines and
        // still nothing is left out.
        QByteArray file("Question,Answer\n");
        for (int i = 1; i <= rows; ++i)
            file += "word " + QByteArray::number(i) + ",Wort " + QByteArray::number(i) + "\n";
        const ImportResult r = readCsv(file);
        QVERIFY(r);
        QCOMPARE(int(r.questions.size()), std::min(rows, 1000));
        QCOMPARE(r.leftOut, leftOut);
        // The last question kept shows that the surplus came off the end. For 1500 rows it is
        // "word 1000", with 500 left out. The size check above must come first, since back() needs
        // a vector that is not empty.
        QCOMPARE(questionString(r.questions.back()),
                 QStringLiteral("DC:word %1=Wort %1").arg(std::min(rows, 1000)));
    }

    // A test written to CSV and read back is the same file, byte for byte.
    void roundTripIsByteForByte() {
        // The questions are picked for what CSV makes hard: quotes with a comma and a semicolon in
        // one field, an answer with a leading blank, and a list with all eleven wrong choices.
        const QByteArray tst = " 4\r\n 0\r\n 3\r\n"
                               "DC\r\nWhat is the capital of France?\r\nParis\r\n"
                               "MC\r\nHow many legs has a spider?\r\neight\r\nsix\r\nten\r\n|\r\n"
                               "DC\r\nSay \"hi\", then; stop\r\n leading blank\r\n"
                               "MC\r\nAll 12 choices?\r\n0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7"
                               "\r\n8\r\n9\r\n10\r\n11\r\n|\r\n||\r\n";
        const QByteArray& fixed = tst;
        auto original = std::make_unique<Store>();
        std::istringstream in(fixed.toStdString());
        QVERIFY(readTestFrom(*original, in));
        // The store has more slots than the file has questions, so just the four that were read
        // are taken.
        std::vector<QuestRec> questions(original->Quests.begin(), original->Quests.begin() + 4);
        const ImportResult back = csv::read(csv::write(questions));
        QCOMPARE(resultString(back), QStringLiteral("ok"));
        auto imported = std::make_unique<Store>();
        // The questions go through a second store and the test-file writer, so a field lost in the
        // CSV or on the way into the store shows up as a difference in the bytes.
        questionlist::putInStore(*imported, back.questions);
        std::ostringstream out;
        QVERIFY(writeTestTo(*imported, out, WriteMode::Whole));
        QCOMPARE(QByteArray::fromStdString(out.str()), fixed);
    }

    void writesSpreadsheetColumns() {
        // Three questions go in and two rows come out: the label in the middle is left out without
        // leaving an empty row behind.
        std::vector<QuestRec> questions(3);
        questions[0].QType = "DC";
        questions[0].QText = "a,b";
        questions[0].Answers[0] = "c";
        questions[1].QType = "L"; // a spreadsheet cannot hold it
        questions[1].PicFile = "x.bmp";
        questions[2].QType = "MC";
        questions[2].QText = "q";
        questions[2].RightAnswer = "r";
        questions[2].Answers[0] = "w\"1";
        // Fields are quoted only where they need it: a,b for its comma and w"1 for its quote,
        // which is doubled. The file starts with the UTF-8 mark and its lines end in \r\n.
        QCOMPARE(QByteArray::fromStdString(csv::write(questions)),
                 QByteArray("\xEF\xBB\xBFQuestion,Answer,Wrong answers\r\n\"a,b\",c\r\n"
                            "q,r,\"w\"\"1\"\r\n"));
    }
};

// No window is opened here, so a core application is enough and no display is needed. The include
// after it brings in the code moc makes for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCsvFormat)
#include "tst_csvformat.moc"
