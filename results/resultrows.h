// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The runs a Results window shows: of one test file or of every test, of
// one student or of all.
struct ResultsFilter {
    std::optional<QString> file;
    std::optional<QString> student;
};

// One run, as the table of the Results window shows it.
struct RunRow {
    QDateTime started; // in UTC, as recorded
    QString heading;
    QString student;
    int right = 0;
    int done = 0;
    int percent = 0;
    int seconds = 0;
};

// A question answered wrongly in the runs looked at: how often, and the
// wrong answers given most, most often first.
struct MissedQuestion {
    int slot = 0;
    QString question;
    int wrongCount = 0;
    struct Answer {
        QString text;
        int count = 0;
    };
    QList<Answer> answers;
};
