// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/newtestcommand.h"

#include "editor/labelplacer.h"
#include "editor/questioneditor.h"
#include "model/store.h"
#include "widgets/prompts.h"

NewTestCommand::NewTestCommand(Store& store, QuestionEditor& editor, const LabelPlacer& placer,
                               Prompts& prompts, QWidget* mainWindow)
    : store_(store), editor_(editor), placer_(placer), prompts_(prompts), mainWindow_(mainWindow) {}

void NewTestCommand::run() {
    if (placer_.placing()) {
        prompts_.message(mainWindow_,
                         tr("Labels are being placed. Click OK to finish placing "
                            "them, then start the new test."),
                         tr("Error"));
        return;
    }
    // Every slot is emptied whole, not only the kinds up to the first free
    // slot, so that nothing of the old test can come back in the new one.
    store_.Quests.fill(QuestRec{});
    store_.EditPos = 0;
    store_.QuestCount = 0;
    store_.TestName.clear();
    editor_.showNewTest();
    emit testEmptied();
}
