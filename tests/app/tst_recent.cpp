// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"
#include "dialogs/loadtestdialog.h"
#include "dialogs/saveasdialog.h"
#include "mainwin/mainwindow.h"
#include "tests/support/appfixture.h"
#include "tests/support/startedin.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {
// Two questions, so a test that opens this file can be told from one that opens French, which has
// one: choosingOpensTheTest looks for a count of 2 and for "3 x 3?" at index 1.
const QByteArray Maths =
    " 2\r\n 1\r\n 1\r\nDC\r\n2 + 2?\r\n4\r\nMC\r\n3 x 3?\r\n9\r\n6\r\n12\r\n|\r\n||\r\n";
const QByteArray French = " 1\r\n 0\r\n 1\r\nDC\r\nchat?\r\ncat\r\n|\r\n||\r\n";

// Stands between a test's name and its folder in the text of an entry, as in "&1 Maths", the dash,
// then the folder.
const QString Dash = QStringLiteral(" \u2014 ");

QMenu* recentMenu(const MainWindow& w) {
    return controls::named<QMenu>(w, QStringLiteral("recentMenu"));
}

// The entries of Recent Tests, by their texts, in their order.
QStringList recentEntries(const MainWindow& w) {
    QStringList texts;
    const QList<QAction*> actions = recentMenu(w)->actions();
    for (int i = 0; i < actions.size(); ++i) {
        // The action at position i must be named recentTest(i + 1), since the tests below choose
        // entries by that name: "recentTest2" has to be the second one. A wrong name gives a list
        // of one "misnamed" text, so the caller's comparison fails and shows the name found.
        if (actions.at(i)->objectName() != QStringLiteral("recentTest%1").arg(i + 1))
            return {QStringLiteral("misnamed ") + actions.at(i)->objectName()};
        texts << actions.at(i)->text();
    }
    return texts;
}

// Emits the dialog's signal itself instead of picking a line in its list. The name goes without
// ".tst" and as raw bytes, so that one that is no UTF-8 text can be passed too.
void openTest(AppFixture& f, const QByteArray& name) {
    controls::choose(f.mainWindow(), "openTestAction");
    emit f.app->loadTestDialog().loadRequested(name);
    f.app->loadTestDialog().hide();
}

void saveAs(AppFixture& f, const QString& heading) {
    controls::choose(f.mainWindow(), "saveAsAction");
    // Typed keys go into whatever the box already holds, so it is emptied first; otherwise an
    // earlier heading would be mixed into the new name.
    controls::headingBox(f.app->saveAsDialog())->clear();
    QTest::keyClicks(controls::headingBox(f.app->saveAsDialog()), heading);
    QTest::mouseClick(f.app->saveAsDialog().okButton(), Qt::LeftButton);
}
} // namespace

class TestRecent : public QObject {
    Q_OBJECT
private slots:
    // Each step puts its test first, once; the list holds eight at most.
    void listFollowsOpensAndSaves_data() {
        // "line" takes a file name with its ".tst", while "open" and "saveas" take the bare name.
        QTest::addColumn<QStringList>("steps"); // "open X", "line X", "save", "saveas X"
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << QStringList{} << QStringList{};
        QTest::newRow("open") << QStringList{"open Maths"} << QStringList{"Maths"};
        QTest::newRow("command line then open")
            << QStringList{"line French.tst", "open Maths"} << QStringList{"Maths", "French"};
        QTest::newRow("opened again moves first, once")
            << QStringList{"open Maths", "open French", "open Maths"}
            << QStringList{"Maths", "French"};
        // Saving under a new name adds that name and leaves the old one listed: Maths, then Sums
        // before it, then French before both.
        QTest::newRow("save as") << QStringList{"open Maths", "saveas Sums", "open French"}
                                 << QStringList{"French", "Sums", "Maths"};
        // French is already first when it is saved, so the order stays and no second French
        // appears.
        QTest::newRow("save") << QStringList{"open Maths", "open French", "save"}
                              << QStringList{"French", "Maths"};
        QTest::newRow("save puts first")
            << QStringList{"open French", "open Maths", "line French.tst", "open Maths", "save"}
            << QStringList{"Maths", "French"};
        // Ten saves, T1 to T10, push the oldest two off the end: T10 down to T3 remain, newest
        // first.
        QStringList ten;
        QStringList newestEight;
        for (int i = 1; i <= 10; ++i)
            ten << QStringLiteral("saveas T%1").arg(i);
        for (int i = 10; i >= 3; --i)
            newestEight << QStringLiteral("T%1").arg(i);
        QTest::newRow("eight at most") << ten << newestEight;
    }
    void listFollowsOpensAndSaves() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        // A new fixture for each row, so that every row starts from an empty list, as the row
        // "none" expects.
        AppFixture f;
        f.writeFile("Maths.tst", Maths);
        f.writeFile("French.tst", French);
        for (const QString& step : steps) {
            // The first word is the action and all after the first space is the name, so a name
            // may hold spaces. For "save" the name is empty and unused. A word not matched below
            // is taken as "saveas".
            const QString what = step.section(QLatin1Char(' '), 0, 0);
            const QString name = step.section(QLatin1Char(' '), 1);
            if (what == "open")
                openTest(f, name.toUtf8());
            else if (what == "line")
                QVERIFY(f.app->openFromOutside(name.toUtf8()));
            else if (what == "save")
                controls::choose(f.mainWindow(), "saveTestAction");
            else
                saveAs(f, name);
        }
        QCOMPARE(f.prompts.messages.size(), 0);
        QStringList texts;
        // The entries count from 1, and the "&" makes the digit the key that chooses the entry in
        // the open menu.
        for (int i = 0; i < expected.size(); ++i)
            texts << QStringLiteral("&%1 ").arg(i + 1) + expected.at(i) + Dash + f.folder;
        QCOMPARE(recentEntries(f.mainWindow()), texts);
        // With nothing to offer, the menu itself is disabled.
        QCOMPARE(recentMenu(f.mainWindow())->isEnabled(), !expected.isEmpty());
    }

    // Chosen from the list, a test of the working folder opens as from the
    // command line and comes first.
    void choosingOpensTheTest() {
        AppFixture f;
        f.writeFile("Maths.tst", Maths);
        f.writeFile("French.tst", French);
        openTest(f, "Maths");
        openTest(f, "French");
        // French was opened last and is first, so the second entry is Maths.
        controls::choose(f.mainWindow(), "recentTest2");
        QCOMPARE(f.prompts.messages.size(), 0);
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - Maths"));
        QCOMPARE(f.store().QuestCount, 2);
        QCOMPARE(f.store().Quests[1].QText, std::string("3 x 3?"));
        QCOMPARE(recentEntries(f.mainWindow()),
                 (QStringList{"&1 Maths" + Dash + f.folder, "&2 French" + Dash + f.folder}));
    }

    // A test gone since is told with "Error" and taken off; the test shown
    // stays.
    void goneTestIsDropped() {
        AppFixture f;
        f.writeFile("Maths.tst", Maths);
        f.writeFile("French.tst", French);
        openTest(f, "Maths");
        openTest(f, "French");
        // Removed only after both opens, so that the entry is still listed, in second place, when
        // it is chosen.
        QVERIFY(QFile::remove(f.path("Maths.tst")));
        controls::choose(f.mainWindow(), "recentTest2");
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(f.prompts.messages.first().text,
                 "The test " + f.path("Maths.tst") +
                     " is no longer there. It is taken off the list of recent tests.");
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - French"));
        QCOMPARE(recentEntries(f.mainWindow()), QStringList{"&1 French" + Dash + f.folder});
    }

    // The list is kept in the settings: a second start offers it, and a
    // name that is no UTF-8 text opens from it as it was.
    void keptAcrossStarts() {
        // Both folders are declared before the fixtures and so outlive them; the second start
        // finds the same settings and the same tests.
        QTemporaryDir config;
        QTemporaryDir work;
        // The byte e9 opens a sequence of three in UTF-8, and none follows it here, so the name
        // can't be decoded and encoded again without loss.
        const QByteArray odd = "caf\xe9";
        {
            // The inner block ends the first program before the second one starts and reads the
            // settings.
            AppFixture first(AppFixture::Shown, work.path(), QString(), config.path());
            first.writeFile("Maths.tst", Maths);
            QVERIFY(first.writeRawFile(odd + ".tst", French));
            openTest(first, "Maths");
            openTest(first, odd);
            QCOMPARE(first.prompts.messages.size(), 0);
        }
        AppFixture second(AppFixture::Shown, work.path(), QString(), config.path());
        const QStringList entries = recentEntries(second.mainWindow());
        QCOMPARE(entries.size(), 2);
        // Only the Maths entry is compared as text; the odd name is checked by its bytes once it
        // is opened.
        QCOMPARE(entries.at(1), "&2 Maths" + Dash + work.path());
        controls::choose(second.mainWindow(), "recentTest1");
        QCOMPARE(second.prompts.messages.size(), 0);
        QCOMPARE(second.store().TestName, odd.toStdString());
        QCOMPARE(second.store().Quests[0].QText, std::string("chat?"));

        // A fixture of its own settings sees none of them.
        AppFixture other;
        QCOMPARE(recentEntries(other.mainWindow()), QStringList{});
    }

    // A test of another folder moves the program there, as one given at
    // start does: Open Test lists that folder and saves go into it.
    void followsIntoAnotherFolder() {
        QTemporaryDir config;
        QTemporaryDir top;
        // The temporary folder may be reached through a symbolic link, while the current directory
        // is reported resolved. Without the canonical form the comparisons of paths below could
        // fail.
        const QByteArray start = QByteArray::fromStdString(
            std::filesystem::canonical(top.path().toStdString()).native());
        for (const char* sub : {"/one", "/two"})
            QVERIFY(QDir().mkpath(QFile::decodeName(start + sub)));
        {
            // An earlier run in "two" leaves French in the shared settings, so that the later run
            // in "one" has an entry from another folder.
            AppFixture there(AppFixture::Shown, QFile::decodeName(start + "/two"), QString(),
                             config.path());
            there.writeFile("French.tst", French);
            openTest(there, "French");
        }
        const StartedIn started((start + "/one").toStdString());
        QVERIFY(started.entered());
        // The working folder is given as ".", yet the entry for Maths must show the full path of
        // "one", or it would mean another folder after the move.
        AppFixture f(AppFixture::Shown, QStringLiteral("."), QString(), config.path());
        f.writeFile("Maths.tst", Maths);
        openTest(f, "Maths");
        // Maths, just opened, is first; the second entry is French, kept from the run in "two".
        controls::choose(f.mainWindow(), "recentTest2");
        QCOMPARE(f.prompts.messages.size(), 0);
        QCOMPARE(f.mainWindow().windowTitle(), QStringLiteral("Quorrix - French"));
        QCOMPARE(QFile::encodeName(QDir::currentPath()), start + "/two");
        controls::choose(f.mainWindow(), "openTestAction");
        // "two" holds French alone. The single line shows that the dialog lists the new folder,
        // though the count by itself would be 1 for "one" as well.
        QCOMPARE(controls::testList(f.app->loadTestDialog())->count(), 1);
        f.app->loadTestDialog().hide();
        saveAs(f, QStringLiteral("Kept"));
        QVERIFY(QFile::exists(QFile::decodeName(start + "/two/Kept.tst")));
        QVERIFY(!QFile::exists(QFile::decodeName(start + "/one/Kept.tst")));
        // Each entry keeps the folder of its own test: the move to "two" doesn't change where
        // Maths is said to be.
        QCOMPARE(recentEntries(f.mainWindow()),
                 (QStringList{"&1 Kept" + Dash + QFile::decodeName(start + "/two"),
                              "&2 French" + Dash + QFile::decodeName(start + "/two"),
                              "&3 Maths" + Dash + QFile::decodeName(start + "/one")}));
    }
};

QTEST_MAIN(TestRecent)
#include "tst_recent.moc"
