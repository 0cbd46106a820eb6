// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QuestionEditor;
class Store;

// File > New Test: empties the test so that a new one can be written, leaves
// it unnamed, and puts the editor back to the state of an empty test. A run
// under way goes on: none of its counters, its clock or its caption is
// touched. The composition root refuses it while labels are being placed.
class NewTestCommand : public QObject {
    Q_OBJECT
public:
    NewTestCommand(Store& store, QuestionEditor& editor);

    void run();

signals:
    // The test is empty and unnamed: the caption and the status bar follow.
    void testEmptied();

private:
    Store& store_;
    QuestionEditor& editor_;
};
