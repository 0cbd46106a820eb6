// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/loadtestdialog.h"

#include "dialogs/widestentrydelegate.h"
#include "model/store.h"
#include "widgets/twips.h"
#include "widgets/windowrole.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

LoadTestDialog::LoadTestDialog(Store& store, Prompts& prompts, const QDir& workFolder)
    : QWidget(nullptr, Qt::Window), store_(store), workFolder_(workFolder),
      loader_(store, prompts, workFolder) {
    setObjectName(QStringLiteral("loadTestDialog"));
    setWindowTitle(tr("Load Test"));
    // A window of its own, yet a dialog in all it does: OK and Cancel,
    // Enter and Escape.
    windowrole::set(this, QAccessible::Dialog);
    move(twips::toPx(1140), twips::toPx(1515));
    resize(twips::toPx(6690), twips::toPx(4140));

    testList_ = new QListWidget(this);
    testList_->setObjectName(QStringLiteral("testList"));
    testList_->setAccessibleName(tr("Tests"));
    testList_->setSelectionMode(QAbstractItemView::SingleSelection);
    twips::setGeometry(testList_, 120, 120, 6495, 3375);
    // A folder may hold tens of thousands of tests: the list measures one
    // entry, the widest, rather than each, and lays them out in one go.
    testList_->setUniformItemSizes(true);
    entrySize_ = new WidestEntryDelegate(testList_);
    testList_->setItemDelegate(entrySize_);

    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setDefault(true);
    twips::setGeometry(okButton_, 120, 3600, 1575, 495);

    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    twips::setGeometry(cancelButton_, 5040, 3600, 1575, 495);

    connect(okButton_, &QPushButton::clicked, this, &LoadTestDialog::okClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::hide);
    connect(testList_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit loadRequested(item->text()); });
    // Enter loads the chosen entry only; the arrow keys choose.
    testList_->installEventFilter(this);
}

bool LoadTestDialog::eventFilter(QObject* watched, QEvent* event) {
    // The list opens with the focus on its first entry, none chosen. A key
    // that moves the focus chooses where it lands, as in any list; one that
    // cannot move it (Up or Home on the first entry, any arrow in a list of
    // one) chooses the entry that has the focus, so that the arrow keys
    // always choose.
    if (watched == testList_ && event->type() == QEvent::KeyPress && !forwarding_) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The list moves first; the choice is made after it.
            forwarding_ = true;
            QCoreApplication::sendEvent(testList_, event);
            forwarding_ = false;
            if (testList_->selectedItems().isEmpty() && testList_->currentItem())
                testList_->currentItem()->setSelected(true);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

namespace {
// Letters below U+0300, where the combining marks begin, are laid side by
// side whole; a heading with any other is shaped.
constexpr char16_t SimpleLetters = 0x300;
} // namespace

QStringList LoadTestDialog::listHeadings() const {
    // Test files are matched as the system names them, ".tst" among them,
    // hidden ones too, read straight from the folder: a folder may hold
    // tens of thousands, and the entry's type comes with its name.
    QStringList headings;
    const QByteArray folder = QFile::encodeName(workFolder_.path());
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return headings;
    while (const dirent* entry = ::readdir(dir)) {
        const std::size_t length = std::strlen(entry->d_name);
        if (length < 4 || std::memcmp(entry->d_name + length - 4, ".tst", 4) != 0)
            continue;
        // Only a regular file can hold a test: pipes, devices, folders and
        // links to anything else are left out, as they could never be
        // loaded.
        if (entry->d_type != DT_REG) {
            struct stat info {};
            const QByteArray path = folder + '/' + entry->d_name;
            if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
                continue;
        }
        headings << QFile::decodeName(QByteArray(entry->d_name, qsizetype(length - 4)));
    }
    ::closedir(dir);
    // Listed by heading in a stable order ("Maths" before "Maths 2"),
    // letters alike whatever their case; each heading is folded once.
    std::vector<std::pair<QString, qsizetype>> keys;
    keys.reserve(std::size_t(headings.size()));
    for (qsizetype i = 0; i < headings.size(); ++i)
        keys.emplace_back(headings[i].toCaseFolded(), i);
    std::sort(keys.begin(), keys.end(), [&headings](const auto& a, const auto& b) {
        const int folded = a.first.compare(b.first);
        return folded != 0 ? folded < 0 : headings[a.second] < headings[b.second];
    });
    QStringList sorted;
    sorted.reserve(headings.size());
    for (const auto& key : keys)
        sorted << headings[key.second];
    return sorted;
}

void LoadTestDialog::openTest() {
    entrySize_->setWidestText(-1);
    testList_->clear();
    const QStringList headings = listHeadings();
    testList_->addItems(headings);
    // Every entry is given the width of the widest heading, so that none is
    // cut off, found without shaping each of perhaps tens of thousands of
    // texts: a heading of simple letters is measured as the sum of its
    // letters' widths (each letter measured once), with room for kerning;
    // any other is shaped whole.
    const QFontMetrics metrics(testList_->font());
    std::array<int, SimpleLetters> letterWidth;
    letterWidth.fill(-1);
    const int kerningRoom = metrics.averageCharWidth();
    int widest = 0;
    for (const QString& heading : headings) {
        int width = 0;
        bool simple = true;
        for (const QChar c : heading) {
            if (c.unicode() >= SimpleLetters) {
                simple = false;
                break;
            }
            int& letter = letterWidth[c.unicode()];
            if (letter < 0)
                letter = metrics.horizontalAdvance(c);
            width += letter;
        }
        widest =
            std::max(widest, simple ? width + kerningRoom : metrics.horizontalAdvance(heading));
    }
    entrySize_->setWidestText(headings.isEmpty() ? -1 : widest);
    testList_->clearSelection();
    testList_->setCurrentRow(-1);
    show();
    raise();
    activateWindow();
}

void LoadTestDialog::okClicked() {
    const QList<QListWidgetItem*> chosen = testList_->selectedItems();
    if (chosen.isEmpty())
        return;
    emit loadRequested(chosen.first()->text());
}

bool LoadTestDialog::load(const QString& heading) {
    if (!loader_.read(this, heading))
        return false;
    hide();
    emit testLoaded(heading);
    return true;
}

void LoadTestDialog::keyPressEvent(QKeyEvent* event) {
    // Enter presses OK, Escape Cancel, as in any dialog.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        okButton_->click();
        return;
    case Qt::Key_Escape:
        cancelButton_->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
