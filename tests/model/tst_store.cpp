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
};

QTEST_APPLESS_MAIN(TestStore)
#include "tst_store.moc"
