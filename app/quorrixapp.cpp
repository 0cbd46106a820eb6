#include "app/quorrixapp.h"

#include "editor/form2.h"
#include "editor/labelplacer.h"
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
    labelPlacer_ = std::make_unique<LabelPlacer>(store_, *form1_, *form2_, prompts_);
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
    QObject::connect(form2_.get(), &Form2::labelsRequested, labelPlacer_.get(), &LabelPlacer::SOL);
    QObject::connect(form1_.get(), &Form1::backgroundPressed, labelPlacer_.get(),
                     &LabelPlacer::mousePressed);
    QObject::connect(form1_.get(), &Form1::backgroundMoved, labelPlacer_.get(),
                     &LabelPlacer::mouseMoved);
    // The Click of OK: label placement's confirmation comes first; marking an
    // answer is connected after this line, so that it runs second.
    QObject::connect(form1_.get(), &Form1::okClicked, labelPlacer_.get(), &LabelPlacer::confirm);
    // --- End of the editor's block. ---
}
