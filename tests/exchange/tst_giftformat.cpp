// SPDX-License-Identifier: GPL-3.0-or-later
// Moodle's GIFT in and out: the question types taken and skipped, escapes,
// comments, faults with their lines, and a test written and read back.
#include "exchange/giftformat.h"
#include "model/store.h"
#include "model/testfile.h"
#include "tests/exchange/questionstring.h"

#include <QTest>

#include <memory>
#include <sstream>

namespace {
// As with any string_view, the bytes stay the caller's and must live until the call returns. The
// explicit size keeps the reader from depending on a closing zero byte.
ImportResult readGift(const QByteArray& bytes) {
    return gift::read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
} // namespace

// Each accepted file is checked for three things: that it was not refused, which questions came
// out, and how many were skipped. Skipping a question of another type is no fault, so such a file
// still gives "ok".
class TestGiftFormat : public QObject {
    Q_OBJECT

private slots:
    void reads_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("skipped");
        // One right answer and no wrong ones make a direct question. A wrong choice, marked ~,
        // makes it multiple choice.
        QTest::newRow("short answer") << QByteArray("Capital of France? {=Paris}\n")
                                      << QStringList{"DC:Capital of France?=Paris"} << 0;
        // A direct question has room for one answer, so "four" is kept and the alternative "4" is
        // dropped. It is not counted as skipped.
        QTest::newRow("short answer, first of several kept")
            << QByteArray("Two plus two? {=four =4}") << QStringList{"DC:Two plus two?=four"} << 0;
        QTest::newRow("title, comment and category left out")
            << QByteArray("// a comment\n$CATEGORY: Maths\n\n::Q1:: Two plus two? {=4}\n")
            << QStringList{"DC:Two plus two?=4"} << 0;
        // The text after # is feedback and goes no further than its own line, so the answer is
        // "eight" and the next two choices are still read.
        QTest::newRow("multiple choice on lines of their own")
            << QByteArray("Legs of a spider? {\n  =eight # right!\n  ~six\n  ~ten\n}\n")
            << QStringList{"MC:Legs of a spider?=eight~six~ten"} << 0;
        // The right answer is found by its = sign and not by its place. It moves to RightAnswer,
        // and the wrong ones keep their order around the gap.
        QTest::newRow("multiple choice on one line")
            << QByteArray("Colour of the sky? {~green =blue ~red}")
            << QStringList{"MC:Colour of the sky?=blue~green~red"} << 0;
        QTest::newRow("escapes")
            << QByteArray("What is 1\\=1 \\{really\\}\\: a \\~ test\\#? {=yes \\= no}")
            << QStringList{"DC:What is 1=1 {really}: a ~ test#?=yes = no"} << 0;
        // When text follows the answers, the place where they stood is marked by five underscores,
        // so the sentence still shows its gap.
        QTest::newRow("missing word")
            << QByteArray("The {=Seine} flows through Paris.")
            << QStringList{"DC:The _____ flows through Paris.=Seine"} << 0;
        // Under the [html] mark the tags are removed and &amp; is turned back into &, since the
        // question is kept as plain text.
        QTest::newRow("html format")
            << QByteArray("[html]<p>Tom &amp; Jerry are a <b>cat</b> and?</p>{=mouse}")
            << QStringList{"DC:Tom & Jerry are a cat and?=mouse"} << 0;
        QTest::newRow("Windows line ends and blank lines")
            << QByteArray("a? {=b}\r\n\r\n\r\nc? {~d =e}\r\n")
            << QStringList{"DC:a?=b", "MC:c?=e~d"} << 0;
        // Seven are skipped: two true/false, a number, an essay, a matching question, one with
        // several part-right choices, and a description without braces. The last question shows
        // that reading goes on after them.
        QTest::newRow("other types counted")
            << QByteArray("The sun is hot. {T}\n\nNot so. {FALSE#feedback}\n\n"
                          "Pi? {#3.14:0.01}\n\nWrite about it. {}\n\n"
                          "Match. {=cat -> mouse =dog -> bone}\n\n"
                          "Several right. {~%50%a ~%50%b ~%-100%c}\n\n"
                          "Just a description.\n\nKept? {=yes}")
            << QStringList{"DC:Kept?=yes"} << 7;
    }
    void reads() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, questions);
        QFETCH(int, skipped);
        const ImportResult r = readGift(file);
        QCOMPARE(resultString(r), QStringLiteral("ok"));
        QCOMPARE(questionStrings(r.questions), questions);
        QCOMPARE(r.skipped, skipped);
    }

    void refuses_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("result");
        // The line is where the unfinished question starts. Blank lines and comments are counted
        // on the way: a? is on 1, the note on 3 and c? on 4.
        QTest::newRow("brace never closed")
            << QByteArray("a? {=b}\n\n// note\nc? {=d\n") << QStringLiteral("UnclosedAnswers at 4");
        // With the right answer this makes 13 choices, one over the limit.
        QTest::newRow("twelve wrong choices")
            << QByteArray("a? {=b}\n\nq? {=r ~1 ~2 ~3 ~4 ~5 ~6 ~7 ~8 ~9 ~10 ~11 ~12}")
            << QStringLiteral("TooManyChoices at 3");
        QTest::newRow("wrong choice just a bar")
            << QByteArray("q? {=r ~|}") << QStringLiteral("ListEndChoice at 1");
        QTest::newRow("no question text") << QByteArray("{=r}") << QStringLiteral("NoQuestionText at 1");
        // Skipping everything leaves nothing to import, and that is a refusal of the whole file,
        // hence row 0.
        QTest::newRow("only other types")
            << QByteArray("True? {T}\n") << QStringLiteral("NoQuestions at 0");
    }
    void refuses() {
        QFETCH(QByteArray, file);
        QFETCH(QString, result);
        const ImportResult r = readGift(file);
        QCOMPARE(resultString(r), result);
        QVERIFY(r.questions.empty());
    }

    // Questions past the first 1000 are counted in leftOut, which is kept apart from skipped: 1003
    // in the file give 1000 read and 3 left out.
    void limit() {
        QByteArray file;
        for (int i = 1; i <= 1003; ++i)
            file += "q" + QByteArray::number(i) + "? {=a}\n\n";
        const ImportResult r = readGift(file);
        QVERIFY(r);
        QCOMPARE(int(r.questions.size()), 1000);
        QCOMPARE(r.leftOut, 3);
    }

    // Direct and multiple-choice questions come back as they were; each
    // label becomes a short-answer question naming its picture.
    void roundTrip() {
        // The first question holds the signs that GIFT gives a meaning to, and its answer a lone
        // backslash, the escape sign itself. The third is a picture with two labels, so the four
        // questions here come back as five.
        const std::string tst = " 4\r\n 0\r\n 4\r\n"
                                "DC\r\nWhat is {1=1}: really~#?\r\nyes \\ no\r\n"
                                "MC\r\nHow many legs has a spider?\r\neight\r\nsix\r\nten\r\n|\r\n"
                                "L\r\nheart.bmp\r\naorta\r\n 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n 6\r\n"
                                "ventricle\r\n 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n 6\r\n|\r\n"
                                "DC\r\nCapital of France?\r\nParis\r\n||\r\n";
        auto store = std::make_unique<Store>();
        std::istringstream in(tst);
        QVERIFY(readTestFrom(*store, in));
        const std::vector<QuestRec> questions(store->Quests.begin(), store->Quests.begin() + 4);
        gift::LabelWording wording;
        // %1 is filled with the number of the label, counted from 1, and %2 with the name of the
        // picture file.
        wording.question = "Label %1 on %2";
        const std::string written = gift::write(questions, wording);
        const ImportResult back = gift::read(written);
        QCOMPARE(resultString(back), QStringLiteral("ok"));
        QCOMPARE(questionStrings(back.questions),
                 (QStringList{"DC:What is {1=1}: really~#?=yes \\ no",
                              "MC:How many legs has a spider?=eight~six~ten",
                              "DC:Label 1 on heart.bmp=aorta", "DC:Label 2 on heart.bmp=ventricle",
                              "DC:Capital of France?=Paris"}));
        // The comparison above only shows that writer and reader agree with each other. This one
        // looks at the written text itself, where each special sign must have one backslash before
        // it.
        QVERIFY(written.find("What is \\{1\\=1\\}\\: really\\~\\#?") != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(TestGiftFormat)
#include "tst_giftformat.moc"
