// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"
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
#include <sstream>

namespace {
constexpr double PerPixel = 15; // twips
constexpr double HalfBox = 143; // a box beside its line's end is centred on it

// The samples of a language: English in the samples folder itself, each
// other language in a folder named by its code.
QDir samplesOf(const QString& language) {
    QDir samples(QStringLiteral(QUORRIX_SAMPLES_DIR));
    if (language != QLatin1String("en"))
        samples.cd(language);
    return samples;
}

// The sample tests that a first start finds, copied into a fresh working
// folder. Pictures are named relative to the folder the program runs in, so
// the test runs there meanwhile, as `make run` and the launcher do.
struct SampleFolder {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();

    explicit SampleFolder(const QString& language = QStringLiteral("en")) {
        const QDir samples = samplesOf(language);
        for (const QString& name : samples.entryList(QDir::Files))
            QFile::copy(samples.filePath(name), QDir(dir.path()).filePath(name));
        QDir::setCurrent(dir.path());
    }
    ~SampleFolder() { QDir::setCurrent(previous); }
};

std::string fileName(const QDir& folder, const QString& name) {
    return QFile::encodeName(folder.filePath(name)).toStdString();
}

std::unique_ptr<Store> readSample(const QString& name, const QString& language = "en") {
    auto store = std::make_unique<Store>();
    const FileResult read =
        ReadTest(*store, fileName(samplesOf(language), name + QStringLiteral(".tst")));
    return read ? std::move(store) : nullptr;
}

int listLength(const QuestRec& q) {
    int n = 0;
    if (q.QType == kinds::Labelling)
        while (n < QuestRec::MaxListEntries && !q.Labels[n].LabelText.empty())
            ++n;
    else
        while (n < QuestRec::MaxListEntries && !q.Answers[n].empty())
            ++n;
    return n;
}

// The headings of the three samples of every language, in the order of the
// English ones: direct questions, multiple choice, labelling; and the name
// of the picture of the last.
struct Samples {
    QString language;
    QStringList names;
    QString picture;
};

const QList<Samples>& allSamples() {
    static const QList<Samples> all = {
        {"en", {"Arithmetic", "General Knowledge", "Plant Parts"}, "plant.bmp"},
        {"de", {"Rechnen", "Allgemeinwissen", "Pflanzenteile"}, "pflanze.bmp"},
        {"fr", {"Calcul", "Culture générale", "Parties de la plante"}, "plante.bmp"},
        {"es", {"Aritmética", "Cultura general", "Partes de la planta"}, "planta.bmp"},
        {"it", {"Aritmetica", "Cultura generale", "Parti della pianta"}, "pianta.bmp"},
        {"nl", {"Rekenen", "Algemene kennis", "Plantdelen"}, "plant.bmp"},
        {"pt_BR", {"Aritmética", "Conhecimentos gerais", "Partes da planta"}, "planta.bmp"},
        {"pl", {"Rachunki", "Wiedza ogólna", "Części rośliny"}, "roślina.bmp"},
    };
    return all;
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
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("marks");
        for (const Samples& s : allSamples()) {
            // As Open Test lists them: by heading.
            QStringList listed = s.names;
            listed.sort(Qt::CaseInsensitive);
            const QByteArray row = s.language.toUtf8();
            QTest::addRow("%s: direct questions", row.constData())
                << s.language << listed << s.names[0] << 8 << 8;
            QTest::addRow("%s: multiple choice", row.constData())
                << s.language << listed << s.names[1] << 6 << 6;
            QTest::addRow("%s: labelling", row.constData())
                << s.language << listed << s.names[2] << 1 << 4;
        }
    }
    void opensAndRunsToItsScore() {
        QFETCH(QString, language);
        QFETCH(QStringList, listed);
        QFETCH(QString, name);
        QFETCH(int, questions);
        QFETCH(int, marks);
        SampleFolder folder(language);
        AppFixture a(AppFixture::Shown, folder.dir.path());
        MainWindow& window = a.app->mainWindow();
        QVERIFY(keyboard::isActive(window));

        keyboard::menu(Qt::Key_F, Qt::Key_O);
        LoadTestDialog& open = a.app->loadTestDialog();
        QVERIFY(keyboard::isActive(open));
        QCOMPARE(entries(controls::testList(open)), listed);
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

    // Each language's samples are the English ones in its words: read
    // without a fault, the same kinds of question in the same order with as
    // many choices and labels, the same numbers for answers, the labels in
    // the same places, and the picture beside them under the name the
    // labelling sample gives it.
    void translatedSamplesMatchTheEnglish_data() {
        QTest::addColumn<int>("index");
        for (int i = 1; i < allSamples().size(); ++i)
            QTest::newRow(allSamples()[i].language.toUtf8().constData()) << i;
    }
    void translatedSamplesMatchTheEnglish() {
        QFETCH(int, index);
        const Samples& english = allSamples().first();
        const Samples& translated = allSamples()[index];
        const QDir folder = samplesOf(translated.language);
        QVERIFY(folder.exists());
        QStringList files = translated.names;
        for (QString& name : files)
            name += QStringLiteral(".tst");
        files << translated.picture;
        files.sort();
        QStringList found = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        found.sort();
        QCOMPARE(found, files);

        for (int t = 0; t < 3; ++t) {
            const std::unique_ptr<Store> theirs = readSample(english.names[t]);
            const std::unique_ptr<Store> ours =
                readSample(translated.names[t], translated.language);
            QVERIFY2(ours, qPrintable(translated.names[t]));
            QVERIFY(theirs);
            QCOMPARE(ours->QuestCount, theirs->QuestCount);
            QCOMPARE(ours->EditPos, theirs->EditPos);
            QCOMPARE(ours->markTally(), theirs->markTally());
            for (int k = 0; k <= theirs->QuestCount; ++k) {
                const QuestRec& a = theirs->Quests[k];
                const QuestRec& b = ours->Quests[k];
                QCOMPARE(b.QType, a.QType);
                QCOMPARE(listLength(b), listLength(a));
                QCOMPARE(ours->slotMarks(k), theirs->slotMarks(k));
                if (a.QType == kinds::Direct) {
                    QVERIFY(!b.QText.empty());
                    // The answers are numbers, the same in every language.
                    QCOMPARE(b.Answers[0], a.Answers[0]);
                } else if (a.QType == kinds::Multiple) {
                    QVERIFY(!b.QText.empty());
                    QVERIFY(!b.RightAnswer.empty());
                } else if (a.QType == kinds::Labelling) {
                    QCOMPARE(QString::fromStdString(b.PicFile), translated.picture);
                    for (int l = 0; l < listLength(a); ++l) {
                        LabelRec placed = b.Labels[l];
                        placed.LabelText = a.Labels[l].LabelText;
                        QCOMPARE(placed, a.Labels[l]);
                    }
                }
            }

            // Exactly what Quorrix itself writes for it: UTF-8, CR LF.
            std::ostringstream written;
            QVERIFY(writeTestTo(*ours, written, WriteMode::Whole));
            QFile file(folder.filePath(translated.names[t] + QStringLiteral(".tst")));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QByteArray::fromStdString(written.str()), file.readAll());
        }

        // The English picture, under the language's name.
        QFile picture(folder.filePath(translated.picture));
        QFile drawn(samplesOf(english.language).filePath(english.picture));
        QVERIFY(picture.open(QIODevice::ReadOnly));
        QVERIFY(drawn.open(QIODevice::ReadOnly));
        QCOMPARE(picture.readAll(), drawn.readAll());
    }

    // A student whose language Quorrix speaks finds samples in it.
    void everyLanguageShownHasItsSamples() {
        QStringList withSamples;
        for (const Samples& s : allSamples())
            withSamples << s.language;
        for (const QString& language : Language::translated())
            QVERIFY2(withSamples.contains(language) && samplesOf(language).exists(),
                     qPrintable(language));
    }
};

QTEST_MAIN(TestSamples)
#include "tst_samples.moc"
