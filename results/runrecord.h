// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

// One question of a run as it is recorded: its slot and text when asked,
// whether it was right and the answer given.
struct RecordedOutcome {
    int slot = 0;
    QString question;
    bool right = false;
    QString answer;
};

// A run as it is recorded when it ends.
struct RunRecord {
    QDateTime started;
    QDateTime ended;
    QString heading; // as shown; empty for a test never named
    QString file;    // the test file's absolute path; empty for a test never named
    QString student; // empty when no name is set
    int right = 0;
    int done = 0;
    int percent = 0;
    int seconds = 0;
    std::vector<RecordedOutcome> outcomes;
};
