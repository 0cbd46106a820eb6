#include "app/quorrixapp.h"

#include "mainwin/form1.h"
#include "mainwin/prompts.h"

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

void QuorrixApp::wire() {}
