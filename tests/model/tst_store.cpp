// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store.h"

#include <QTest>

#include <memory>

class TestStore : public QObject {
    Q_OBJECT

    static void label(QuestRec& q, int k, const char* text) { q.Labels[k].LabelText = text; }

private slots:
    void startValues() {
        auto s = std::make_unique<Store>();
        QCOMPARE(s->Quests.size(), std::size_t(Store::MaxQuests));
        QCOMPARE(s->QuestCount, 0);
        QCOMPARE(s->EditPos, 0);
        QCOMPARE(s->markTally(), 0);
        QVERIFY(s->TestName.empty());
        QVERIFY(!s->SaveWrong && !s->WrongAsked);
        for (const auto& q : s->Quests)
            QVERIFY(q.QType.empty());
        static_assert(std::is_same_v<decltype(s->QuestCount), std::int16_t>);
        static_assert(std::is_same_v<decltype(LabelRec::BoxLeft), std::int16_t>);
    }

    // The slot the editor shows is counted in the test, never counted down.
    void countEditPos() {
        auto s = std::make_unique<Store>();
        s->EditPos = 4;
        s->countEditPos();
        QCOMPARE(s->QuestCount, 5);
        s->EditPos = 1;
        s->countEditPos();
        QCOMPARE(s->QuestCount, 5);
    }

    void slotMarks() {
        auto s = std::make_unique<Store>();
        QuestRec& l = s->Quests[0];
        l.QType = "L";
        QCOMPARE(s->slotMarks(0), 0); // a labelling question with no labels

        label(l, 0, "a");
        label(l, 1, "b");
        label(l, 2, "c");
        label(l, 4, "left over");
        label(l, 11, "left over");
        QCOMPARE(s->slotMarks(0), 3); // label 3 empty ends the list

        for (int k = 0; k < 13; ++k)
            label(l, k, "x");
        QCOMPARE(s->slotMarks(0), 12); // index 12 never counts

        s->Quests[1].QType = "DC";
        s->Quests[2].QType = "MC";
        s->Quests[3].QType = "??";
        QCOMPARE(s->slotMarks(1), 1);
        QCOMPARE(s->slotMarks(2), 1);
        QCOMPARE(s->slotMarks(3), 1);
        QCOMPARE(s->slotMarks(4), 1); // an empty kind counts one as well
        QCOMPARE(s->slotMarks(999), 1);
    }

    void marksFigure() {
        auto s = std::make_unique<Store>();
        QCOMPARE(s->marksFigure(), 0);
        QCOMPARE(s->markTally(), 0);

        // A slot opened by the editor and still empty is counted.
        s->QuestCount = 1;
        QCOMPARE(s->marksFigure(), 1);
        QCOMPARE(s->markTally(), 0);

        // A direct question, then a labelling question of three labels.
        s->Quests[0].QType = "DC";
        s->Quests[1].QType = "L";
        label(s->Quests[1], 0, "a");
        label(s->Quests[1], 1, "b");
        label(s->Quests[1], 2, "c");
        s->QuestCount = 2;
        QCOMPARE(s->marksFigure(), 4);
        QCOMPARE(s->markTally(), 3);

        // Emptying a label ends the list early: the question is then worth
        // the labels before it.
        s->Quests[1].Labels[1].LabelText.clear();
        QCOMPARE(s->marksFigure(), 2);

        // A test of one labelling question without labels is worth nothing.
        s->Quests[0] = QuestRec();
        s->Quests[0].QType = "L";
        s->QuestCount = 1;
        QCOMPARE(s->marksFigure(), 0);
        QCOMPARE(s->markTally(), -1);

        // Slots beyond the counted ones do not count.
        s->QuestCount = 0;
        QCOMPARE(s->marksFigure(), 0);
        QCOMPARE(s->markTally(), 0);
    }

    void fullStoreFitsSixteenBits() {
        auto s = std::make_unique<Store>();
        for (auto& q : s->Quests) {
            q.QType = "L";
            for (int k = 0; k < 12; ++k)
                q.Labels[k].LabelText = "x";
        }
        s->QuestCount = Store::MaxQuests;
        QCOMPARE(s->marksFigure(), 12000);
    }

    // Questions named by their text: "ABC" is three counted questions.
    static void fill(Store& s, const std::string& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            s.Quests[i].QType = "DC";
            s.Quests[i].QText = std::string(1, texts[i]);
        }
        s.QuestCount = static_cast<std::int16_t>(texts.size());
    }
    static std::string texts(const Store& s) {
        std::string out;
        for (const QuestRec& q : s.Quests)
            out += q.QText.empty() ? (q.QType.empty() ? "" : "_") : q.QText;
        return out;
    }

    void deleteAndInsert_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("editPos");
        QTest::addColumn<bool>("insert");
        QTest::addColumn<QString>("after"); // "_": an empty question kept in the count
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("editPosAfter");
        QTest::newRow("delete the first") << "ABC" << 0 << false << "BC" << 2 << 0;
        QTest::newRow("delete the middle") << "ABC" << 1 << false << "AC" << 2 << 1;
        QTest::newRow("delete the last") << "ABC" << 2 << false << "AB" << 2 << 1;
        QTest::newRow("delete the only one") << "A" << 0 << false << "" << 0 << 0;
        QTest::newRow("delete in an empty test") << "" << 0 << false << "" << 0 << 0;
        QTest::newRow("insert first") << "ABC" << 0 << true << "_ABC" << 4 << 0;
        QTest::newRow("insert in the middle") << "ABC" << 1 << true << "A_BC" << 4 << 1;
        QTest::newRow("insert before the last") << "ABC" << 2 << true << "AB_C" << 4 << 2;
        QTest::newRow("insert in an empty test") << "" << 0 << true << "_" << 0 << 0;
    }
    void deleteAndInsert() {
        QFETCH(QString, before);
        QFETCH(int, editPos);
        QFETCH(bool, insert);
        QFETCH(QString, after);
        QFETCH(int, count);
        QFETCH(int, editPosAfter);
        auto s = std::make_unique<Store>();
        fill(*s, before.toStdString());
        s->EditPos = static_cast<std::int16_t>(editPos);
        if (insert) {
            QVERIFY(s->insertAtEditPos());
            s->Quests[editPos].QType = "DC"; // the editor stores it as a kind
        } else {
            s->deleteEditPos();
        }
        QCOMPARE(QString::fromStdString(texts(*s)), after);
        QCOMPARE(s->QuestCount, count);
        QCOMPARE(s->EditPos, editPosAfter);
    }

    // A full test has no slot left for an inserted question.
    void insertIntoFullTest() {
        auto s = std::make_unique<Store>();
        for (auto& q : s->Quests)
            q.QType = "DC";
        s->Quests.back().QText = "last";
        s->QuestCount = Store::MaxQuests;
        s->EditPos = 3;
        QVERIFY(!s->insertAtEditPos());
        QCOMPARE(s->QuestCount, Store::MaxQuests);
        QCOMPARE(s->Quests.back().QText, std::string("last"));
        s->deleteEditPos();
        QCOMPARE(s->QuestCount, Store::MaxQuests - 1);
        QCOMPARE(s->Quests[Store::MaxQuests - 2].QText, std::string("last"));
        QVERIFY(s->Quests.back().QType.empty());
        QVERIFY(s->insertAtEditPos());
        QCOMPARE(s->Quests.back().QText, std::string("last"));
    }
};

QTEST_APPLESS_MAIN(TestStore)
#include "tst_store.moc"
