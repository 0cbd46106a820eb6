#include "editor/newtestcommand.h"

#include "editor/form2.h"
#include "mainwin/form1.h"
#include "mainwin/prompts.h"
#include "mainwin/updatestatus.h"
#include "model/store.h"

#include <QLineEdit>

NewTestCommand::NewTestCommand(Store& store, Form1& form1, Form2& form2, Prompts& prompts)
    : store_(store), form1_(form1), form2_(form2), prompts_(prompts) {}

void NewTestCommand::run() {
    if (store_.placingLabels()) {
        prompts_.message(&form1_,
                         QStringLiteral("Labels are being placed. Click OK to finish placing "
                                        "them, then start the new test."),
                         QStringLiteral("Error"));
        return;
    }
    // Every slot is emptied whole, not only the kinds up to the first free
    // slot, so that nothing of the old test can come back in the new one.
    store_.Quests.fill(QuestRec{});
    store_.EditPos = 0;
    store_.QuestCount = 0;
    store_.TestName.clear();

    form1_.showUnnamed();
    form2_.setWindowTitle(QStringLiteral("Question 1"));
    // The last box, the layout, the kind list and the captions stay.
    for (int k = 0; k < Form2::RowCount - 1; ++k)
        form2_.Text1[k]->clear();

    UpdateStatus(store_, *form1_.statusBar1());
}
