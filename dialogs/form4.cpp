#include "dialogs/form4.h"

#include "mainwin/form1.h"
#include "mainwin/prompts.h"
#include "mainwin/twips.h"
#include "model/store.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

Form4::Form4(Store& store, Form1& form1, Form2& form2, Prompts& prompts, const QDir& workFolder,
             QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), form1_(form1), prompts_(prompts),
      workFolder_(workFolder), loader_(store, form1, form2, prompts, workFolder) {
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
    // Enter loads the chosen entry only; the arrow keys choose.
    List1->installEventFilter(this);
}

bool Form4::eventFilter(QObject* watched, QEvent* event) {
    // The list opens with the focus on its first entry, none chosen. The
    // first arrow key chooses the entry with the focus, where it would
    // otherwise go past it (Down) or do nothing at all (Up, or a list of one).
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (List1->selectedItems().isEmpty() && List1->currentItem()) {
                List1->currentItem()->setSelected(true);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool Form4::refusedDuringPlacement(QWidget* owner) {
    // The placement's OK would store its labels over the test just opened.
    if (!store_.placingLabels())
        return false;
    prompts_.message(owner,
                     QStringLiteral("Labels are being placed. Click OK to finish placing them, "
                                    "then open the test."),
                     QStringLiteral("Error"));
    return true;
}

void Form4::opentestClick() {
    if (refusedDuringPlacement(&form1_))
        return;
    List1->clear();
    // Test files are matched as the system names them, ".tst" among them,
    // and listed by heading in a stable order ("Maths" before "Maths 2").
    const QStringList files = workFolder_.entryList(
        {QStringLiteral("*.tst")}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::NoSort);
    QStringList headings;
    headings.reserve(files.size());
    for (const QString& file : files)
        headings << file.chopped(4);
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
    // The dialog may have stayed open while placement began.
    if (refusedDuringPlacement(this))
        return;
    if (!loader_.read(this, heading))
        return;
    hide();
    loader_.showLoaded(heading);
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
