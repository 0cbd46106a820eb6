// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/questionasker.h"

#include "mainwin/mainwindow.h"
#include "mainwin/testdisplay.h"
#include "model/kinds.h"
#include "model/randomsource.h"
#include "model/store.h"

QuestionAsker::QuestionAsker(Store& store, MainWindow& window, RandomSource& random,
                             QObject* parent)
    : QObject(parent), store_(store), window_(window), random_(random) {}

QStringList QuestionAsker::choicesOf(const QuestRec& quest) {
    int n = 0;
    while (n < MaxWrongShown && !quest.Answers[n].empty())
        ++n;
    QStringList list;
    for (int k = 0; k < n; ++k)
        list << QString::fromStdString(quest.Answers[k]);
    list << QString::fromStdString(quest.RightAnswer);

    const int size = static_cast<int>(list.size());
    for (int swap = 0; swap < 101; ++swap) {
        const int p = static_cast<int>(size * random_.next());
        const int q = static_cast<int>(size * random_.next());
        list.swapItemsAt(p, q);
    }
    return list;
}

void QuestionAsker::showQuestion() {
    if (store_.AskPos < 0 || store_.AskPos >= Store::MaxQuests) {
        emit endOfTest();
        return;
    }
    TestDisplay& display = window_.display();
    const QuestRec& q = store_.Quests[store_.AskPos];
    if (q.QType == kinds::Direct) {
        display.showDirect(QString::fromStdString(q.QText));
    } else if (q.QType == kinds::Multiple) {
        display.showChoices(QString::fromStdString(q.QText), choicesOf(q));
    } else if (q.QType == kinds::Labelling) {
        // A picture that cannot be loaded leaves the plain window: the lines
        // and boxes still show and the student can still answer them.
        display.setBackgroundPicture(QString::fromStdString(q.PicFile));
        const int count = q.labelCount();
        for (int k = 0; k < count; ++k)
            display.showLabel(k, q.Labels[k]);
    } else {
        emit endOfTest();
        return;
    }
    display.showOk();
    display.focusFirstAnswer();
    emit questionShown(store_.AskPos);
}
