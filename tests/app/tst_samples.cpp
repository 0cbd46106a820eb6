// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"
#include "dialogs/loadtestdialog.h"
#include "editor/questioneditor.h"
#include "mainwin/drawingarea.h"
#include "mainwin/mainwindow.h"
#include "mainwin/panelstatusbar.h"
#include "model/kinds.h"
#include "model/store.h"
#include "model/testfile.h"
#include "tests/app/keyboard.h"
#include "tests/support/appfixture.h"
#include "tests/support/controls.h"
#include "tests/support/labelrecstring.h"
#include "tests/support/scriptedprompts.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
constexpr double PerPixel = 15; // twips
constexpr double HalfBox = 143; // a box beside its line's end is centred on it

// The sample tests that a first start finds, copied into a fresh working
// folder. Pictures are named relative to the folder the program runs in, so
// the test runs there meanwhile, as `make run` and the launcher do.
struct SampleFolder {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();

    SampleFolder() {
        const QDir samples(QStringLiteral(QUORRIX_SAMPLES_DIR));
        for (const QString& name : samples.entryList(QDir::Files))
            QFile::copy(samples.filePath(name), QDir(dir.path()).filePath(name));
        QDir::setCurrent(dir.path());
    }
    ~SampleFolder() { QDir::setCurrent(previous); }
};

std::unique_ptr<Store> readSample(const QString& name) {
    auto store = std::make_unique<Store>();
    const FileResult read = ReadTest(
        *store,
        QFile::encodeName(
            QDir(QStringLiteral(QUORRIX_SAMPLES_DIR)).filePath(name + QStringLiteral(".tst")))
            .toStdString());
    return read ? std::move(store) : nullptr;
}

QStringList entries(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}
} // namespace

class TestSamples : public QObject {
    Q_OBJECT
private slots:
    // Each sample opened the way a newcomer opens it, and run to its score
    // message with every answer right, by the keyboard alone.
    void opensAndRunsToItsScore_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("marks");
        QTest::newRow("direct questions") << "Arithmetic" << 8 << 8;
        QTest::newRow("multiple choice") << "General Knowledge" << 6 << 6;
        QTest::newRow("labelling") << "Plant Parts" << 1 << 4;
    }
    void opensAndRunsToItsScore() {
        QFETCH(QString, name);
        QFETCH(int, questions);
        QFETCH(int, marks);
        SampleFolder folder;
        AppFixture a(AppFixture::Shown, folder.dir.path());
        MainWindow& window = a.app->mainWindow();
        QVERIFY(keyboard::isActive(window));

        keyboard::menu(Qt::Key_F, Qt::Key_O);
        LoadTestDialog& open = a.app->loadTestDialog();
        QVERIFY(keyboard::isActive(open));
        QCOMPARE(entries(controls::testList(open)),
                 (QStringList{"Arithmetic", "General Knowledge", "Plant Parts"}));
        QCOMPARE(QApplication::focusWidget(), controls::testList(open));
        // Home chooses the first entry, which has the focus; each Down the
        // entry below.
        auto chosen = [&open] {
            const QList<QListWidgetItem*> items = controls::testList(open)->selectedItems();
            return items.isEmpty() ? QString() : items.first()->text();
        };
        keyboard::press(Qt::Key_Home);
        for (int i = 0; i <= controls::testList(open)->count() && chosen() != name; ++i)
            keyboard::press(Qt::Key_Down);
        QCOMPARE(chosen(), name);
        keyboard::press(Qt::Key_Return);
        QVERIFY(!open.isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorrix - ") + name);
        QCOMPARE(controls::panelText(window, PanelStatusBar::Questions),
                 QStringLiteral("Questions: %1").arg(questions));
        QCOMPARE(controls::panelText(window, PanelStatusBar::Marks),
                 QStringLiteral("Marks: %1").arg(marks));

        QVERIFY(keyboard::reactivate(window));
        keyboard::menu(Qt::Key_T, Qt::Key_R);
        int asked = 0;
        while (a.app->run().Running && asked < questions) {
            const QuestRec& q = a.app->store().Quests[a.app->run().AskPos];
            if (q.QType == kinds::Labelling) {
                // The picture was drawn for the test and found beside it.
                QCOMPARE(window.display().backgroundPicture().size(), QSize(480, 400));
            }
            keyboard::answerRight(window, a.app->store(), a.app->run());
            if (QTest::currentTestFailed())
                return;
            if (q.QType == kinds::Labelling) {
                for (int k = 0; !q.Labels[k].LabelText.empty(); ++k)
                    QCOMPARE(controls::labelBox(window, k)->accessibleDescription(),
                             QStringLiteral("Right"));
            } else {
                QCOMPARE(controls::markImage(window)->accessibleName(), QStringLiteral("Right"));
            }
            keyboard::endPause(window);
            ++asked;
        }
        QCOMPARE(asked, questions);
        QVERIFY(!a.app->run().Running);
        QCOMPARE(a.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{
                     {QStringLiteral("You got %1 out of %1(100%) in 0:0:0").arg(marks),
                      QStringLiteral("Marks")}}));
    }

    // The labels of the labelling sample stand where the program itself puts
    // them: placed again on its picture with the program's own placement,
    // they are stored exactly as the sample has them.
    void plantLabelsSitWherePlacementPutsThem() {
        const std::unique_ptr<Store> sample = readSample(QStringLiteral("Plant Parts"));
        QVERIFY(sample);
        const QuestRec& plant = sample->Quests[0];
        QCOMPARE(plant.QType, std::string(kinds::Labelling));
        const QRect picture(0, 0, 480 * PerPixel, 400 * PerPixel);
        QList<QRect> boxes;
        int count = 0;
        for (; count < QuestRec::ListSize && !plant.Labels[count].LabelText.empty(); ++count) {
            const LabelRec& l = plant.Labels[count];
            // Each line starts on the picture and ends to its right, where
            // its box stands beside the line's end, clear of the others.
            QVERIFY(picture.contains(l.X1, l.Y1));
            QVERIFY(l.X2 > l.X1);
            QCOMPARE(l.BoxLeft, l.X2);
            QCOMPARE(l.BoxTop, std::int16_t(l.Y2 - HalfBox));
            const QRect box(l.BoxLeft, l.BoxTop, 2415, 285);
            for (const QRect& other : boxes)
                QVERIFY(!box.intersects(other));
            boxes << box;
        }
        QCOMPARE(count, 4);

        SampleFolder folder;
        AppFixture a(AppFixture::Shown, folder.dir.path());
        MainWindow& window = a.app->mainWindow();
        controls::action(window, "editTestAction")->trigger();
        QuestionEditor& editor = a.app->editor();
        controls::kindList(editor)->setCurrentIndex(QuestionEditor::Labelling);
        controls::rowBox(editor, 0)->setText(QString::fromStdString(plant.PicFile));
        QTest::mouseClick(controls::button(editor, "labelsButton"), Qt::LeftButton);
        QVERIFY(window.display().hasBackgroundPicture());
        // The pointer's positions in twips, as the drawing area reports them.
        for (int k = 0; k < count; ++k) {
            const LabelRec& l = plant.Labels[k];
            const double pointer = l.X2 - 500; // the line reaches 500 beyond it
            emit window.display().pressed(l.X1, l.Y1);
            emit window.display().moved((l.X1 + pointer) / 2, (l.Y1 + l.Y2) / 2);
            emit window.display().moved(pointer, l.Y2);
            emit window.display().pressed(pointer, l.Y2);
            QTest::keyClicks(controls::labelBox(window, k), QString::fromStdString(l.LabelText));
        }
        QTest::keyClick(controls::labelBox(window, count - 1), Qt::Key_Return);
        QVERIFY(a.prompts.messages.isEmpty());
        const QuestRec& placed = a.app->store().Quests[0];
        QCOMPARE(placed.PicFile, plant.PicFile);
        for (int k = 0; k < QuestRec::ListSize; ++k)
            QCOMPARE(placed.Labels[k], plant.Labels[k]);
    }
};

QTEST_MAIN(TestSamples)
#include "tst_samples.moc"
