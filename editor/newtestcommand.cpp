// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/newtestcommand.h"

#include "editor/questioneditor.h"
#include "model/store.h"

NewTestCommand::NewTestCommand(Store& store, QuestionEditor& editor)
    : store_(store), editor_(editor) {}

void NewTestCommand::run() {
    // Every slot is emptied whole, not only the kinds up to the first free
    // slot, so that nothing of the old test can come back in the new one.
    store_.Quests.fill(QuestRec{});
    store_.EditPos = 0;
    store_.QuestCount = 0;
    store_.TestName.clear();
    editor_.showNewTest();
    emit testEmptied();
}
