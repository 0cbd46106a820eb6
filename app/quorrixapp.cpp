#include "app/quorrixapp.h"

#include "editor/form2.h"
#include "editor/newtestcommand.h"
#include "mainwin/form1.h"
#include "mainwin/prompts.h"

#include <QAction>

QuorrixApp::QuorrixApp(Prompts& prompts, const QDir& workFolder)
    : prompts_(prompts), workFolder_(workFolder) {
    form1_ = std::make_unique<Form1>(store_, random_);
    // The editor is created hidden during start-up, with its start-up settings.
    form2_ = std::make_unique<Form2>(store_, *form1_, prompts_);
    newTest_ = std::make_unique<NewTestCommand>(store_, *form1_, *form2_);
    wire();
}

QuorrixApp::~QuorrixApp() = default;

void QuorrixApp::show() {
    form1_->showMaximized();
    form1_->activateWindow();
}

void QuorrixApp::wire() {
    // --- The editor, New Test and label placement. ---
    QObject::connect(form1_->testedit, &QAction::triggered, form2_.get(), &Form2::editTest);
    QObject::connect(form1_->newtest, &QAction::triggered, form2_.get(),
                     [this] { newTest_->run(); });
    // --- End of the editor's block. ---
}
