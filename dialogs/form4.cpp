#include "dialogs/form4.h"

#include "editor/form2.h"
#include "mainwin/form1.h"
#include "mainwin/prompts.h"
#include "mainwin/twips.h"
#include "mainwin/updatestatus.h"
#include "model/store.h"
#include "model/testfile.h"

#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <system_error>

Form4::Form4(Store& store, Form1& form1, Form2& form2, Prompts& prompts, const QDir& workFolder,
             QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), form1_(form1), form2_(form2), prompts_(prompts),
      workFolder_(workFolder) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Load Test"));
    move(twips::toPx(1140), twips::toPx(1515));
    resize(twips::toPx(6690), twips::toPx(4140));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Tests"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    twips::setGeometry(List1, 120, 120, 6495, 3375);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    twips::setGeometry(Command1, 120, 3600, 1575, 495);

    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    twips::setGeometry(Command2, 5040, 3600, 1575, 495);

    connect(Command1, &QPushButton::clicked, this, &Form4::okClick);
    connect(Command2, &QPushButton::clicked, this, &QWidget::hide);
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { load(item->text()); });
    // The keyboard's entry is the one with the focus, which the list shows
    // unselected until an arrow key moves: Enter on it chooses it, and the
    // Enter then presses OK.
    connect(List1, &QListWidget::itemActivated, this,
            [](QListWidgetItem* item) { item->setSelected(true); });
}

void Form4::opentestClick() {
    List1->clear();
    // Test files are matched as the system names them, ".tst" among them,
    // and listed by heading in a stable order ("Maths" before "Maths 2").
    const QFileInfoList files = workFolder_.entryInfoList(
        {QStringLiteral("*.tst")}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::NoSort);
    QStringList headings;
    headings.reserve(files.size());
    for (const QFileInfo& file : files) {
        // Only a regular file can hold a test. The listing leaves out pipes
        // and devices, but not links to them, which could never be loaded.
        std::error_code ec;
        if (file.isSymLink() &&
            !std::filesystem::is_regular_file(QFile::encodeName(file.filePath()).toStdString(), ec))
            continue;
        headings << file.fileName().chopped(4);
    }
    std::sort(headings.begin(), headings.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    List1->addItems(headings);
    List1->clearSelection();
    List1->setCurrentRow(-1);
    show();
    raise();
    activateWindow();
}

void Form4::okClick() {
    const QList<QListWidgetItem*> chosen = List1->selectedItems();
    if (chosen.isEmpty())
        return;
    load(chosen.first()->text());
}

void Form4::load(const QString& heading) {
    const QString name = heading + QStringLiteral(".tst");
    const std::string path = QFile::encodeName(workFolder_.filePath(name)).toStdString();
    // The test is named only once it has loaded: a file that cannot be read
    // changes nothing, so a later Save Test cannot overwrite it by mistake.
    const FileResult result = ReadTest(store_, path);
    if (!result) {
        prompts_.message(QStringLiteral("The test \"%1\" could not be loaded from \"%2\": %3. "
                                        "Nothing was changed.")
                             .arg(heading, name, QString::fromStdString(result.reason)),
                         QStringLiteral("Error"));
        return;
    }
    store_.TestName = heading.toStdString();
    hide();
    UpdateStatus(store_, *form1_.statusBar1());
    form2_.setUpForEditPos();
    form1_.showTestName(heading);
}

void Form4::keyPressEvent(QKeyEvent* event) {
    // Enter presses OK, Escape Cancel, as in any dialog.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Command1->click();
        return;
    case Qt::Key_Escape:
        Command2->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
