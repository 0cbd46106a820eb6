#include "app/quorrixapp.h"

#include "dialogs/form5.h"
#include "mainwin/form1.h"
#include "mainwin/prompts.h"
#include "runner/runner.h"

#include <QAction>
#include <QTimer>

QuorrixApp::QuorrixApp(Prompts& prompts, const QDir& workFolder)
    : prompts_(prompts), workFolder_(workFolder) {
    form1_ = std::make_unique<Form1>(store_, random_);
    runner_ = std::make_unique<Runner>(store_, *form1_, random_, prompts_, workFolder_);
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
    // Runs: Run Test / Stop Test, the clock, the advance after marking, and
    // marking on the Click of OK (after label placement's part of it).
    {
        RunControl& control = runner_->control();
        AnswerMarker& marker = runner_->marker();
        QObject::connect(form1_->runtest, &QAction::triggered, &control, &RunControl::runtestClick);
        QObject::connect(form1_->Timer2, &QTimer::timeout, &control, &RunControl::timer2Tick);
        QObject::connect(form1_->Timer1, &QTimer::timeout, &marker, &AnswerMarker::timer1Tick);
        QObject::connect(form1_.get(), &Form1::okClicked, &marker, &AnswerMarker::OKClick);
    }
}
