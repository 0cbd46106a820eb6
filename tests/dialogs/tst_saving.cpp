// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/loadtestdialog.h"
#include "dialogs/saveasdialog.h"
#include "dialogs/savecommands.h"
#include "model/testfile.h"
#include "tests/support/appfixture.h"
#include "tests/support/controls.h"
#include "tests/support/fulldisk.h"
#include "widgets/twips.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Header lines: the question count, the slot the editor was at and the count less one. Each direct
// question is then its kind, its text and its answer, and "||" closes the file.
const QByteArray WholeTwo = " 2\r\n 0\r\n 1\r\nDC\r\nQ1\r\nA1\r\nDC\r\nQ2\r\nA2\r\n||\r\n";
// What is left of WholeTwo when just its second question is saved: the question moves to slot 0,
// so the header becomes 1, 0, 0.
const QByteArray SubsetOfSecond = " 1\r\n 0\r\n 0\r\nDC\r\nQ2\r\nA2\r\n||\r\n";
// With no questions the last header line is 0 - 1 = -1, and the minus sign stands where the other
// numbers have a space.
const QByteArray EmptySubset = " 0\r\n 0\r\n-1\r\n||\r\n";

// Needs the Save As dialog to be open already. The box is cleared first because the dialog keeps
// the heading of its last use, and the typed text would otherwise be added to it.
void typeHeadingAndOk(AppFixture& f, const QString& heading) {
    SaveAsDialog& d = f.app->saveAsDialog();
    QVERIFY(d.isVisible());
    controls::headingBox(d)->clear();
    QTest::keyClicks(controls::headingBox(d), heading);
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
}

// A file that cannot be opened gives an empty array, the same as an empty file, so the comparisons
// made with it mean something only where the file is known to have content.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The last run answered the second question wrongly.
void secondWasWrong(AppFixture& f) {
    // WrongList holds slots, counted from 0, so 1 is the second question; WrongCount tells how
    // many of its entries are in use. A successful save sets the count back to 0, so a test that
    // needs a wrong question after a save has to call this again.
    f.run().WrongList[0] = 1;
    f.run().WrongCount = 1;
}
} // namespace

// The tests drive the save commands through the menu actions and the Save As dialog, then compare
// the bytes written with the constants above. Two flags in the store steer what OK writes:
// SaveWrong, flipped by autosaveWrongAction, and WrongAsked, raised together with it by
// saveWrongAction. The wrong questions alone are written when both are up, and otherwise the whole
// test. A save through the dialog lowers both flags and clears WrongCount, while Cancel, a refusal
// or a failure leaves them, so the order of the commands before OK matters.
class TestSaving : public QObject {
    Q_OBJECT
private slots:
    // The Save As window is made when a command first needs it, not before
    // the first window is shown; then it is the same window each time.
    void dialogMadeOnFirstUse() {
        AppFixture f;
        // Searched for among the main window's children, because f.app->saveAsDialog() makes the
        // dialog when there is none yet and so could not show that it was missing.
        QVERIFY(f.mainWindow().findChildren<SaveAsDialog*>().isEmpty());
        controls::action(f.mainWindow(), "saveAsAction")->trigger();
        const QList<SaveAsDialog*> made = f.mainWindow().findChildren<SaveAsDialog*>();
        QCOMPARE(made.size(), 1);
        QVERIFY(made.first()->isVisible());
        QCOMPARE(&f.app->saveAsDialog(), made.first());
        QTest::mouseClick(made.first()->cancelButton(), Qt::LeftButton);
        QVERIFY(!made.first()->isVisible());
        controls::action(f.mainWindow(), "saveAsAction")->trigger();
        // Compares the pointers, so this fails both for a second dialog and for one that was
        // deleted and made again.
        QCOMPARE(f.mainWindow().findChildren<SaveAsDialog*>(), made);
    }

    void dialogWindow() {
        AppFixture f;
        SaveAsDialog& d = f.app->saveAsDialog();
        controls::action(f.mainWindow(), "saveAsAction")->trigger();
        QVERIFY(d.isVisible());
        QCOMPARE(d.windowTitle(), QStringLiteral("Save As"));
        // Save As blocks the other windows until it is answered. The same dialog opened by
        // saveWrongAction is not modal, as markAndFlagCanDisagree checks, so the modality has to
        // be set at each opening.
        QCOMPARE(d.windowModality(), Qt::ApplicationModal);
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(d.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(controls::headingCaption(d)->text(),
                 QStringLiteral("Give a Heading for your Test:"));
        QCOMPARE(d.size(), QSize(twips::toPx(4815), twips::toPx(1350)));
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(twips::left(controls::headingBox(d)), 120.0);
        QCOMPARE(twips::top(controls::headingBox(d)), 480.0);
        // The box starts at 120 and is 4575 wide, so it ends at 4695 and leaves the same 120 twips
        // on the right of a window 4815 wide.
        QCOMPARE(twips::width(controls::headingBox(d)), 4575.0);
        QCOMPARE(twips::left(d.cancelButton()), 3120.0);
        QCOMPARE(twips::top(d.cancelButton()), 840.0);
        QVERIFY(d.okButton()->isDefault());
        QCOMPARE(d.okButton()->text(), QStringLiteral("OK"));
        QCOMPARE(d.cancelButton()->text(), QStringLiteral("Cancel"));
        QVERIFY(controls::headingBox(d)->text().isEmpty());
        // Enter in the heading presses OK.
        QTest::keyClicks(controls::headingBox(d), QStringLiteral("Maths"));
        QTest::keyClick(controls::headingBox(d), Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QVERIFY(f.exists(QStringLiteral("Maths.tst")));
    }

    // What the dialog's OK writes, by the two flags the commands before it
    // left: the option (S) and Save Incorrect Questions (S and W).
    void stateTable_data() {
        // The steps are object names of actions in the main window, except "cancel", which presses
        // the dialog's Cancel, and "named", which gives the test in memory a name. The last step
        // must leave the dialog open, since the test then types the heading and presses OK.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("testName");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no flag: the whole test, named")
            << QStringList{"saveAsAction"} << WholeTwo << "Heading"
            << "Quorrix - Heading";
        // SaveWrong alone does not select the wrong questions. It does have an effect on the
        // caption, which stays as it was although the test takes the new heading.
        QTest::newRow("the option only: the whole test, caption kept")
            << QStringList{"autosaveWrongAction", "saveAsAction"} << WholeTwo << "Heading"
            << "Quorrix - UnNamed";
        // Both flags are up, so just the wrong question is written. The file is a side copy: the
        // test in memory keeps its name, here still empty, and its caption.
        QTest::newRow("save incorrect: the subset, nothing renamed")
            << QStringList{"saveWrongAction"} << SubsetOfSecond << ""
            << "Quorrix - UnNamed";
        // Cancel closes the dialog but leaves both flags up, so the next Save As still writes the
        // subset although that command did not ask for it.
        QTest::newRow("save incorrect, cancel, save as: still the subset")
            << QStringList{"saveWrongAction", "cancel", "saveAsAction"} << SubsetOfSecond << ""
            << "Quorrix - UnNamed";
        // Save Test sets the caption to "Named" and ends the choice of the subset, but does not
        // bring back the state of the first row: there the caption would become "Quorrix -
        // Heading", while here it stays at "Named".
        QTest::newRow("save incorrect, cancel, save test: the whole test, caption kept")
            << QStringList{"saveWrongAction", "cancel", "named", "saveTestAction", "saveAsAction"}
            << WholeTwo << "Heading"
            << "Quorrix - Named";
        // saveWrongAction has raised SaveWrong, so triggering the option now lowers it and leaves
        // WrongAsked up alone. That is not enough for the subset, yet it still keeps the caption.
        QTest::newRow("save incorrect, cancel, option off: the whole test, caption kept")
            << QStringList{"saveWrongAction", "cancel", "autosaveWrongAction", "saveAsAction"}
            << WholeTwo << "Heading"
            << "Quorrix - UnNamed";
    }
    void stateTable() {
        QFETCH(QStringList, before);
        QFETCH(QByteArray, written);
        QFETCH(QString, testName);
        QFETCH(QString, caption);
        AppFixture f;
        f.twoQuestions();
        // Set before the steps, so that there is a wrong question to save and the rows that write
        // the whole test do so in spite of it.
        secondWasWrong(f);
        for (const QString& step : before) {
            if (step == QLatin1String("cancel"))
                QTest::mouseClick(f.app->saveAsDialog().cancelButton(), Qt::LeftButton);
            else if (step == QLatin1String("named"))
                f.store().TestName = "Named";
            else
                f.mainWindow().findChild<QAction*>(step)->trigger();
        }
        typeHeadingAndOk(f, QStringLiteral("Heading"));
        QCOMPARE(f.file(QStringLiteral("Heading.tst")), written);
        QCOMPARE(QString::fromStdString(f.store().TestName), testName);
        QCOMPARE(f.mainWindow().windowTitle(), caption);
        // Every save ends with both flags down and the mark removed.
        QVERIFY(!f.store().SaveWrong && !f.store().WrongAsked);
        QVERIFY(!controls::action(f.mainWindow(), "autosaveWrongAction")->isChecked());
        // The list of wrong questions is used up by a save of the whole test just as by a save of
        // the subset.
        QCOMPARE(f.run().WrongCount, 0);
        QVERIFY(!f.app->saveAsDialog().isVisible());
    }

    void markAndFlagCanDisagree() {
        AppFixture f;
        controls::action(f.mainWindow(), "saveWrongAction")->trigger();
        QVERIFY(f.app->saveAsDialog().isVisible());
        // Opened by this command the dialog leaves the other windows usable, unlike after
        // saveAsAction.
        QCOMPARE(f.app->saveAsDialog().windowModality(), Qt::NonModal);
        QTest::mouseClick(f.app->saveAsDialog().cancelButton(), Qt::LeftButton);
        QVERIFY(f.store().SaveWrong && f.store().WrongAsked);
        // The menu mark and SaveWrong are flipped separately. saveWrongAction raised the flag
        // without setting the mark, so one trigger now sets the mark and lowers the flag; neither
        // may be read as the state of the other.
        controls::action(f.mainWindow(), "autosaveWrongAction")->trigger();
        QVERIFY(controls::action(f.mainWindow(), "autosaveWrongAction")->isChecked());
        QVERIFY(!f.store().SaveWrong);
    }

    void saveTestUnderItsHeading() {
        AppFixture f;
        f.twoQuestions();
        f.store().TestName = "Maths";
        controls::action(f.mainWindow(), "autosaveWrongAction")->trigger();
        secondWasWrong(f);
        controls::action(f.mainWindow(), "saveTestAction")->trigger();
        QVERIFY(!f.app->saveAsDialog().isVisible());
        // The option is on and a question is wrong, yet Save Test writes both questions: it saves
        // the test itself under its own name.
        QCOMPARE(f.file(QStringLiteral("Maths.tst")), WholeTwo);
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - Maths"));
        QVERIFY(!controls::action(f.mainWindow(), "autosaveWrongAction")->isChecked());
        QVERIFY(!f.store().SaveWrong);
        QCOMPARE(f.run().WrongCount, 0);

        // After a save the wrong questions are gone: the subset is empty.
        controls::action(f.mainWindow(), "saveWrongAction")->trigger();
        typeHeadingAndOk(f, QStringLiteral("Wrong"));
        // An empty list of wrong questions is no error; a file with no questions is written.
        QCOMPARE(f.file(QStringLiteral("Wrong.tst")), EmptySubset);
        // Saving the subset as "Wrong" must not rename the test in memory, or the next Save Test
        // would write the whole test over that file.
        QCOMPARE(QString::fromStdString(f.store().TestName), QStringLiteral("Maths"));
    }

    void failedSaveTestChangesNothing() {
        AppFixture f;
        f.twoQuestions();
        secondWasWrong(f);
        f.store().TestName = "Busy";
        controls::action(f.mainWindow(), "autosaveWrongAction")->trigger();
        // A folder with something in it stands where the file should go, so the file cannot be put
        // in its place.
        QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("Busy.tst/inside")));
        controls::action(f.mainWindow(), "saveTestAction")->trigger();
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages.first().title, QStringLiteral("Error"));
        QVERIFY(f.prompts.lastText().contains(QStringLiteral("Nothing was saved.")));
        // The name was set straight in the store, so the caption still says UnNamed; a caption of
        // "Busy" would mean that it was changed before the save had succeeded.
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QVERIFY(f.store().SaveWrong);
        QVERIFY(controls::action(f.mainWindow(), "autosaveWrongAction")->isChecked());
        // The wrong questions must outlive a failed save, so that they can still be saved
        // afterwards.
        QCOMPARE(f.run().WrongCount, 1);
    }

    void saveTestAfterNewTestAsksForAHeading() {
        AppFixture f;
        f.store().TestName = "Maths";
        // New Test drops the name along with the questions. Were it kept, Save Test would write
        // the new test over Maths.tst without asking.
        controls::action(f.mainWindow(), "newTestAction")->trigger();
        controls::action(f.mainWindow(), "saveTestAction")->trigger();
        QVERIFY(f.app->saveAsDialog().isVisible());
    }

    void emptyHeadingWritesDotTst() {
        AppFixture f;
        f.twoQuestions();
        controls::action(f.mainWindow(), "saveAsAction")->trigger();
        typeHeadingAndOk(f, QString());
        QCOMPARE(f.file(QStringLiteral(".tst")), WholeTwo);
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - "));
        // An empty TestName means that no heading has been given, so Save Test asks again although
        // the file ".tst" was written a moment ago.
        controls::action(f.mainWindow(), "saveTestAction")->trigger();
        QVERIFY(f.app->saveAsDialog().isVisible());
    }

    void dialogKeepsItsHeading() {
        AppFixture f;
        controls::action(f.mainWindow(), "saveAsAction")->trigger();
        typeHeadingAndOk(f, QStringLiteral("Science"));
        controls::action(f.mainWindow(), "saveAsAction")->trigger();
        // The dialog is the same window each time and its box is not cleared on OK.
        // typeHeadingAndOk clears it for this reason.
        QCOMPARE(controls::headingBox(f.app->saveAsDialog())->text(), QStringLiteral("Science"));
    }

    void refusedHeadings_data() {
        QTest::addColumn<QString>("heading");
        // Joined to the folder's path, this heading would put the file in the folder above; the
        // test looks for it there as well.
        QTest::newRow("slash") << "../outside";
        QTest::newRow("slash inside") << "Term 1/2";
        QTest::newRow("control character") << "tab\there";
        // With the suffix these two would make the names "..tst" and "...tst". They are refused
        // all the same, while three dots pass in headingRules.
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        // Delete, 7F, lies above the printable ASCII characters, so a check for codes below the
        // space alone would let it through.
        QTest::newRow("delete character") << "a\x7f";
    }
    void refusedHeadings() {
        QFETCH(QString, heading);
        AppFixture f;
        f.twoQuestions();
        controls::action(f.mainWindow(), "saveWrongAction")->trigger();
        secondWasWrong(f);
        SaveAsDialog& d = f.app->saveAsDialog();
        // Set directly rather than typed, because a tab sent as a key press would act as a key and
        // not reach the box as a character.
        controls::headingBox(d)->setText(heading);
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages.first().title, QStringLiteral("Error"));
        QVERIFY(f.prompts.lastText().contains(QStringLiteral("Nothing was saved.")));
        // Nothing written anywhere, nothing changed, the dialog still open.
        QCOMPARE(
            QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
        QVERIFY(!QFile::exists(QDir(f.dir.path()).filePath(QStringLiteral("../outside.tst"))));
        QVERIFY(d.isVisible());
        QCOMPARE(controls::headingBox(d)->text(), heading);
        // A refusal counts as no save, so both flags stay up and a corrected heading would still
        // save the wrong questions.
        QVERIFY(f.store().SaveWrong && f.store().WrongAsked);
        QCOMPARE(f.run().WrongCount, 1);
    }

    // Characters that are ordinary in file names here save, list and open
    // again, and Save Test writes the test back under its heading.
    void acceptedHeadings_data() {
        QTest::addColumn<QString>("heading");
        QTest::newRow("colon and question mark") << "Quiz: Week 1?";
        // This backslash is not followed by "x" and two hexadecimal digits, so the list shows the
        // name as it is, with nothing doubled.
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("star") << "a*";
        QTest::newRow("quotes") << "say \"hi\"";
        QTest::newRow("angle brackets") << "<b>";
        QTest::newRow("bar") << "a|b";
    }
    void acceptedHeadings() {
        QFETCH(QString, heading);
        AppFixture f;
        f.twoQuestions();
        controls::action(f.mainWindow(), "saveAsAction")->trigger();
        typeHeadingAndOk(f, heading);
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(f.file(heading + ".tst"), WholeTwo);
        QCOMPARE(f.mainWindow().windowTitle(), "Quorrix - " + heading);

        // Empties the store, so that the two questions counted after the load must have come from
        // the file.
        controls::action(f.mainWindow(), "newTestAction")->trigger();
        controls::action(f.mainWindow(), "openTestAction")->trigger();
        LoadTestDialog& load = f.app->loadTestDialog();
        QCOMPARE(controls::testList(load)->count(), 1);
        QCOMPARE(controls::testList(load)->item(0)->text(), heading);
        controls::testList(load)->setCurrentRow(0);
        QTest::mouseClick(controls::button(load, "okButton"), Qt::LeftButton);
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(f.store().QuestCount, std::int16_t(2));
        QCOMPARE(f.mainWindow().windowTitle(), "Quorrix - " + heading);

        // Changes one answer so that the last check can tell a file written again from the one
        // saved first.
        f.store().Quests[1].Answers[0] = "B2";
        controls::action(f.mainWindow(), "saveTestAction")->trigger();
        QVERIFY(f.prompts.messages.isEmpty());
        QVERIFY(f.file(heading + ".tst").contains("\r\nB2\r\n"));
    }

    // The wrong questions are never saved over the test they came from, not
    // even when the box still holds the heading it was saved under: the
    // dialog says why and stays open; another heading saves them.
    void wrongQuestionsNotOverTheTest_data() {
        // Apart from "type", the words "ok" and "cancel" press the dialog's buttons, "wrong" marks
        // the second question as wrong, "run" goes through a run with a wrong answer, and other
        // steps are object names of actions.
        QTest::addColumn<QStringList>("steps"); // "type" types "Maths"; OK follows
        // Where the box would still hold the test's heading, another is
        // suggested; typed again, the test's heading is still refused.
        QTest::addColumn<bool>("suggested");
        QTest::newRow("its heading typed") << QStringList{"saveWrongAction", "type"} << false;
        // Saving the test through the dialog leaves "Maths" in the box and clears the wrong
        // questions, hence the "wrong" step. When saveWrongAction opens the dialog again, the box
        // would offer the one heading that is refused.
        QTest::newRow("its heading kept from saving the test")
            << QStringList{"saveAsAction", "type", "ok", "wrong", "saveWrongAction"} << true;
        QTest::newRow("save incorrect, cancel, save as")
            << QStringList{"saveWrongAction", "cancel", "saveAsAction", "type"} << false;
        // The heading typed before Cancel is still in the box when the end of the run opens the
        // dialog, so here too a different one is suggested.
        QTest::newRow("offered at the end of a run")
            << QStringList{"saveWrongAction", "type", "cancel", "run"} << true;
    }
    void wrongQuestionsNotOverTheTest() {
        QFETCH(QStringList, steps);
        QFETCH(bool, suggested);
        AppFixture f;
        f.twoQuestions();
        f.store().TestName = "Maths";
        f.writeFile(QStringLiteral("Maths.tst"), WholeTwo);
        // Fetched before any command, which also makes the dialog; the steps need it for typing
        // and for its buttons.
        SaveAsDialog& d = f.app->saveAsDialog();
        secondWasWrong(f);
        for (const QString& step : steps) {
            if (step == QLatin1String("type")) {
                controls::headingBox(d)->clear();
                QTest::keyClicks(controls::headingBox(d), QStringLiteral("Maths"));
            } else if (step == QLatin1String("ok")) {
                QTest::mouseClick(d.okButton(), Qt::LeftButton);
            } else if (step == QLatin1String("cancel")) {
                QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
            } else if (step == QLatin1String("wrong")) {
                secondWasWrong(f);
            } else if (step == QLatin1String("run")) {
                // The first question answered wrongly, the second left empty.
                f.store().Quests[1].QType.clear();
                controls::action(f.mainWindow(), "runTestAction")->trigger();
                QTest::keyClick(controls::answerBox(f.mainWindow()), Qt::Key_Return);
                // Fires the timer's signal by hand, so the run goes on without the test waiting
                // out the delay.
                QMetaObject::invokeMethod(controls::timer(f.mainWindow(), "advanceTimer"),
                                          "timeout");
                QCOMPARE(f.prompts.messages.size(), 1); // the marks
                // Removes the message with the marks, so that the later comparison sees just the
                // refusal.
                f.prompts.clear();
            } else {
                controls::action(f.mainWindow(), qPrintable(step))->trigger();
            }
        }
        QVERIFY(d.isVisible());
        if (suggested) {
            QCOMPARE(controls::headingBox(d)->text(), QStringLiteral("Maths \u2013 again"));
            controls::headingBox(d)->clear();
            QTest::keyClicks(controls::headingBox(d), QStringLiteral("Maths"));
        }
        QCOMPARE(controls::headingBox(d)->text(), QStringLiteral("Maths"));
        // Read after the steps, because one row saves the test through the dialog and so writes
        // this file again.
        const QByteArray before = f.file(QStringLiteral("Maths.tst"));
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{
                     {QStringLiteral("The incorrect questions cannot be saved under the heading "
                                     "of the test itself, \"Maths\": that would replace the "
                                     "test. Choose another heading."),
                      QStringLiteral("Error")}}));
        // The message must belong to the dialog and not to the main window, since the dialog stays
        // open behind it.
        QCOMPARE(f.prompts.owners, QList<QWidget*>{&d});
        QCOMPARE(f.file(QStringLiteral("Maths.tst")), before);
        QVERIFY(d.isVisible());
        QCOMPARE(controls::headingBox(d)->text(), QStringLiteral("Maths"));
        QVERIFY(f.store().SaveWrong && f.store().WrongAsked);
        QCOMPARE(f.run().WrongCount, 1);
        QCOMPARE(QString::fromStdString(f.store().TestName), QStringLiteral("Maths"));

        typeHeadingAndOk(f, QStringLiteral("Maths again"));
        QCOMPARE(f.prompts.messages.size(), 1);
        QVERIFY(!d.isVisible());
        // Only the count line is compared, because the wrong question differs between rows: the
        // first one after a run, the second one where it was marked by hand.
        QVERIFY(f.file(QStringLiteral("Maths again.tst")).startsWith(" 1\r\n"));
        QCOMPARE(f.file(QStringLiteral("Maths.tst")), before);
        QCOMPARE(QString::fromStdString(f.store().TestName), QStringLiteral("Maths"));
    }

    // The test's own heading is its file's name as the system keeps it: a
    // heading typed as that name is shown is another file, and saves.
    void wrongQuestionsBesideATestNamedInBytes() {
        AppFixture f;
        f.twoQuestions();
        secondWasWrong(f);
        // The stored name is four bytes, the last of them E9, while the heading typed below is
        // seven characters with a real backslash. The comparison has to be between file names;
        // made with the shown form, it would take the two for the same test.
        f.store().TestName = "caf\xe9";
        QVERIFY(f.writeRawFile("caf\xe9.tst", WholeTwo));
        controls::action(f.mainWindow(), "saveWrongAction")->trigger();
        typeHeadingAndOk(f, QStringLiteral("caf\\xE9"));
        QVERIFY2(f.prompts.messages.isEmpty(), qPrintable(f.prompts.lastText()));
        QCOMPARE(f.file(QStringLiteral("caf\\xE9.tst")), SubsetOfSecond);
        QCOMPARE(f.rawFile("caf\xe9.tst"), WholeTwo);
    }

    void headingRules() {
        // An empty result means that the heading can be used; otherwise the text tells what is
        // wrong with it. An empty heading passes and gives the file name ".tst".
        QVERIFY(SaveCommands::headingFault(QString()).isEmpty());
        QVERIFY(SaveCommands::headingFault(QStringLiteral("Géographie 7e, partie 2")).isEmpty());
        QVERIFY(SaveCommands::headingFault(QStringLiteral("...")).isEmpty());
        QVERIFY(!SaveCommands::headingFault(QStringLiteral("a/b")).isEmpty());
    }

    void failedSaveChangesNothing() {
        AppFixture f;
        f.twoQuestions();
        secondWasWrong(f);
        f.store().TestName = "Old";
        f.mainWindow().setWindowTitle(QStringLiteral("Quorrix - Old"));
        controls::action(f.mainWindow(), "autosaveWrongAction")->trigger();
        // A folder in the way of the file: the save cannot replace it.
        QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("Busy.tst/inside")));
        controls::action(f.mainWindow(), "saveAsAction")->trigger();
        typeHeadingAndOk(f, QStringLiteral("Busy"));
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages.first().title, QStringLiteral("Error"));
        QVERIFY(f.prompts.lastText().contains(QStringLiteral("Busy.tst")));
        QVERIFY(f.prompts.lastText().contains(QStringLiteral("Nothing was saved.")));
        QVERIFY(QFileInfo(f.path(QStringLiteral("Busy.tst/inside"))).isDir());
        QCOMPARE(QString::fromStdString(f.store().TestName), QStringLiteral("Old"));
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - Old"));
        QVERIFY(f.store().SaveWrong);
        QVERIFY(controls::action(f.mainWindow(), "autosaveWrongAction")->isChecked());
        QCOMPARE(f.run().WrongCount, 1);
        // The dialog keeps both its place on the screen and the heading in its box, so the user
        // can change the heading and try again.
        QVERIFY(f.app->saveAsDialog().isVisible());
        QCOMPARE(controls::headingBox(f.app->saveAsDialog())->text(), QStringLiteral("Busy"));
    }

    // The file name holds the heading and ".tst"; a heading as long as the
    // folder's names allow is saved, a longer one refused with the limit.
    void longHeadings_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("saved");
        // In UTF-8 this letter takes two bytes, so the string is 125 characters but 250 bytes
        // long.
        const QString accented = QString(125, QChar(0xe9)); // two bytes each
        QTest::newRow("234 bytes") << QString(234, QLatin1Char('a')) << true;
        // With the four bytes of ".tst" this makes 255, the usual limit for one file name on Unix
        // file systems.
        QTest::newRow("251 bytes, the longest") << QString(251, QLatin1Char('a')) << true;
        // 250 + 1 = 251 bytes in just 126 characters. The row after next has 127 characters and
        // 252 bytes and is refused, so the limit is counted in bytes, not characters.
        QTest::newRow("251 bytes with accents") << accented + QLatin1Char('a') << true;
        QTest::newRow("252 bytes") << QString(252, QLatin1Char('a')) << false;
        QTest::newRow("252 bytes with accents") << accented + QStringLiteral("aa") << false;
    }
    void longHeadings() {
        QFETCH(QString, heading);
        QFETCH(bool, saved);
        AppFixture f;
        f.twoQuestions();
        controls::action(f.mainWindow(), "saveAsAction")->trigger();
        SaveAsDialog& d = f.app->saveAsDialog();
        controls::headingBox(d)->setText(heading);
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        // Hidden entries are included, so a temporary file left behind by the save would show up
        // in either outcome.
        const QStringList files =
            QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (saved) {
            QVERIFY2(f.prompts.messages.isEmpty(), qPrintable(f.prompts.lastText()));
            QCOMPARE(files, QStringList{heading + QStringLiteral(".tst")});
            QCOMPARE(f.file(heading + QStringLiteral(".tst")), WholeTwo);
            QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - ") + heading);
            QVERIFY(!d.isVisible());
            return;
        }
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{
                     {QStringLiteral("The test cannot be saved under the heading \"%1\". The "
                                     "heading is too long for a file name: at most 251 bytes. "
                                     "Nothing was saved.")
                          .arg(heading),
                      QStringLiteral("Error")}}));
        QCOMPARE(files, QStringList());
        QVERIFY(d.isVisible());
        QCOMPARE(controls::headingBox(d)->text(), heading);
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
    }

    // A test file the user cannot write is refused, as a read-only "rots"
    // is; nothing changes, and the Save As dialog stays open.
    void readOnlyTestIsKept_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("Save Test") << "saveTestAction";
        QTest::newRow("Save Test As") << "saveAsAction";
    }
    void readOnlyTestIsKept() {
        QFETCH(QString, command);
        AppFixture f;
        f.twoQuestions();
        secondWasWrong(f);
        f.store().TestName = "Maths";
        controls::action(f.mainWindow(), "autosaveWrongAction")->trigger();
        // The old content differs from the test in memory, so a save that went through would be
        // seen in the bytes.
        f.writeFile(QStringLiteral("Maths.tst"), EmptySubset);
        // Takes away the write permission of the file but not of its folder. On Unix a new file
        // could still be renamed over this one, so the save has to look at the permission of the
        // file itself.
        QVERIFY(QFile::setPermissions(f.path(QStringLiteral("Maths.tst")),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        f.mainWindow().findChild<QAction*>(command)->trigger();
        SaveAsDialog& d = f.app->saveAsDialog();
        // Save Test takes the name from the store and does not open the dialog, so just the Save
        // As row has a heading to type.
        if (command == QLatin1String("saveAsAction"))
            typeHeadingAndOk(f, QStringLiteral("Maths"));
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{
                     {QStringLiteral("The test could not be saved as \"Maths.tst\": it is "
                                     "read-only. Nothing was saved."),
                      QStringLiteral("Error")}}));
        QCOMPARE(f.file(QStringLiteral("Maths.tst")), EmptySubset);
        QCOMPARE(
            QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("Maths.tst")});
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QVERIFY(f.store().SaveWrong);
        QVERIFY(controls::action(f.mainWindow(), "autosaveWrongAction")->isChecked());
        QCOMPARE(f.run().WrongCount, 1);
        QCOMPARE(d.isVisible(), command == QLatin1String("saveAsAction"));
    }

    // A test that would be larger than a test can be is not saved: it would
    // replace the only copy with a file that cannot be opened again. An old
    // test of Windows-1252 text grows in UTF-8, in which "\x80" is the three
    // bytes of the euro sign; a test near the limit grows by a pasted text.
    void tooLargeTestIsNotSaved_data() {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<QString>("message");
        // 22 MB of the byte 80 become 3 x 22 = 66 MB, as each turns into three bytes. The file
        // that was read is well within the limit, so the size has to be worked out from what would
        // be written.
        QTest::newRow("a Windows-1252 test, three times as large in UTF-8")
            << true
            << "The test would be 66.0 MB, more than a test can be (64 MB). Nothing was saved.";
        // The test is 100 bytes over the limit, which rounds to 64.0 MB in the message. The
        // comparison must therefore use exact bytes and not the rounded figure.
        QTest::newRow("a test near the limit and a pasted text")
            << false
            << "The test would be 64.0 MB, more than a test can be (64 MB). Nothing was saved.";
    }
    void tooLargeTestIsNotSaved() {
        QFETCH(bool, legacy);
        QFETCH(QString, message);
        AppFixture f;
        const QString file = f.path(QStringLiteral("Big.tst"));
        const QByteArray head = " 2\r\n 0\r\n 1\r\nDC\r\n";
        const QByteArray tail = "\r\nA1\r\nDC\r\nQ2\r\nA2\r\n||\r\n";
        constexpr qsizetype Limit = qsizetype(64) << 20;
        if (legacy) {
            // Loaded as Open Test loads it; the windows need not show it.
            f.writeFile(QStringLiteral("Big.tst"),
                        head + QByteArray(qsizetype(22) << 20, '\x80') + tail);
            const FileResult loaded = ReadTest(f.store(), QFile::encodeName(file).toStdString());
            QVERIFY2(loaded.ok, codeName(loaded.reason));
            // Set by hand because ReadTest is called directly here, without the dialog; Save Test
            // needs the name to find the file.
            f.store().TestName = "Big";
        } else {
            f.twoQuestions();
            // The first question's text fills the file exactly to the limit. The head is 16 bytes
            // and the tail 22, so the text has 67108864 - 38 = 67108826 bytes.
            f.store().Quests[0].QText.assign(std::size_t(Limit - head.size() - tail.size()), 'q');
            f.store().TestName = "Big";
            controls::action(f.mainWindow(), "saveTestAction")->trigger();
            QVERIFY2(f.prompts.messages.isEmpty(), qPrintable(f.prompts.lastText()));
            // A test of exactly the limit is still saved; the 100 bytes added next are what takes
            // it over.
            QCOMPARE(QFileInfo(file).size(), Limit);
            f.store().Quests[1].Answers[0] += std::string(100, 'p');
        }
        const QByteArray before = bytesOf(file);
        // Done after the first save in the branch above, because a successful save would have
        // cleared the count again.
        secondWasWrong(f);
        controls::action(f.mainWindow(), "autosaveWrongAction")->trigger();

        controls::action(f.mainWindow(), "saveTestAction")->trigger();
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{{message, QStringLiteral("Error")}}));
        QCOMPARE(bytesOf(file), before);
        QCOMPARE(
            QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("Big.tst")});
        QVERIFY(f.store().SaveWrong);
        QCOMPARE(f.run().WrongCount, 1);
    }

    // A save that cannot be written to its end, as on a full disk, keeps
    // the old file and says why.
    void saveTestOnAFullDisk() {
        AppFixture f;
        FullDisk disk(f.dir.path());
        // The old file is written while there is still room; the disk is filled just before the
        // save and emptied right after it, so nothing but the save meets the shortage.
        f.writeFile(QStringLiteral("Maths.tst"), EmptySubset);
        f.twoQuestions();
        f.store().TestName = "Maths";
        disk.fill();
        controls::action(f.mainWindow(), "saveTestAction")->trigger();
        disk.empty();
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{
                     {QStringLiteral("The test could not be saved as \"Maths.tst\": the file could "
                                     "not be written to its end (the disk may be full). Nothing "
                                     "was saved."),
                      QStringLiteral("Error")}}));
        QCOMPARE(f.file(QStringLiteral("Maths.tst")), EmptySubset);
        // The part that could be written must not stay behind under another name.
        QCOMPARE(
            QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("Maths.tst")});
    }

    // The offer at the end of a run, after Save Incorrect Questions.
    void offerAtTheEndOfARun_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("offered");
        QTest::newRow("a wrong mark") << "nonsense" << true;
        // The stored answer is "A1", so a right answer in small letters shows that case does not
        // count in the marking. With nothing wrong there is nothing to offer.
        QTest::newRow("all right") << "a1" << false;
    }
    void offerAtTheEndOfARun() {
        QFETCH(QString, answer);
        QFETCH(bool, offered);
        AppFixture f;
        f.twoQuestions();
        // Leaves one question to be asked, so a single answer brings the run to its end.
        f.store().Quests[1].QType.clear();
        // Raises both flags, and the Cancel after it leaves them up; that is the state in which
        // the end of a run makes its offer.
        controls::action(f.mainWindow(), "saveWrongAction")->trigger();
        QTest::mouseClick(f.app->saveAsDialog().cancelButton(), Qt::LeftButton);
        controls::action(f.mainWindow(), "runTestAction")->trigger();
        QTest::keyClicks(controls::answerBox(f.mainWindow()), answer);
        QTest::keyClick(controls::answerBox(f.mainWindow()), Qt::Key_Return);
        QMetaObject::invokeMethod(controls::timer(f.mainWindow(), "advanceTimer"), "timeout");
        // The action has its first text back, which shows that the run is over and that the checks
        // below are not made in the middle of it.
        QCOMPARE(controls::action(f.mainWindow(), "runTestAction")->text(),
                 QStringLiteral("&Run Test"));
        QCOMPARE(f.prompts.messages.last().title, QStringLiteral("Marks"));
        QCOMPARE(f.app->saveAsDialog().isVisible(), offered);
        if (offered) {
            QCOMPARE(f.app->saveAsDialog().windowModality(), Qt::NonModal);
            typeHeadingAndOk(f, QStringLiteral("Practice"));
            // The run has put slot 0 in the list of wrong questions, so the file holds the first
            // question and leaves out the emptied second one.
            QCOMPARE(f.file(QStringLiteral("Practice.tst")),
                     QByteArray(" 1\r\n 0\r\n 0\r\nDC\r\nQ1\r\nA1\r\n||\r\n"));
        }
    }

    void optionAloneOffersNothing() {
        AppFixture f;
        f.twoQuestions();
        f.store().Quests[1].QType.clear();
        // Raises SaveWrong but not WrongAsked. The empty answer given below is wrong, so a missing
        // offer comes from the flags and not from a lack of wrong questions.
        controls::action(f.mainWindow(), "autosaveWrongAction")->trigger();
        controls::action(f.mainWindow(), "runTestAction")->trigger();
        QTest::keyClick(controls::answerBox(f.mainWindow()), Qt::Key_Return);
        QMetaObject::invokeMethod(controls::timer(f.mainWindow(), "advanceTimer"), "timeout");
        QCOMPARE(controls::action(f.mainWindow(), "runTestAction")->text(),
                 QStringLiteral("&Run Test"));
        QVERIFY(!f.app->saveAsDialog().isVisible());
    }
};

QTEST_MAIN(TestSaving)
#include "tst_saving.moc"
