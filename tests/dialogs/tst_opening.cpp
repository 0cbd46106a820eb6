// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/loadtestdialog.h"
#include "dialogs/saveasdialog.h"
#include "editor/labelplacer.h"
#include "editor/questioneditor.h"
#include "tests/support/appfixture.h"
#include "tests/support/pipefeeder.h"
#include "widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
// Slot 0 a direct question, slot 1 a multiple-choice question, saved with
// the editor at slot 1.
const QByteArray Maths =
    " 2\r\n 1\r\n 1\r\nDC\r\n2 + 2?\r\n4\r\nMC\r\n3 x 3?\r\n9\r\n6\r\n12\r\n|\r\n||\r\n";

// Gives the texts in row order, so one comparison with a QStringList checks the number of entries,
// their spelling and their sorting together. An empty list gives an empty QStringList, while one
// entry without text gives a list holding one empty string; dotTstLoadsUnnamed relies on that
// difference.
QStringList entries(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// One direct question, told apart by its text.
QByteArray oneQuestion(const QByteArray& text) {
    // The header lines are the question count, the slot the editor was at and the count less one,
    // here 1, 0 and 0. The text goes in as raw bytes, so it must hold no line break, or the lines
    // after it would be taken for other fields.
    return " 1\r\n 0\r\n 0\r\nDC\r\n" + text + "\r\nanswer\r\n||\r\n";
}

} // namespace

// Qt Test runs the private slots as tests; one with a partner ending in _data runs once for each
// row of that partner, and QFETCH finds the columns by name, so names and types must agree between
// the two. A typical test makes its own AppFixture, writes test files into its folder, triggers
// openTestAction, chooses an entry and then checks the store, the captions and the messages
// recorded in f.prompts. The list is filled when the command is triggered, so the files have to be
// in place before it.
class TestOpening : public QObject {
    Q_OBJECT
private slots:
    void emptyFolderGivesAnEmptyList() {
        AppFixture f;
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        LoadTestDialog& d = f.app->loadTestDialog();
        QVERIFY(d.isVisible());
        QCOMPARE(d.windowTitle(), QStringLiteral("Load Test"));
        // The window size is converted from twips to pixels, while the checks below convert the
        // widgets' geometry back to twips. The five figures used are multiples of 15, so at 96
        // dpi, with 15 twips to a pixel, they come to whole pixels: 6690 is 446 and 4140 is 276.
        QCOMPARE(d.size(), QSize(twips::toPx(6690), twips::toPx(4140)));
        QCOMPARE(twips::width(controls::testList(d)), 6495.0);
        QCOMPARE(twips::top(controls::button(d, "okButton")), 3600.0);
        QCOMPARE(twips::left(controls::button(d, "cancelButton")), 5040.0);
        QVERIFY(controls::button(d, "okButton")->isDefault());
        // The list may stay open while the main window is used, so the command can be given again
        // with the dialog still showing, as listsTheTestsAfreshEachTime does.
        QVERIFY(!d.isModal());
        QCOMPARE(controls::testList(d)->count(), 0);
        // OK with nothing chosen does nothing.
        QTest::mouseClick(controls::button(d, "okButton"), Qt::LeftButton);
        QVERIFY(d.isVisible());
        QVERIFY(f.prompts.messages.isEmpty());
    }

    void listsTheTestsAfreshEachTime() {
        AppFixture f;
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        f.writeFile(QStringLiteral("Algebra.tst"), Maths);
        f.writeFile(QStringLiteral("Maths 2.tst"), Maths);
        f.writeFile(QStringLiteral("biology.tst"), Maths);
        f.writeFile(QStringLiteral("notes.txt"), "x");
        f.writeFile(QStringLiteral("Upper.TST"), Maths);
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        LoadTestDialog& d = f.app->loadTestDialog();
        // The sorting ignores case: by character codes "biology" would come after "Maths 2".
        // "notes.txt" is left out for its suffix, and "Upper.TST" because the suffix is matched
        // with its case.
        QCOMPARE(entries(controls::testList(d)),
                 (QStringList{"Algebra", "biology", "Maths", "Maths 2"}));
        QVERIFY(controls::testList(d)->selectedItems().isEmpty());
        f.writeFile(QStringLiteral("Chemistry.tst"), Maths);
        // A file written while the dialog is open does not appear by itself; the list is a
        // snapshot taken when the command was triggered.
        QCOMPARE(entries(controls::testList(d)),
                 (QStringList{"Algebra", "biology", "Maths", "Maths 2"}));
        // The dialog was not closed in between, so triggering the command has to refill a list
        // that is already showing, with the new entry sorted into its place and none listed twice.
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        QCOMPARE(entries(controls::testList(d)),
                 (QStringList{"Algebra", "biology", "Chemistry", "Maths", "Maths 2"}));
    }

    // Every entry takes one size, that of the widest heading wherever it
    // is listed, so that no heading is cut off; after a shorter listing the
    // entries shrink again.
    void longHeadingsShownWhole_data() {
        QTest::addColumn<QStringList>("headings");
        // Must be one of the row's headings, the one that takes the most pixels; the test measures
        // it with the list's own font.
        QTest::addColumn<QString>("widest");
        // Wider than the list itself.
        const QString longOne = QStringLiteral("A history of the causes of the First World War, "
                                               "told in five parts, with maps and questions");
        QTest::newRow("first") << QStringList{longOne, QStringLiteral("b"), QStringLiteral("c")}
                               << longOne;
        // The leading "M" sorts the long heading between "a" and "z", so a width taken from the
        // first or the last entry alone would be too small here.
        QTest::newRow("middle") << QStringList{QStringLiteral("a"), QStringLiteral("M") + longOne,
                                               QStringLiteral("z")}
                                << QStringLiteral("M") + longOne;
        // The first heading has 61 characters and the second 101, yet in a proportional font the
        // W's take more room than the i's. A width chosen by the number of characters would pick
        // the wrong heading.
        QTest::newRow("wide letters")
            << QStringList{QStringLiteral("A") + QString(60, QLatin1Char('W')),
                           QStringLiteral("B") + QString(100, QLatin1Char('i'))}
            << QStringLiteral("A") + QString(60, QLatin1Char('W'));
    }
    void longHeadingsShownWhole() {
        QFETCH(QStringList, headings);
        QFETCH(QString, widest);
        AppFixture f;
        for (const QString& h : headings)
            f.writeFile(h + QStringLiteral(".tst"), Maths);
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        LoadTestDialog& d = f.app->loadTestDialog();
        QListWidget* list = controls::testList(d);
        // Lets layout work that is still queued finish, since visualItemRect reports the geometry
        // as laid out at the time of the call.
        QApplication::processEvents();
        // The width of the bare text in pixels. An entry must be wider than this, not just equal,
        // because the item's margins take some of its rectangle.
        const int needed = list->fontMetrics().horizontalAdvance(widest);
        // Measures the short entries against the widest heading too, because the entries share one
        // width.
        for (int row = 0; row < list->count(); ++row)
            QVERIFY2(list->visualItemRect(list->item(row)).width() > needed,
                     qPrintable(list->item(row)->text()));
        const int wide = list->visualItemRect(list->item(0)).width();

        // QFile::remove returns false for a file that is not there, so this also confirms that
        // each heading was written under its own name.
        for (const QString& h : headings)
            QVERIFY(QFile::remove(f.path(h + QStringLiteral(".tst"))));
        f.writeFile(QStringLiteral("a.tst"), Maths);
        d.hide();
        // The list pointer taken earlier is used again after this, so the dialog must keep its
        // QListWidget and refill it rather than make a new one.
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        QApplication::processEvents();
        QCOMPARE(list->count(), 1);
        // With just the heading "a" left, an entry still as wide as before would mean the size of
        // the earlier listing had been carried over.
        QVERIFY(list->visualItemRect(list->item(0)).width() < wide);
    }

    // The list opens with the focus on its first entry and nothing chosen:
    // Enter loads only an entry that the keys have chosen.
    void keysChooseAndEnterLoads_data() {
        // v Down, ^ Up, < Home, > End, ] Page Down; letters are typed.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("tests");
        QTest::addColumn<QString>("loaded"); // empty: nothing loaded
        // Already in the order in which the dialog lists them: Algebra is row 0, Biology row 1 and
        // Maths row 2. The expected results below count from there.
        const QStringList three{"Algebra", "Biology", "Maths"};
        QTest::newRow("Enter at once") << "" << three << "";
        // From row 0 there is nowhere further up to go, yet the key must still select the entry
        // that has the focus, which Enter alone does not.
        QTest::newRow("Up chooses the entry with the focus") << "^" << three << "Algebra";
        QTest::newRow("Home chooses it too") << "<" << three << "Algebra";
        // The focus is already on row 0, so the first Down lands on row 1 and not on row 0. In the
        // same way "vv^" goes through rows 0, 1, 2 and back to 1, which is Biology.
        QTest::newRow("Down moves on and chooses") << "v" << three << "Biology";
        QTest::newRow("Down twice") << "vv" << three << "Maths";
        QTest::newRow("Down twice, Up") << "vv^" << three << "Biology";
        QTest::newRow("End chooses the last entry") << ">" << three << "Maths";
        // Three entries fit on one page, so a page down stops at the last of them.
        QTest::newRow("Page Down goes down the page") << "]" << three << "Maths";
        QTest::newRow("End, Up") << ">^" << three << "Biology";
        // The current row cannot change in a list of one, so a choice made just on a change of row
        // would miss this case; the key itself has to choose the entry.
        QTest::newRow("Down in a list of one") << "v" << QStringList{"Maths"} << "Maths";
        QTest::newRow("End in a list of one") << ">" << QStringList{"Maths"} << "Maths";
        QTest::newRow("a heading typed") << "Ma" << three << "Maths";
    }
    void keysChooseAndEnterLoads() {
        QFETCH(QString, keys);
        QFETCH(QStringList, tests);
        QFETCH(QString, loaded);
        AppFixture f;
        for (const QString& heading : tests)
            f.writeFile(heading + ".tst", Maths);
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        LoadTestDialog& d = f.app->loadTestDialog();
        // Keyboard focus belongs to the active window; until the dialog is active, focusWidget()
        // cannot be its list. The check after this waits as well, because the focus may arrive a
        // little later than the activation.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTRY_COMPARE(QApplication::focusWidget(), controls::testList(d));
        // Maps the signs used in the rows to keys; other characters are typed as they are. A
        // heading to be typed must therefore hold none of these signs, a small "v" included, or it
        // would move the focus instead.
        const QHash<QChar, Qt::Key> named{{'v', Qt::Key_Down},
                                          {'^', Qt::Key_Up},
                                          {'<', Qt::Key_Home},
                                          {'>', Qt::Key_End},
                                          {']', Qt::Key_PageDown}};
        for (const QChar c : keys) {
            if (named.contains(c))
                QTest::keyClick(controls::testList(d), named[c]);
            else
                QTest::keyClicks(controls::testList(d), QString(c));
        }
        QTest::keyClick(controls::testList(d), Qt::Key_Return);
        QVERIFY(f.prompts.messages.isEmpty());
        // A row that loads nothing has an empty name in "loaded", which is also what TestName
        // holds in a new fixture. The two checks after this use the same test for emptiness: the
        // dialog closes just when a test was loaded, and the count is then the two questions of
        // Maths.
        QCOMPARE(QString::fromStdString(f.store().TestName), loaded);
        QCOMPARE(d.isVisible(), loaded.isEmpty());
        QCOMPARE(f.store().QuestCount, std::int16_t(loaded.isEmpty() ? 0 : 2));
    }

    // Only regular files are listed: a link to a pipe or a device could
    // never be loaded, and opening one would hold the program.
    void onlyRegularFilesListed() {
        AppFixture f;
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        const QDir dir(f.dir.path());
        // The link target is relative, so it is resolved from the folder that holds the link. A
        // link to a regular file counts as that file and is listed.
        QVERIFY(QFile::link(QStringLiteral("Maths.tst"), f.path(QStringLiteral("Linked.tst"))));
        // The pipe itself has no ".tst" in its name, so it can get into the list just through the
        // link made below, which shows whether the check follows links to what they point at.
        PipeFeeder pipe(QFile::encodeName(f.path(QStringLiteral("pipe"))).toStdString(),
                        Maths.toStdString());
        QVERIFY(pipe.made());
        QVERIFY(QFile::link(QStringLiteral("pipe"), f.path(QStringLiteral("ToPipe.tst"))));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), f.path(QStringLiteral("Zero.tst"))));
        // The target of this link does not exist, so there is no file behind it to list.
        QVERIFY(QFile::link(QStringLiteral("Missing.tst"), f.path(QStringLiteral("Broken.tst"))));
        QVERIFY(dir.mkdir(QStringLiteral("Folder.tst")));
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        // Six names in the folder end in ".tst", and two of them lead to a regular file.
        QCOMPARE(entries(controls::testList(f.app->loadTestDialog())),
                 (QStringList{"Linked", "Maths"}));
        controls::doubleClick(controls::testList(f.app->loadTestDialog()),
                              QStringLiteral("Linked"));
        // The test takes the heading of the entry chosen, "Linked", and not the name of the file
        // the link points to.
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - Linked"));
        QCOMPARE(f.store().QuestCount, 2);
    }

    // A listed test that has since become a named pipe is refused at once.
    void entryThatBecameAPipeIsRefused() {
        AppFixture f;
        // Gives the store questions of its own, so that a refused load can be told from one that
        // emptied or replaced them.
        f.twoQuestions();
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        // The dialog is still open and lists Maths as it was. Swapping the file now leaves a stale
        // entry, so loading has to look at the kind of file again and cannot rely on the check
        // made for the listing.
        QVERIFY(QFile::remove(f.path(QStringLiteral("Maths.tst"))));
        // The feeder is given the content of a good test, so the refusal is for the kind of file
        // and not for what could be read from it.
        PipeFeeder pipe(QFile::encodeName(f.path(QStringLiteral("Maths.tst"))).toStdString(),
                        Maths.toStdString());
        QVERIFY(pipe.made());
        controls::doubleClick(controls::testList(f.app->loadTestDialog()), QStringLiteral("Maths"));
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{
                     {QStringLiteral("The test \"Maths\" could not be loaded from \"Maths.tst\": "
                                     "it is a named pipe, not a test file. Nothing was changed."),
                      QStringLiteral("Error")}}));
        QVERIFY(f.store().TestName.empty());
        QCOMPARE(f.store().Quests[0].QText, std::string("Q1"));
        // After a refusal the dialog stays open, so another entry can be chosen.
        QVERIFY(f.app->loadTestDialog().isVisible());
    }

    void doubleClickLoadsTheTest() {
        AppFixture f;
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        controls::doubleClick(controls::testList(f.app->loadTestDialog()), QStringLiteral("Maths"));
        QVERIFY(!f.app->loadTestDialog().isVisible());
        QCOMPARE(QString::fromStdString(f.store().TestName), QStringLiteral("Maths"));
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - Maths"));
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 2"));
        QCOMPARE(f.panel(PanelStatusBar::Marks), QStringLiteral("Marks: 2"));
        // The answer lines of this question in the file are 9, 6 and 12. The editor shows them in
        // boxes 1 to 3, below the question text in box 0, while the store has "12" at Answers[1];
        // a box number is not an index into Answers.
        QCOMPARE(f.store().Quests[1].Answers[1], std::string("12"));
        // The editor is set up for the question the test was saved at.
        QuestionEditor& e = f.app->editor();
        // Captions count from 1 and slots from 0, so the saved slot 1 is shown as Question 2.
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 2"));
        QCOMPARE(controls::kindList(e)->currentText(), QStringLiteral("Multiple Choice"));
        QCOMPARE(controls::rowBox(e, 0)->text(), QStringLiteral("3 x 3?"));
        QCOMPARE(controls::rowBox(e, 1)->text(), QStringLiteral("9"));
        QCOMPARE(controls::rowBox(e, 3)->text(), QStringLiteral("12"));
        // Loading fills the editor but does not open it.
        QVERIFY(!e.isVisible());
    }

    void okLoadsTheChosenEntryIntoTheOpenEditor() {
        AppFixture f;
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        // The editor is open at a labelling question.
        controls::action(f.mainWindow(), "editTestAction")->trigger();
        QuestionEditor& e = f.app->editor();
        controls::kindList(e)->setCurrentIndex(2);
        // Guards the bare index above: if the order of the kinds changed, the test would otherwise
        // go on from a layout it was not meant for.
        QCOMPARE(controls::kindList(e)->currentText(), QStringLiteral("Labelling"));
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        LoadTestDialog& d = f.app->loadTestDialog();
        controls::testList(d)->setCurrentRow(0);
        QTest::keyClick(controls::testList(d), Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QVERIFY(e.isVisible());
        QCOMPARE(controls::kindList(e)->currentText(), QStringLiteral("Multiple Choice"));
        QCOMPARE(controls::rowBox(e, 2)->text(), QStringLiteral("6"));
        // The multiple-choice layout has its full set of boxes even though this question fills
        // just boxes 0 to 3. The load has to switch the whole layout, not only fill in text.
        QVERIFY(controls::rowBox(e, 12)->isVisibleTo(&e));
        // Enter now presses Next, never the Labels button of the layout left
        // behind.
        QCOMPARE(controls::defaultButton(e), controls::button(e, "nextButton"));
        // Pressing Next stores the shown question and moves on. Slot 1 must still be "MC"
        // afterwards, which fails if the kind left from before the load is written back, and the
        // editor stands at slot 2, past the last loaded question, as Question 3.
        QTest::keyClick(controls::rowBox(e, 0), Qt::Key_Return);
        QVERIFY(!f.app->labelPlacer().placing());
        QCOMPARE(f.store().Quests[1].QType, std::string("MC"));
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 3"));
    }

    void loadingIntoTheHiddenEditorKeepsEnterSafe() {
        AppFixture f;
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        QuestionEditor& e = f.app->editor();
        controls::action(f.mainWindow(), "editTestAction")->trigger();
        controls::kindList(e)->setCurrentIndex(2);
        // Hidden while set to Labelling. The load below then reaches an editor that is not
        // showing, and the kind, the boxes and the default button must be changed all the same.
        e.hide();
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        controls::doubleClick(controls::testList(f.app->loadTestDialog()), QStringLiteral("Maths"));
        controls::action(f.mainWindow(), "editTestAction")->trigger();
        QCOMPARE(controls::kindList(e)->currentText(), QStringLiteral("Multiple Choice"));
        // Had the default button stayed with the labelling layout, this key would start placing
        // labels. Next must take it, leaving slot 1 a multiple-choice question.
        QTest::keyClick(controls::rowBox(e, 0), Qt::Key_Return);
        QVERIFY(!f.app->labelPlacer().placing());
        QCOMPARE(f.store().Quests[1].QType, std::string("MC"));
        QVERIFY(f.prompts.messages.isEmpty());
    }

    void savedAtSlotFourOpensAtQuestionFive() {
        AppFixture f;
        // Five direct questions, saved at slot 4, so the caption must be 4 + 1. The first four are
        // alike, and the text "fifth" shows that the editor was filled from the right slot and not
        // only given the right number.
        f.writeFile(
            QStringLiteral("Five.tst"),
            " 5\r\n 4\r\n 4\r\nDC\r\na\r\nb\r\nDC\r\na\r\nb\r\nDC\r\na\r\nb\r\nDC\r\na\r\nb\r\n"
            "DC\r\nfifth\r\nyes\r\n||\r\n");
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        controls::doubleClick(controls::testList(f.app->loadTestDialog()), QStringLiteral("Five"));
        QCOMPARE(f.app->editor().windowTitle(), QStringLiteral("Question 5"));
        QCOMPARE(controls::rowBox(f.app->editor(), 0)->text(), QStringLiteral("fifth"));
    }

    void dotTstLoadsUnnamed() {
        AppFixture f;
        // The file name is nothing but the suffix, so the heading is empty. On Unix a name that
        // starts with a dot is hidden, so the listing must take in hidden files to find it.
        f.writeFile(QStringLiteral(".tst"), Maths);
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        QCOMPARE(entries(controls::testList(f.app->loadTestDialog())), QStringList{QString()});
        controls::testList(f.app->loadTestDialog())->setCurrentRow(0);
        QTest::mouseClick(controls::button(f.app->loadTestDialog(), "okButton"), Qt::LeftButton);
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - "));
        QVERIFY(f.store().TestName.empty());
        // TestName is empty both before and after this load, so the number of questions is what
        // proves that the file was read.
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 2"));
    }

    void damagedFileChangesNothing() {
        AppFixture f;
        f.twoQuestions();
        f.store().TestName = "Current";
        f.mainWindow().setWindowTitle(QStringLiteral("Quorrix - Current"));
        // The header promises two questions, but the file ends after the text of the first, before
        // its answer. The reading thus fails part way, when some fields have already been read,
        // and none of them may reach the store.
        f.writeFile(QStringLiteral("Broken.tst"), " 2\r\n 0\r\n 1\r\nDC\r\nonly the question\r\n");
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        controls::doubleClick(controls::testList(f.app->loadTestDialog()),
                              QStringLiteral("Broken"));
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages.first().title, QStringLiteral("Error"));
        QVERIFY(f.prompts.lastText().contains(QStringLiteral("Broken.tst")));
        QCOMPARE(QString::fromStdString(f.store().TestName), QStringLiteral("Current"));
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - Current"));
        QCOMPARE(f.store().QuestCount, 2);
        QCOMPARE(f.store().Quests[0].QText, std::string("Q1"));
        // A later Save Test still writes the test in memory under its own name.
        controls::action(f.mainWindow(), "saveTestAction")->trigger();
        QVERIFY(f.exists(QStringLiteral("Current.tst")));
        QCOMPARE(f.file(QStringLiteral("Broken.tst")),
                 QByteArray(" 2\r\n 0\r\n 1\r\nDC\r\nonly the question\r\n"));
    }

    void cancelChangesNothing() {
        AppFixture f;
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        LoadTestDialog& d = f.app->loadTestDialog();
        // An entry is chosen first, so that Cancel is tested where OK would have loaded a test.
        controls::testList(d)->setCurrentRow(0);
        QTest::mouseClick(controls::button(d, "cancelButton"), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(f.store().QuestCount, 0);
        QVERIFY(f.store().TestName.empty());
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 0"));
    }

    // File names the system keeps as bytes that are not UTF-8 text (as
    // archives and older systems leave them) are listed with each such byte
    // as \xHH; in such a name, or one that holds that form itself, each
    // backslash is doubled. So no two files are listed alike, and each entry
    // opens its own file, which Save Test then writes back, and no other.
    void namesOfAnyBytesListedApart_data() {
        QTest::addColumn<QByteArray>("name"); // the file's, without ".tst"
        QTest::addColumn<QString>("shown");
        // The single byte E9 is a letter in Latin-1 but not complete UTF-8, so it is shown by its
        // hexadecimal value.
        QTest::newRow("Latin-1") << QByteArray("caf\xe9") << QStringLiteral("caf\\xE9");
        // This name is valid UTF-8 for U+FFFD itself, the character decoders commonly put in place
        // of a bad byte. Shown as that character, it must stay apart from the name above.
        QTest::newRow("the replacement character, in UTF-8")
            << QByteArray("caf\xef\xbf\xbd") << QStringLiteral("caf\uFFFD");
        // Seven plain ASCII bytes that spell what the Latin-1 name is shown as. Doubling the
        // backslash keeps the two entries different.
        QTest::newRow("a backslash, x and digits, typed")
            << QByteArray("caf\\xE9") << QStringLiteral("caf\\\\xE9");
        // Five bytes: the name's own backslash is doubled and the byte E9 adds "\\xE9", which
        // makes three backslashes in a row.
        QTest::newRow("Latin-1 after a backslash")
            << QByteArray("caf\\\xe9") << QStringLiteral("caf\\\\\\xE9");
    }
    void namesOfAnyBytesListedApart() {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        AppFixture f;
        // The four files are all present in each row, so the entry under test has its near
        // likenesses beside it. The order here must match that of "asked" below, since the two are
        // paired by index.
        const QByteArrayList names{"caf\xe9", "caf\xef\xbf\xbd", "caf\\xE9", "caf\\\xe9"};
        // Each asks its own name, as shown.
        const QStringList asked{QStringLiteral("caf\\xE9"), QStringLiteral("caf\uFFFD"),
                                QStringLiteral("caf\\\\xE9"), QStringLiteral("caf\\\\\\xE9")};
        for (qsizetype i = 0; i < names.size(); ++i)
            QVERIFY(f.writeRawFile(names[i] + ".tst", oneQuestion(asked[i].toUtf8())));
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        QListWidget* list = controls::testList(f.app->loadTestDialog());
        // The order follows the character codes. At the fifth character a backslash (5C) comes
        // before "x" (78), which puts the two names with doubled backslashes first; the sixth
        // decides between those two in the same way. U+FFFD is higher than a backslash and comes
        // last.
        QCOMPARE(entries(list),
                 (QStringList{QStringLiteral("caf\\\\\\xE9"), QStringLiteral("caf\\\\xE9"),
                              QStringLiteral("caf\\xE9"), QStringLiteral("caf\uFFFD")}));
        controls::doubleClick(list, shown);
        QVERIFY(f.prompts.messages.isEmpty());
        // The store keeps the bytes of the file name, not the form shown in the list; that is what
        // lets Save Test find the same file again.
        QCOMPARE(QByteArray::fromStdString(f.store().TestName), name);
        QCOMPARE(QString::fromStdString(f.store().Quests[0].QText), shown);
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - ") + shown);

        f.store().Quests[0].Answers[0] = "changed";
        controls::action(f.mainWindow(), "saveTestAction")->trigger();
        QVERIFY2(f.prompts.messages.isEmpty(), qPrintable(f.prompts.lastText()));
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - ") + shown);
        // Looks at all four files: the new answer must be in the chosen one and in none of the
        // others. The count after the loop then rules out a fifth file made from the shown form of
        // the name.
        for (const QByteArray& n : names)
            QCOMPARE(f.rawFile(n + ".tst").contains("\r\nchanged\r\n"), n == name);
        QCOMPARE(f.rawEntries().size(), names.size());
    }

    // A name with a tab or a line break in it is listed with the character
    // as \xHH, and the test saves back under it: only a heading typed in
    // Save As is refused for such characters.
    void controlCharactersOfAFileName_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        // The form has two hexadecimal digits, so "\\x091" reads as the tab, 09, followed by the
        // "1" of the name.
        QTest::newRow("tab") << QByteArray("Week\t1") << QStringLiteral("Week\\x091");
        QTest::newRow("line break") << QByteArray("Week\n1") << QStringLiteral("Week\\x0A1");
        QTest::newRow("carriage return, Latin-1")
            << QByteArray("caf\xe9\r") << QStringLiteral("caf\\xE9\\x0D");
    }
    void controlCharactersOfAFileName() {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        AppFixture f;
        QVERIFY(f.writeRawFile(name + ".tst", Maths));
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        LoadTestDialog& d = f.app->loadTestDialog();
        QCOMPARE(entries(controls::testList(d)), QStringList{shown});
        controls::testList(d)->setCurrentRow(0);
        QTest::mouseClick(controls::button(d, "okButton"), Qt::LeftButton);
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - ") + shown);

        f.store().Quests[0].Answers[0] = "changed";
        controls::action(f.mainWindow(), "saveTestAction")->trigger();
        QVERIFY2(f.prompts.messages.isEmpty(), qPrintable(f.prompts.lastText()));
        QVERIFY(f.rawFile(name + ".tst").contains("\r\n2 + 2?\r\nchanged\r\n"));
        // Saving must write back to the raw name; a file named after the shown form would appear
        // here as a second entry.
        QCOMPARE(f.rawEntries(), QByteArrayList{name + ".tst"});
    }

    // Saved, emptied by New Test, opened again: the same test.
    void saveThenOpenAgain() {
        AppFixture f;
        f.twoQuestions();
        controls::action(f.mainWindow(), "saveAsAction")->trigger();
        controls::headingBox(f.app->saveAsDialog())->setText(QStringLiteral("Round"));
        QTest::mouseClick(f.app->saveAsDialog().okButton(), Qt::LeftButton);
        // Kept for the last check, where saving the reopened test must give the same bytes, header
        // lines included.
        const QByteArray saved = f.file(QStringLiteral("Round.tst"));
        controls::action(f.mainWindow(), "newTestAction")->trigger();
        QCOMPARE(f.store().QuestCount, 0);
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        controls::doubleClick(controls::testList(f.app->loadTestDialog()), QStringLiteral("Round"));
        QCOMPARE(f.store().QuestCount, 2);
        QCOMPARE(f.store().Quests[1].Answers[0], std::string("A2"));
        controls::action(f.mainWindow(), "saveTestAction")->trigger();
        QCOMPARE(f.file(QStringLiteral("Round.tst")), saved);
    }
};

// Supplies main(), with the application object that the widgets need. The moc output is included
// below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestOpening)
#include "tst_opening.moc"
