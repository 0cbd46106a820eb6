#include "app/quorrixapp.h"

#include "dialogs/form5.h"
#include "mainwin/form1.h"
#include "mainwin/prompts.h"

#include <QAction>

QuorrixApp::QuorrixApp(Prompts& prompts, const QDir& workFolder)
    : prompts_(prompts), workFolder_(workFolder) {
    form1_ = std::make_unique<Form1>(store_, random_);
    wire();
}

QuorrixApp::~QuorrixApp() = default;

void QuorrixApp::show() {
    form1_->showMaximized();
    form1_->activateWindow();
}

void QuorrixApp::wire() {
    // Help: the guide, modeless beside the main window, which hides it when
    // the program ends.
    form5_ = std::make_unique<Form5>();
    QObject::connect(form1_->testhelp, &QAction::triggered, form5_.get(), &Form5::showHelp);
}
