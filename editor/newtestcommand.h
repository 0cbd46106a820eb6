// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class LabelPlacer;
class Prompts;
class QuestionEditor;
class QWidget;
class Store;

// File > New Test: empties the test so that a new one can be written, leaves
// it unnamed, and puts the editor back to the state of an empty test. A run
// under way goes on: none of its counters, its clock or its caption is
// touched. Refused while labels are being placed, since the placement would
// store its labels into the new test.
class NewTestCommand : public QObject {
    Q_OBJECT
public:
    NewTestCommand(Store& store, QuestionEditor& editor, const LabelPlacer& placer,
                   Prompts& prompts, QWidget* mainWindow);

    void run();

signals:
    // The test is empty and unnamed: the caption and the status bar follow.
    void testEmptied();

private:
    Store& store_;
    QuestionEditor& editor_;
    const LabelPlacer& placer_;
    Prompts& prompts_;
    QWidget* mainWindow_;
};
