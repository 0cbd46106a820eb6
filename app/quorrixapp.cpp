#include "app/quorrixapp.h"

#include "dialogs/form3.h"
#include "dialogs/form4.h"
#include "dialogs/form5.h"
#include "dialogs/savecommands.h"
#include "dialogs/testloader.h"
#include "editor/form2.h"
#include "editor/labelplacer.h"
#include "editor/newtestcommand.h"
#include "mainwin/form1.h"
#include "mainwin/prompts.h"
#include "runner/runner.h"

#include <QAction>
#include <QFileInfo>
#include <QTimer>

QuorrixApp::QuorrixApp(Prompts& prompts, const QDir& workFolder)
    : prompts_(prompts), workFolder_(workFolder) {
    form1_ = std::make_unique<Form1>(store_, random_);
    form2_ = std::make_unique<Form2>(store_, *form1_, prompts_);
    newTest_ = std::make_unique<NewTestCommand>(store_, *form1_, *form2_, prompts_);
    labelPlacer_ = std::make_unique<LabelPlacer>(store_, *form1_, *form2_, prompts_);
    runner_ = std::make_unique<Runner>(store_, *form1_, random_, prompts_, workFolder_);
    form3_ = std::make_unique<Form3>(form1_.get());
    saving_ = std::make_unique<SaveCommands>(store_, *form1_, *form3_, prompts_, workFolder_);
    wire();
}

QuorrixApp::~QuorrixApp() = default;

Form4& QuorrixApp::form4() {
    if (!form4_)
        form4_ = std::make_unique<Form4>(store_, *form1_, *form2_, prompts_, workFolder_);
    return *form4_;
}

Form5& QuorrixApp::form5() {
    if (!form5_)
        form5_ = std::make_unique<Form5>();
    return *form5_;
}

void QuorrixApp::show() {
    form1_->showMaximized();
    form1_->activateWindow();
}

void QuorrixApp::openFromOutside(const QString& file) {
    const QFileInfo info(workFolder_, file);
    const QString name = info.fileName();
    TestLoader loader(store_, *form1_, *form2_, prompts_, workFolder_);
    // A test is known by its heading, the name of its file without ".tst",
    // and saved again under that name.
    if (!name.endsWith(QStringLiteral(".tst"))) {
        loader.tellNotLoaded(form1_.get(), name, info.absoluteFilePath(),
                             QStringLiteral("the name of a test file ends in \".tst\""));
        return;
    }
    const QString heading = name.chopped(4);
    // The program works in the test's folder; one it could not enter would
    // read a test of the same name from another folder.
    if (info.absoluteDir() != workFolder_) {
        loader.tellNotLoaded(form1_.get(), heading, info.absoluteFilePath(),
                             info.absoluteDir().exists()
                                 ? QStringLiteral("its folder could not be opened")
                                 : QStringLiteral("there is no such folder"));
        return;
    }
    loader.load(form1_.get(), heading);
}

void QuorrixApp::wire() {
    Form1& f = *form1_;

    // Writing a test.
    QObject::connect(f.testedit, &QAction::triggered, form2_.get(), &Form2::editTest);
    QObject::connect(f.newtest, &QAction::triggered, form2_.get(), [this] { newTest_->run(); });
    QObject::connect(form2_.get(), &Form2::labelsRequested, labelPlacer_.get(), &LabelPlacer::SOL);
    QObject::connect(&f, &Form1::backgroundPressed, labelPlacer_.get(), &LabelPlacer::mousePressed);
    QObject::connect(&f, &Form1::backgroundMoved, labelPlacer_.get(), &LabelPlacer::mouseMoved);

    // Runs: Run Test / Stop Test, the clock and the advance after marking.
    RunControl& control = runner_->control();
    AnswerMarker& marker = runner_->marker();
    QObject::connect(f.runtest, &QAction::triggered, &control, &RunControl::runtestClick);
    QObject::connect(f.Timer2, &QTimer::timeout, &control, &RunControl::timer2Tick);
    QObject::connect(f.Timer1, &QTimer::timeout, &marker, &AnswerMarker::timer1Tick);
    // The editor is hidden as it is, and Edit Test shows it again after the run.
    QObject::connect(&control, &RunControl::runStarting, form2_.get(), &QWidget::hide);

    // The Click of OK: label placement's confirmation first, then marking.
    QObject::connect(&f, &Form1::okClicked, &marker, [this, &marker] {
        labelPlacer_->confirm();
        marker.OKClick();
    });

    // Saving and opening.
    SaveCommands& saving = *saving_;
    QObject::connect(f.savetest, &QAction::triggered, &saving, &SaveCommands::savetestClick);
    QObject::connect(f.saveas, &QAction::triggered, &saving, &SaveCommands::saveasClick);
    QObject::connect(f.incsave, &QAction::triggered, &saving, &SaveCommands::incsaveClick);
    QObject::connect(f.siqs, &QAction::triggered, &saving, &SaveCommands::siqsClick);
    QObject::connect(&control, &RunControl::saveOfferDue, &saving, &SaveCommands::saveOffer);
    QObject::connect(f.opentest, &QAction::triggered, &f, [this] { form4().opentestClick(); });

    // Help: the guide, modeless beside the main window, which hides it when
    // the program ends.
    QObject::connect(f.testhelp, &QAction::triggered, &f, [this] { form5().showHelp(); });
}
