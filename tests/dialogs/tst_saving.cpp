#include "dialogs/form3.h"
#include "dialogs/savecommands.h"
#include "mainwin/twips.h"
#include "tests/dialogs/appfixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
const QByteArray WholeTwo = " 2\r\n 0\r\n 1\r\nDC\r\nQ1\r\nA1\r\nDC\r\nQ2\r\nA2\r\n||\r\n";
const QByteArray SubsetOfSecond = " 1\r\n 0\r\n 0\r\nDC\r\nQ2\r\nA2\r\n||\r\n";
const QByteArray EmptySubset = " 0\r\n 0\r\n-1\r\n||\r\n";

void typeHeadingAndOk(AppFixture& f, const QString& heading) {
    Form3& d = f.app->form3();
    QVERIFY(d.isVisible());
    d.Text1->clear();
    QTest::keyClicks(d.Text1, heading);
    QTest::mouseClick(d.Command1, Qt::LeftButton);
}

// The last run answered the second question wrongly.
void secondWasWrong(AppFixture& f) {
    f.store().WrongList[0] = 1;
    f.store().WrongCount = 1;
}
} // namespace

class TestSaving : public QObject {
    Q_OBJECT
private slots:
    void dialogWindow() {
        AppFixture f;
        Form3& d = f.app->form3();
        f.form1().saveas->trigger();
        QVERIFY(d.isVisible());
        QCOMPARE(d.windowTitle(), QStringLiteral("Save As"));
        QCOMPARE(d.windowModality(), Qt::ApplicationModal);
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(d.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(d.Label1->text(), QStringLiteral("Give a Heading for your Test:"));
        QCOMPARE(d.size(), QSize(twips::toPx(4815), twips::toPx(1350)));
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(twips::left(d.Text1), 120.0);
        QCOMPARE(twips::top(d.Text1), 480.0);
        QCOMPARE(twips::width(d.Text1), 4575.0);
        QCOMPARE(twips::left(d.Command2), 3120.0);
        QCOMPARE(twips::top(d.Command2), 840.0);
        QVERIFY(d.Command1->isDefault());
        QCOMPARE(d.Command1->text(), QStringLiteral("OK"));
        QCOMPARE(d.Command2->text(), QStringLiteral("Cancel"));
        QVERIFY(d.Text1->text().isEmpty());
        // Enter in the heading presses OK.
        QTest::keyClicks(d.Text1, QStringLiteral("Maths"));
        QTest::keyClick(d.Text1, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QVERIFY(f.exists(QStringLiteral("Maths.tst")));
    }

    // What the dialog's OK writes, by the two flags the commands before it
    // left: the option (S) and Save Incorrect Questions (S and W).
    void stateTable_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("testName");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no flag: the whole test, named")
            << QStringList{"saveas"} << WholeTwo << "Heading"
            << "Quorrix - Heading";
        QTest::newRow("the option only: the whole test, caption kept")
            << QStringList{"siqs", "saveas"} << WholeTwo << "Heading"
            << "Quorrix - UnNamed";
        QTest::newRow("save incorrect: the subset, nothing renamed")
            << QStringList{"incsave"} << SubsetOfSecond << ""
            << "Quorrix - UnNamed";
        QTest::newRow("save incorrect, cancel, save as: still the subset")
            << QStringList{"incsave", "cancel", "saveas"} << SubsetOfSecond << ""
            << "Quorrix - UnNamed";
        QTest::newRow("save incorrect, cancel, save test: the whole test, caption kept")
            << QStringList{"incsave", "cancel", "named", "savetest", "saveas"} << WholeTwo
            << "Heading"
            << "Quorrix - Named";
        QTest::newRow("save incorrect, cancel, option off: the whole test, caption kept")
            << QStringList{"incsave", "cancel", "siqs", "saveas"} << WholeTwo << "Heading"
            << "Quorrix - UnNamed";
    }
    void stateTable() {
        QFETCH(QStringList, before);
        QFETCH(QByteArray, written);
        QFETCH(QString, testName);
        QFETCH(QString, caption);
        AppFixture f;
        f.twoQuestions();
        secondWasWrong(f);
        for (const QString& step : before) {
            if (step == QLatin1String("cancel"))
                QTest::mouseClick(f.app->form3().Command2, Qt::LeftButton);
            else if (step == QLatin1String("named"))
                f.store().TestName = "Named";
            else
                f.form1().findChild<QAction*>(step)->trigger();
        }
        typeHeadingAndOk(f, QStringLiteral("Heading"));
        QCOMPARE(f.file(QStringLiteral("Heading.tst")), written);
        QCOMPARE(QString::fromStdString(f.store().TestName), testName);
        QCOMPARE(f.form1().windowTitle(), caption);
        // Every save ends with both flags down and the mark removed.
        QVERIFY(!f.store().SaveWrong && !f.store().WrongAsked);
        QVERIFY(!f.form1().siqs->isChecked());
        QCOMPARE(f.store().WrongCount, 0);
        QVERIFY(!f.app->form3().isVisible());
    }

    void markAndFlagCanDisagree() {
        AppFixture f;
        f.form1().incsave->trigger();
        QVERIFY(f.app->form3().isVisible());
        QCOMPARE(f.app->form3().windowModality(), Qt::NonModal);
        QTest::mouseClick(f.app->form3().Command2, Qt::LeftButton);
        QVERIFY(f.store().SaveWrong && f.store().WrongAsked);
        f.form1().siqs->trigger();
        QVERIFY(f.form1().siqs->isChecked());
        QVERIFY(!f.store().SaveWrong);
    }

    void saveTestUnderItsHeading() {
        AppFixture f;
        f.twoQuestions();
        f.store().TestName = "Maths";
        f.form1().siqs->trigger();
        secondWasWrong(f);
        f.form1().savetest->trigger();
        QVERIFY(!f.app->form3().isVisible());
        QCOMPARE(f.file(QStringLiteral("Maths.tst")), WholeTwo);
        QCOMPARE(f.form1().windowTitle(), QStringLiteral("Quorrix - Maths"));
        QVERIFY(!f.form1().siqs->isChecked());
        QVERIFY(!f.store().SaveWrong);
        QCOMPARE(f.store().WrongCount, 0);

        // After a save the wrong questions are gone: the subset is empty.
        f.form1().incsave->trigger();
        typeHeadingAndOk(f, QStringLiteral("Wrong"));
        QCOMPARE(f.file(QStringLiteral("Wrong.tst")), EmptySubset);
        QCOMPARE(QString::fromStdString(f.store().TestName), QStringLiteral("Maths"));
    }

    void failedSaveTestChangesNothing() {
        AppFixture f;
        f.twoQuestions();
        secondWasWrong(f);
        f.store().TestName = "Busy";
        f.form1().siqs->trigger();
        QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("Busy.tst/inside")));
        f.form1().savetest->trigger();
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages.first().title, QStringLiteral("Error"));
        QVERIFY(f.prompts.lastText().contains(QStringLiteral("Nothing was saved.")));
        QCOMPARE(f.form1().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QVERIFY(f.store().SaveWrong);
        QVERIFY(f.form1().siqs->isChecked());
        QCOMPARE(f.store().WrongCount, 1);
    }

    void saveTestAfterNewTestAsksForAHeading() {
        AppFixture f;
        f.store().TestName = "Maths";
        f.form1().newtest->trigger();
        f.form1().savetest->trigger();
        QVERIFY(f.app->form3().isVisible());
    }

    void emptyHeadingWritesDotTst() {
        AppFixture f;
        f.twoQuestions();
        f.form1().saveas->trigger();
        typeHeadingAndOk(f, QString());
        QCOMPARE(f.file(QStringLiteral(".tst")), WholeTwo);
        QCOMPARE(f.form1().windowTitle(), QStringLiteral("Quorrix - "));
        f.form1().savetest->trigger();
        QVERIFY(f.app->form3().isVisible());
    }

    void dialogKeepsItsHeading() {
        AppFixture f;
        f.form1().saveas->trigger();
        typeHeadingAndOk(f, QStringLiteral("Science"));
        f.form1().saveas->trigger();
        QCOMPARE(f.app->form3().Text1->text(), QStringLiteral("Science"));
    }

    void refusedHeadings_data() {
        QTest::addColumn<QString>("heading");
        QTest::newRow("slash") << "../outside";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("colon") << "a:b";
        QTest::newRow("question mark") << "why?";
        QTest::newRow("star") << "a*";
        QTest::newRow("quote") << "say \"hi\"";
        QTest::newRow("angle brackets") << "<b>";
        QTest::newRow("bar") << "a|b";
        QTest::newRow("control character") << "tab\there";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
    }
    void refusedHeadings() {
        QFETCH(QString, heading);
        AppFixture f;
        f.twoQuestions();
        f.form1().incsave->trigger();
        secondWasWrong(f);
        Form3& d = f.app->form3();
        d.Text1->setText(heading);
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages.first().title, QStringLiteral("Error"));
        QVERIFY(f.prompts.lastText().contains(QStringLiteral("Nothing was saved.")));
        // Nothing written anywhere, nothing changed, the dialog still open.
        QCOMPARE(
            QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
        QVERIFY(!QFile::exists(QDir(f.dir.path()).filePath(QStringLiteral("../outside.tst"))));
        QVERIFY(d.isVisible());
        QCOMPARE(d.Text1->text(), heading);
        QVERIFY(f.store().SaveWrong && f.store().WrongAsked);
        QCOMPARE(f.store().WrongCount, 1);
    }

    void headingRules() {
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
        f.form1().setWindowTitle(QStringLiteral("Quorrix - Old"));
        f.form1().siqs->trigger();
        // A folder in the way of the file: the save cannot replace it.
        QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("Busy.tst/inside")));
        f.form1().saveas->trigger();
        typeHeadingAndOk(f, QStringLiteral("Busy"));
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages.first().title, QStringLiteral("Error"));
        QVERIFY(f.prompts.lastText().contains(QStringLiteral("Busy.tst")));
        QVERIFY(f.prompts.lastText().contains(QStringLiteral("Nothing was saved.")));
        QVERIFY(QFileInfo(f.path(QStringLiteral("Busy.tst/inside"))).isDir());
        QCOMPARE(QString::fromStdString(f.store().TestName), QStringLiteral("Old"));
        QCOMPARE(f.form1().windowTitle(), QStringLiteral("Quorrix - Old"));
        QVERIFY(f.store().SaveWrong);
        QVERIFY(f.form1().siqs->isChecked());
        QCOMPARE(f.store().WrongCount, 1);
        QVERIFY(f.app->form3().isVisible());
        QCOMPARE(f.app->form3().Text1->text(), QStringLiteral("Busy"));
    }

    // The file name holds the heading and ".tst"; a heading as long as the
    // folder's names allow is saved, a longer one refused with the limit.
    void longHeadings_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("saved");
        const QString accented = QString(125, QChar(0xe9)); // two bytes each
        QTest::newRow("234 bytes") << QString(234, QLatin1Char('a')) << true;
        QTest::newRow("251 bytes, the longest") << QString(251, QLatin1Char('a')) << true;
        QTest::newRow("251 bytes with accents") << accented + QLatin1Char('a') << true;
        QTest::newRow("252 bytes") << QString(252, QLatin1Char('a')) << false;
        QTest::newRow("252 bytes with accents") << accented + QStringLiteral("aa") << false;
    }
    void longHeadings() {
        QFETCH(QString, heading);
        QFETCH(bool, saved);
        AppFixture f;
        f.twoQuestions();
        f.form1().saveas->trigger();
        Form3& d = f.app->form3();
        d.Text1->setText(heading);
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        const QStringList files =
            QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (saved) {
            QVERIFY2(f.prompts.messages.isEmpty(), qPrintable(f.prompts.lastText()));
            QCOMPARE(files, QStringList{heading + QStringLiteral(".tst")});
            QCOMPARE(f.file(heading + QStringLiteral(".tst")), WholeTwo);
            QCOMPARE(f.form1().windowTitle(), QStringLiteral("Quorrix - ") + heading);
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
        QCOMPARE(d.Text1->text(), heading);
        QCOMPARE(f.form1().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
    }

    // A test file the user cannot write is refused, as a read-only "rots"
    // is; nothing changes, and the Save As dialog stays open.
    void readOnlyTestIsKept_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("Save Test") << "savetest";
        QTest::newRow("Save Test As") << "saveas";
    }
    void readOnlyTestIsKept() {
        QFETCH(QString, command);
        AppFixture f;
        f.twoQuestions();
        secondWasWrong(f);
        f.store().TestName = "Maths";
        f.form1().siqs->trigger();
        f.writeFile(QStringLiteral("Maths.tst"), EmptySubset);
        QVERIFY(QFile::setPermissions(f.path(QStringLiteral("Maths.tst")),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        f.form1().findChild<QAction*>(command)->trigger();
        Form3& d = f.app->form3();
        if (command == QLatin1String("saveas"))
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
        QCOMPARE(f.form1().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QVERIFY(f.store().SaveWrong);
        QVERIFY(f.form1().siqs->isChecked());
        QCOMPARE(f.store().WrongCount, 1);
        QCOMPARE(d.isVisible(), command == QLatin1String("saveas"));
    }

    // The offer at the end of a run, after Save Incorrect Questions.
    void offerAtTheEndOfARun_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("offered");
        QTest::newRow("a wrong mark") << "nonsense" << true;
        QTest::newRow("all right") << "a1" << false;
    }
    void offerAtTheEndOfARun() {
        QFETCH(QString, answer);
        QFETCH(bool, offered);
        AppFixture f;
        f.twoQuestions();
        f.store().Quests[1].QType.clear();
        f.form1().incsave->trigger();
        QTest::mouseClick(f.app->form3().Command2, Qt::LeftButton);
        f.form1().runtest->trigger();
        QTest::keyClicks(f.form1().Text1, answer);
        QTest::keyClick(f.form1().Text1, Qt::Key_Return);
        QMetaObject::invokeMethod(f.form1().Timer1, "timeout");
        QCOMPARE(f.form1().runtest->text(), QStringLiteral("&Run Test"));
        QCOMPARE(f.prompts.messages.last().title, QStringLiteral("Marks"));
        QCOMPARE(f.app->form3().isVisible(), offered);
        if (offered) {
            QCOMPARE(f.app->form3().windowModality(), Qt::NonModal);
            typeHeadingAndOk(f, QStringLiteral("Practice"));
            QCOMPARE(f.file(QStringLiteral("Practice.tst")),
                     QByteArray(" 1\r\n 0\r\n 0\r\nDC\r\nQ1\r\nA1\r\n||\r\n"));
        }
    }

    void optionAloneOffersNothing() {
        AppFixture f;
        f.twoQuestions();
        f.store().Quests[1].QType.clear();
        f.form1().siqs->trigger();
        f.form1().runtest->trigger();
        QTest::keyClick(f.form1().Text1, Qt::Key_Return);
        QMetaObject::invokeMethod(f.form1().Timer1, "timeout");
        QCOMPARE(f.form1().runtest->text(), QStringLiteral("&Run Test"));
        QVERIFY(!f.app->form3().isVisible());
    }
};

QTEST_MAIN(TestSaving)
#include "tst_saving.moc"
