#include "dialogs/form3.h"
#include "dialogs/form4.h"
#include "editor/form2.h"
#include "mainwin/twips.h"
#include "tests/dialogs/appfixture.h"
#include "tests/support/pipefeeder.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
// Slot 0 a direct question, slot 1 a multiple-choice question, saved with
// the editor at slot 1.
const QByteArray Maths =
    " 2\r\n 1\r\n 1\r\nDC\r\n2 + 2?\r\n4\r\nMC\r\n3 x 3?\r\n9\r\n6\r\n12\r\n|\r\n||\r\n";

QStringList entries(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void doubleClick(QListWidget* list, const QString& entry) {
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    const QPoint at = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}
} // namespace

class TestOpening : public QObject {
    Q_OBJECT
private slots:
    void emptyFolderGivesAnEmptyList() {
        AppFixture f;
        f.form1().opentest->trigger();
        Form4& d = f.app->form4();
        QVERIFY(d.isVisible());
        QCOMPARE(d.windowTitle(), QStringLiteral("Load Test"));
        QCOMPARE(d.size(), QSize(twips::toPx(6690), twips::toPx(4140)));
        QCOMPARE(twips::width(d.List1), 6495.0);
        QCOMPARE(twips::top(d.Command1), 3600.0);
        QCOMPARE(twips::left(d.Command2), 5040.0);
        QVERIFY(d.Command1->isDefault());
        QVERIFY(!d.isModal());
        QCOMPARE(d.List1->count(), 0);
        // OK with nothing chosen does nothing.
        QTest::mouseClick(d.Command1, Qt::LeftButton);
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
        f.form1().opentest->trigger();
        Form4& d = f.app->form4();
        QCOMPARE(entries(d.List1), (QStringList{"Algebra", "biology", "Maths", "Maths 2"}));
        QVERIFY(d.List1->selectedItems().isEmpty());
        f.writeFile(QStringLiteral("Chemistry.tst"), Maths);
        QCOMPARE(entries(d.List1), (QStringList{"Algebra", "biology", "Maths", "Maths 2"}));
        f.form1().opentest->trigger();
        QCOMPARE(entries(d.List1),
                 (QStringList{"Algebra", "biology", "Chemistry", "Maths", "Maths 2"}));
    }

    // Only regular files are listed: a link to a pipe or a device could
    // never be loaded, and opening one would hold the program.
    void onlyRegularFilesListed() {
        AppFixture f;
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        const QDir dir(f.dir.path());
        QVERIFY(QFile::link(QStringLiteral("Maths.tst"), f.path(QStringLiteral("Linked.tst"))));
        PipeFeeder pipe(QFile::encodeName(f.path(QStringLiteral("pipe"))).toStdString(),
                        Maths.toStdString());
        QVERIFY(pipe.made());
        QVERIFY(QFile::link(QStringLiteral("pipe"), f.path(QStringLiteral("ToPipe.tst"))));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), f.path(QStringLiteral("Zero.tst"))));
        QVERIFY(QFile::link(QStringLiteral("Missing.tst"), f.path(QStringLiteral("Broken.tst"))));
        QVERIFY(dir.mkdir(QStringLiteral("Folder.tst")));
        f.form1().opentest->trigger();
        QCOMPARE(entries(f.app->form4().List1), (QStringList{"Linked", "Maths"}));
        doubleClick(f.app->form4().List1, QStringLiteral("Linked"));
        QCOMPARE(f.form1().windowTitle(), QStringLiteral("Quorrix - Linked"));
        QCOMPARE(f.store().QuestCount, 2);
    }

    // A listed test that has since become a named pipe is refused at once.
    void entryThatBecameAPipeIsRefused() {
        AppFixture f;
        f.twoQuestions();
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        f.form1().opentest->trigger();
        QVERIFY(QFile::remove(f.path(QStringLiteral("Maths.tst"))));
        PipeFeeder pipe(QFile::encodeName(f.path(QStringLiteral("Maths.tst"))).toStdString(),
                        Maths.toStdString());
        QVERIFY(pipe.made());
        doubleClick(f.app->form4().List1, QStringLiteral("Maths"));
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{
                     {QStringLiteral("The test \"Maths\" could not be loaded from \"Maths.tst\": "
                                     "it is a named pipe, not a test file. Nothing was changed."),
                      QStringLiteral("Error")}}));
        QVERIFY(f.store().TestName.empty());
        QCOMPARE(f.store().Quests[0].QText, std::string("Q1"));
        QVERIFY(f.app->form4().isVisible());
    }

    void doubleClickLoadsTheTest() {
        AppFixture f;
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        f.form1().opentest->trigger();
        doubleClick(f.app->form4().List1, QStringLiteral("Maths"));
        QVERIFY(!f.app->form4().isVisible());
        QCOMPARE(QString::fromStdString(f.store().TestName), QStringLiteral("Maths"));
        QCOMPARE(f.form1().windowTitle(), QStringLiteral("Quorrix - Maths"));
        QCOMPARE(f.panel(4), QStringLiteral("Questions: 2"));
        QCOMPARE(f.panel(5), QStringLiteral("Marks: 2"));
        QCOMPARE(f.store().Quests[1].Answers[1], std::string("12"));
        // The editor is set up for the question the test was saved at.
        Form2& e = f.app->form2();
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 2"));
        QCOMPARE(e.Combo1->currentText(), QStringLiteral("Multiple Choice"));
        QCOMPARE(e.Text1[0]->text(), QStringLiteral("3 x 3?"));
        QCOMPARE(e.Text1[1]->text(), QStringLiteral("9"));
        QCOMPARE(e.Text1[3]->text(), QStringLiteral("12"));
        QVERIFY(!e.isVisible());
    }

    void okLoadsTheChosenEntryIntoTheOpenEditor() {
        AppFixture f;
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        // The editor is open at a labelling question.
        f.form1().testedit->trigger();
        Form2& e = f.app->form2();
        e.Combo1->setCurrentIndex(2);
        QCOMPARE(e.Combo1->currentText(), QStringLiteral("Labelling"));
        f.form1().opentest->trigger();
        Form4& d = f.app->form4();
        d.List1->setCurrentRow(0);
        QTest::keyClick(d.List1, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QVERIFY(e.isVisible());
        QCOMPARE(e.Combo1->currentText(), QStringLiteral("Multiple Choice"));
        QCOMPARE(e.Text1[2]->text(), QStringLiteral("6"));
        QVERIFY(e.Text1[12]->isVisibleTo(&e));
        // Enter now presses Next, never the Labels button of the layout left
        // behind.
        QCOMPARE(e.defaultButton(), e.Command2);
        QTest::keyClick(e.Text1[0], Qt::Key_Return);
        QVERIFY(!f.store().AwaitAnchor);
        QCOMPARE(f.store().Quests[1].QType, std::string("MC"));
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 3"));
    }

    void loadingIntoTheHiddenEditorKeepsEnterSafe() {
        AppFixture f;
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        Form2& e = f.app->form2();
        f.form1().testedit->trigger();
        e.Combo1->setCurrentIndex(2);
        e.hide();
        f.form1().opentest->trigger();
        doubleClick(f.app->form4().List1, QStringLiteral("Maths"));
        f.form1().testedit->trigger();
        QCOMPARE(e.Combo1->currentText(), QStringLiteral("Multiple Choice"));
        QTest::keyClick(e.Text1[0], Qt::Key_Return);
        QVERIFY(!f.store().AwaitAnchor);
        QCOMPARE(f.store().Quests[1].QType, std::string("MC"));
        QVERIFY(f.prompts.messages.isEmpty());
    }

    void savedAtSlotFourOpensAtQuestionFive() {
        AppFixture f;
        f.writeFile(
            QStringLiteral("Five.tst"),
            " 5\r\n 4\r\n 4\r\nDC\r\na\r\nb\r\nDC\r\na\r\nb\r\nDC\r\na\r\nb\r\nDC\r\na\r\nb\r\n"
            "DC\r\nfifth\r\nyes\r\n||\r\n");
        f.form1().opentest->trigger();
        doubleClick(f.app->form4().List1, QStringLiteral("Five"));
        QCOMPARE(f.app->form2().windowTitle(), QStringLiteral("Question 5"));
        QCOMPARE(f.app->form2().Text1[0]->text(), QStringLiteral("fifth"));
    }

    void dotTstLoadsUnnamed() {
        AppFixture f;
        f.writeFile(QStringLiteral(".tst"), Maths);
        f.form1().opentest->trigger();
        QCOMPARE(entries(f.app->form4().List1), QStringList{QString()});
        f.app->form4().List1->setCurrentRow(0);
        QTest::mouseClick(f.app->form4().Command1, Qt::LeftButton);
        QCOMPARE(f.form1().windowTitle(), QStringLiteral("Quorrix - "));
        QVERIFY(f.store().TestName.empty());
        QCOMPARE(f.panel(4), QStringLiteral("Questions: 2"));
    }

    void damagedFileChangesNothing() {
        AppFixture f;
        f.twoQuestions();
        f.store().TestName = "Current";
        f.form1().setWindowTitle(QStringLiteral("Quorrix - Current"));
        f.writeFile(QStringLiteral("Broken.tst"), " 2\r\n 0\r\n 1\r\nDC\r\nonly the question\r\n");
        f.form1().opentest->trigger();
        doubleClick(f.app->form4().List1, QStringLiteral("Broken"));
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages.first().title, QStringLiteral("Error"));
        QVERIFY(f.prompts.lastText().contains(QStringLiteral("Broken.tst")));
        QCOMPARE(QString::fromStdString(f.store().TestName), QStringLiteral("Current"));
        QCOMPARE(f.form1().windowTitle(), QStringLiteral("Quorrix - Current"));
        QCOMPARE(f.store().QuestCount, 2);
        QCOMPARE(f.store().Quests[0].QText, std::string("Q1"));
        // A later Save Test still writes the test in memory under its own name.
        f.form1().savetest->trigger();
        QVERIFY(f.exists(QStringLiteral("Current.tst")));
        QCOMPARE(f.file(QStringLiteral("Broken.tst")),
                 QByteArray(" 2\r\n 0\r\n 1\r\nDC\r\nonly the question\r\n"));
    }

    void cancelChangesNothing() {
        AppFixture f;
        f.writeFile(QStringLiteral("Maths.tst"), Maths);
        f.form1().opentest->trigger();
        Form4& d = f.app->form4();
        d.List1->setCurrentRow(0);
        QTest::mouseClick(d.Command2, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(f.store().QuestCount, 0);
        QVERIFY(f.store().TestName.empty());
        QCOMPARE(f.form1().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QCOMPARE(f.panel(4), QStringLiteral("Questions: 0"));
    }

    // Saved, emptied by New Test, opened again: the same test.
    void saveThenOpenAgain() {
        AppFixture f;
        f.twoQuestions();
        f.form1().saveas->trigger();
        f.app->form3().Text1->setText(QStringLiteral("Round"));
        QTest::mouseClick(f.app->form3().Command1, Qt::LeftButton);
        const QByteArray saved = f.file(QStringLiteral("Round.tst"));
        f.form1().newtest->trigger();
        QCOMPARE(f.store().QuestCount, 0);
        f.form1().opentest->trigger();
        doubleClick(f.app->form4().List1, QStringLiteral("Round"));
        QCOMPARE(f.store().QuestCount, 2);
        QCOMPARE(f.store().Quests[1].Answers[0], std::string("A2"));
        f.form1().savetest->trigger();
        QCOMPARE(f.file(QStringLiteral("Round.tst")), saved);
    }
};

QTEST_MAIN(TestOpening)
#include "tst_opening.moc"
