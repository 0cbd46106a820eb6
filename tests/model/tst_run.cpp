// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/randomsource.h"
#include "model/run.h"
#include "model/store.h"

#include <QTest>

#include <tuple>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {
// Drives Run without a window: starting and stopping, ticking the clock, finding the question at
// AskPos, offering choices, and marking answers into counts, wrong slots and outcomes. The two
// helpers here build question records in memory, which the tests hand to the marking calls or
// place in a Store. Marking leaves AskPos alone, so a caller marks first and calls next
// afterwards; the slot recorded is the one AskPos held when the answer was marked. start clears
// the figures of the run before, while stop keeps the results readable.
QuestRec quest(const char* kind) {
    QuestRec q;
    q.QType = kind;
    return q;
}

// Fills the label slots from the first on and leaves the rest as a new record has them. The list
// must not be longer than Labels, since nothing here checks it.
QuestRec labelling(const std::vector<std::string>& labels) {
    QuestRec q = quest("L");
    for (std::size_t k = 0; k < labels.size(); ++k)
        q.Labels[k].LabelText = labels[k];
    return q;
}
} // namespace

class TestRun : public QObject {
    Q_OBJECT
private slots:
    void startAndStop() {
        Run run;
        QVERIFY(!run.Running);
        QCOMPARE(run.AskPos + run.RightCount + run.DoneCount + run.WrongCount, 0);
        // Checked when the test is built: slots are listed as signed sixteen-bit numbers, the type
        // the comparisons in counting() rely on.
        static_assert(std::is_same_v<decltype(run.WrongList)::value_type, std::int16_t>);

        // Figures set by hand stand for a finished run, so the checks after start() fail if it
        // leaves a counter or the clock as it was.
        run.Running = false;
        run.AskPos = 7;
        run.RightCount = 3;
        run.DoneCount = 5;
        run.WrongCount = 2;
        run.ClockSecs = 9;
        run.ClockMins = 8;
        run.ClockHours = 1;
        run.start();
        QVERIFY(run.Running);
        QCOMPARE(run.AskPos + run.RightCount + run.DoneCount + run.WrongCount, 0);
        QCOMPARE(run.clockText(), std::string("0:0:0"));

        // Only the position goes back to 0 at stop(); the count of right answers must still read
        // 1.
        run.AskPos = 4;
        run.RightCount = 1;
        run.stop();
        // The last run's results stay for saving its wrong answers.
        QVERIFY(!run.Running);
        QCOMPARE(run.AskPos, 0);
        QCOMPARE(run.RightCount, 1);
    }

    // A question is told as one of the questions the run asks: those before
    // the first slot that ends it, whatever the test's own count says.
    void questionCount_data() {
        // The count stops at the first slot that ends the run and does not skip over it: DC, XX,
        // DC gives 1, not 2.
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<int>("questionCount");
        QTest::newRow("empty") << QStringList{} << 0;
        QTest::newRow("one of each kind") << QStringList{"DC", "MC", "L"} << 3;
        QTest::newRow("ends at an unknown kind") << QStringList{"DC", "XX", "DC"} << 1;
        QTest::newRow("ends at a free slot") << QStringList{"DC", "", "MC"} << 1;
    }
    void questionCount() {
        QFETCH(QStringList, kinds);
        QFETCH(int, questionCount);
        Store store;
        for (int k = 0; k < kinds.size(); ++k)
            store.Quests[k] = quest(kinds[k].toUtf8().constData());
        // A stored count that disagrees with every row, so a result taken from it instead of from
        // the slots would fail.
        store.QuestCount = 99;
        QCOMPARE(Run::questionCount(store), questionCount);
    }
    // No slot ends the run here, so the scan has to stop at the end of the store by itself.
    void questionCountOfAFullStore() {
        Store store;
        std::fill(store.Quests.begin(), store.Quests.end(), quest("DC"));
        QCOMPARE(Run::questionCount(store), Store::MaxQuests);
    }

    // The parts are shown without leading zeros. The rows stand on both sides of the carry from
    // seconds to minutes, and at the one from minutes to hours.
    void clock_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one second") << 1 << "0:0:1";
        QTest::newRow("a minute less one") << 59 << "0:0:59";
        QTest::newRow("a minute") << 60 << "0:1:0";
        QTest::newRow("an hour") << 3600 << "1:0:0";
        QTest::newRow("an hour, a minute, a second") << 3661 << "1:1:1";
    }
    void clock() {
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        Run run;
        run.start();
        // One tick is one second, so 3661 ticks carry through all three parts and end at 1:1:1.
        for (int i = 0; i < seconds; ++i)
            run.tick();
        QCOMPARE(QString::fromStdString(run.clockText()), shown);
    }

    // Typed answers are right whatever their letter case, in every script,
    // and whatever blanks or tabs stand around them; nothing else is
    // forgiven.
    void sameAnswer_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("right");
        QTest::newRow("same") << "Paris"
                              << "Paris" << true;
        QTest::newRow("capitals") << "PARIS"
                                  << "Paris" << true;
        QTest::newRow("trailing blank") << "Paris "
                                        << "Paris" << true;
        QTest::newRow("leading blank") << " Paris"
                                       << "Paris" << true;
        QTest::newRow("tabs") << "\tParis\t"
                              << "Paris" << true;
        // Blanks are dropped from the stored answer as well as from the typed one.
        QTest::newRow("blanks stored around it") << "Paris"
                                                 << "  Paris " << true;
        QTest::newRow("a blank inside") << "Par is"
                                        << "Paris" << false;
        QTest::newRow("two blanks inside") << "New  York"
                                           << "New York" << false;
        QTest::newRow("both empty") << ""
                                    << "" << true;
        // Once trimmed, blanks alone are the same as an empty answer.
        QTest::newRow("blanks only") << "  "
                                     << "" << true;
        QTest::newRow("empty typed") << ""
                                     << "Paris" << false;
        QTest::newRow("other word") << "london"
                                    << "Paris" << false;
        // Case is folded on accented letters too, but the accent itself stays: the next rows
        // refuse an answer that lacks it.
        QTest::newRow("accented") << "îLE"
                                  << "Île" << true;
        QTest::newRow("accent missing") << "ile"
                                        << "Île" << false;
        QTest::newRow("accents count") << "Bogota"
                                       << "Bogotá" << false;
        QTest::newRow("Greek") << "ΑΘΗΝΑ"
                               << "αθηνα" << true;
        QTest::newRow("Greek final sigma") << "ΟΔΟΣ"
                                           << "οδος" << true;
        QTest::newRow("Cyrillic") << "МОСКВА"
                                  << "москва" << true;
        // Folding can change the length of a text, as ß becomes ss, so answers cannot be compared
        // letter by letter before they are folded.
        QTest::newRow("sharp s is ss") << "STRASSE"
                                       << "Straße" << true;
        QTest::newRow("capital sharp s") << "STRAẞE"
                                         << "straße" << true;
        QTest::newRow("ligature") << "FISH"
                                  << "ﬁsh" << true;
        QTest::newRow("dotted capital I") << "İ"
                                          << "i\u0307" << true;
        // These letters take two units in UTF-16 and four bytes in UTF-8, so folding has to work
        // on whole code points.
        QTest::newRow("letters beyond the first plane") << "𐐀"
                                                        << "𐐨" << true;
        QTest::newRow("a number") << "7"
                                  << "7" << true;
        // Answers are compared as text, never as numbers, so equal values written differently do
        // not match.
        QTest::newRow("numbers differ") << "7.0"
                                        << "7" << false;
    }
    void sameAnswer() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(bool, right);
        QCOMPARE(Run::sameAnswer(typed.toStdString(), expected.toStdString()), right);
        // The same pair the other way round: the result must not depend on which side was typed.
        QCOMPARE(Run::sameAnswer(expected.toStdString(), typed.toStdString()), right);
    }

    // The choices offered: the wrong ones up to the first empty one, at most
    // eleven, and the right answer, each once, in an order the generator
    // makes anew for every showing.
    void choices_data() {
        QTest::addColumn<QStringList>("wrong");
        QTest::addColumn<int>("offered");
        QTest::newRow("none wrong") << QStringList{} << 1;
        QTest::newRow("three wrong") << QStringList{"b", "c", "d"} << 4;
        // The d after the gap is never offered, which leaves the right answer and b.
        QTest::newRow("ends at the first empty one") << QStringList{"b", "", "d"} << 2;
        QTest::newRow("eleven wrong")
            << QStringList{"b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"} << 12;
        QTest::newRow("a twelfth is left out")
            << QStringList{"b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"} << 12;
    }
    void choices() {
        QFETCH(QStringList, wrong);
        QFETCH(int, offered);
        QuestRec q = quest("MC");
        q.RightAnswer = "a";
        for (int k = 0; k < wrong.size(); ++k)
            q.Answers[k] = wrong[k].toStdString();
        RandomSource random;
        random.seed(1.0f);
        // This call also moves the generator on, so the later calls with random draw from a new
        // state.
        const std::vector<std::string> first = Run::choicesOf(q, random);
        QCOMPARE(int(first.size()), offered);
        std::vector<std::string> expected{"a"};
        // offered counts the right answer too, so offered - 1 wrong ones are expected, taken from
        // the front of the list.
        for (int k = 0; k < offered - 1; ++k)
            expected.push_back(wrong[k].toStdString());
        // The order depends on the generator, so both lists are sorted before they are compared. A
        // choice missing or offered twice still shows.
        std::vector<std::string> sorted = first;
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(sorted, expected);

        // The same seed, the same order; later showings are mixed anew.
        RandomSource again;
        again.seed(1.0f);
        QCOMPARE(Run::choicesOf(q, again), first);
        // Fewer choices have so few orders that the same one could well come up again. Four have
        // 24, and one different order among five showings is enough.
        if (offered >= 4) {
            bool changed = false;
            for (int i = 0; i < 5 && !changed; ++i)
                changed = Run::choicesOf(q, random) != first;
            QVERIFY(changed);
        }
    }

    // Every place is as likely for the right answer.
    void rightAnswerGoesAnywhere() {
        QuestRec q = quest("MC");
        q.RightAnswer = "a";
        q.Answers[0] = "b";
        q.Answers[1] = "c";
        q.Answers[2] = "d";
        RandomSource random;
        random.seed(2.5f);
        // Counts how often the right answer lands in each of the four places.
        std::array<int, 4> at{};
        for (int i = 0; i < 4000; ++i) {
            const std::vector<std::string> c = Run::choicesOf(q, random);
            // The distance from the start is the place, 0 to 3. It needs the right answer to be
            // among the choices, as choices() checks; a failed search would give 4, past the last
            // counter.
            ++at[std::find(c.begin(), c.end(), "a") - c.begin()];
        }
        // An even spread puts 1000 of the 4000 showings in each place. The limits lie about seven
        // standard deviations away, and the fixed seed makes the counts the same on every run.
        for (int n : at)
            QVERIFY2(n > 800 && n < 1200, qPrintable(QString::number(n)));
    }

    // Counting: a mark done for each question (each label), a right one
    // when right, and a wrongly answered question listed once, in order.
    void counting() {
        Run run;
        run.start();
        QuestRec d = quest("DC");
        d.Answers[0] = "Paris";
        QuestRec m = quest("MC");
        m.RightAnswer = "Jupiter";
        const QuestRec l = labelling({"Heart", "Lung", "Liver"});

        // A direct answer is marked with letter case forgiven, unlike the choices below.
        QVERIFY(run.markDirect(d, "paris"));
        run.next();
        QVERIFY(!run.markChoice(m, "Mars"));
        run.next();
        QVERIFY(!run.markChoice(m, "jupiter")); // choices are compared as offered
        run.next();
        // Gives one result for each label, in order. Lungs is not Lung, and a label left empty is
        // wrong, so the question as a whole counts as wrong.
        QCOMPARE(run.markLabels(l, {"heart", "Lungs", ""}),
                 (std::vector<bool>{true, false, false}));
        run.next();
        QCOMPARE(run.markLabels(l, {"Heart", "Lung", "LIVER"}),
                 (std::vector<bool>{true, true, true}));

        // Three single questions and two with three labels make 3 + 6 = 9 marks. The right ones
        // are 1 for paris, 1 for heart and 3 for the last question, 5 in all.
        QCOMPARE(run.DoneCount, 9);
        QCOMPARE(run.RightCount, 5);
        // Slot 3 is listed once although two of its labels were wrong.
        QCOMPARE(run.WrongCount, 3);
        const std::vector<std::int16_t> wrong(run.wrongSlots().begin(), run.wrongSlots().end());
        QCOMPARE(wrong, (std::vector<std::int16_t>{1, 2, 3}));
        // 5 of 9 is 55.55, cut to 55.5, and the half goes to the even 56.
        QCOMPARE(run.scorePercent(), 56);

        // Each question's outcome, with the answer as given: a labelling
        // question's labels joined in order, an empty one kept as empty.
        QCOMPARE(run.Outcomes.size(), 5u);
        // Holds the run by reference and reads its outcomes at each call, so it must be used
        // before start() empties them.
        const auto outcome = [&run](int i) {
            const Run::Outcome& o = run.Outcomes[std::size_t(i)];
            return std::tuple(o.slot, o.right, o.answer);
        };
        QCOMPARE(outcome(0), std::tuple(std::int16_t(0), true, std::string("paris")));
        QCOMPARE(outcome(1), std::tuple(std::int16_t(1), false, std::string("Mars")));
        // The last separator stays because the empty third label still has its place.
        QCOMPARE(outcome(3), std::tuple(std::int16_t(3), false, std::string("heart | Lungs | ")));
        QCOMPARE(outcome(4), std::tuple(std::int16_t(4), true, std::string("Heart | Lung | LIVER")));
        QCOMPARE(run.Outcomes[1].question, m.QText);
        run.start();
        QVERIFY(run.Outcomes.empty());
    }

    // The wrong list holds no more slots than a test has, whatever the
    // counters say.
    void wrongListBounded() {
        Run run;
        // Sets the counter to its limit without filling the list, so that one more wrong answer
        // has no slot left to go to.
        run.WrongCount = Store::MaxQuests;
        QuestRec d = quest("DC");
        d.Answers[0] = "a";
        QVERIFY(!run.markDirect(d, "b"));
        QCOMPARE(run.WrongCount, Store::MaxQuests);
        QCOMPARE(run.wrongSlots().size(), std::size_t(Store::MaxQuests));
        // A count below zero must give an empty list; turned into an unsigned size it would be
        // huge.
        run.WrongCount = -3;
        QVERIFY(run.wrongSlots().empty());
    }

    // The end of the test: past the last slot, or a slot without a question
    // of a kind a run asks.
    void endOfTest_data() {
        QTest::addColumn<int>("askPos");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("asked");
        QTest::newRow("direct") << 0 << "DC" << true;
        QTest::newRow("multiple choice") << 0 << "MC" << true;
        QTest::newRow("labelling") << 0 << "L" << true;
        QTest::newRow("free slot") << 0 << "" << false;
        // The kind is matched with its letter case, so dc is not a question a run asks.
        QTest::newRow("unknown kind") << 0 << "dc" << false;
        QTest::newRow("last slot") << Store::MaxQuests - 1 << "DC" << true;
        // Every slot in the store holds a question in this row, so only the check of the position
        // can end the test.
        QTest::newRow("past the last slot") << int(Store::MaxQuests) << "DC" << false;
        QTest::newRow("before the first slot") << -1 << "DC" << false;
    }
    void endOfTest() {
        QFETCH(int, askPos);
        QFETCH(QString, kind);
        QFETCH(bool, asked);
        auto store = std::make_unique<Store>();
        for (QuestRec& q : store->Quests)
            q.QType = "DC";
        // Only a position inside the store has a slot to change; for the two rows outside it the
        // kind is not used.
        if (askPos >= 0 && askPos < Store::MaxQuests)
            store->Quests[askPos].QType = kind.toStdString();
        Run run;
        run.start();
        run.AskPos = static_cast<std::int16_t>(askPos);
        const QuestRec* q = run.asked(*store);
        QCOMPARE(q != nullptr, asked);
        // The result must point at the slot in the store itself, not at a copy, so it is of use
        // only while the store lives.
        if (asked)
            QCOMPARE(q, &store->Quests[askPos]);
    }
};

QTEST_APPLESS_MAIN(TestRun)
#include "tst_run.moc"
