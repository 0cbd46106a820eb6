// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/importresult.h"
#include "model/kinds.h"

#include <QString>
#include <QStringList>

// The imported questions in one line each, "DC:question=answer" and
// "MC:question=right~wrong~wrong", so that a table can say what it
// expects.
inline QString questionString(const QuestRec& q) {
    const auto s = [](const std::string& t) { return QString::fromStdString(t); };
    // A direct question keeps its answer in Answers[0], while a multiple-choice one keeps it in
    // RightAnswer and uses Answers for the wrong choices.
    if (q.QType == kinds::Direct)
        return QStringLiteral("DC:") + s(q.QText) + QLatin1Char('=') + s(q.Answers[0]);
    QString out = s(q.QType) + QLatin1Char(':') + s(q.QText) + QLatin1Char('=') + s(q.RightAnswer);
    // The wrong choices end at the first empty slot. The bound comes first in the test, so a list
    // that fills every slot is not read past its end.
    for (int k = 0; k < QuestRec::MaxListEntries && !q.Answers[k].empty(); ++k)
        out += QLatin1Char('~') + s(q.Answers[k]);
    return out;
}

inline QStringList questionStrings(const std::vector<QuestRec>& questions) {
    QStringList out;
    for (const QuestRec& q : questions)
        out << questionString(q);
    return out;
}

// A refusal reads as its code name and row, such as "OneColumn at 3". Row 0 goes with faults of
// the whole file, such as "NoQuestions at 0".
inline QString resultString(const ImportResult& r) {
    if (r)
        return QStringLiteral("ok");
    return QStringLiteral("%1 at %2").arg(QLatin1String(codeName(r.reason))).arg(r.row);
}
