// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/testheadings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

// Checks how test files in a folder become a sorted list of headings. The data rows run ordered()
// on plain string lists, each also reversed. The two folder tests write real files into a
// temporary directory, list it with inFolder(), and compare the headings shown and, in the second,
// the names kept beside them. The expected order compares headings with case folded, and lets case
// decide only between headings that are otherwise alike.
class TestTestHeadings : public QObject {
    Q_OBJECT
private slots:
    void ordered_data() {
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("case does not order") << QStringList{"biology", "Chemistry", "Algebra"}
                                             << QStringList{"Algebra", "biology", "Chemistry"};
        QTest::newRow("a heading before the same one longer")
            << QStringList{"Maths 2", "Maths"} << QStringList{"Maths", "Maths 2"};
        // Folded, "maths" and "Maths" tie, so the capital decides; "Maths 2" still comes after
        // both, which a plain comparison by character code would put before "maths".
        QTest::newRow("alike but for case: capitals first, before the longer one")
            << QStringList{"maths", "Maths 2", "Maths"} << QStringList{"Maths", "maths", "Maths 2"};
        QTest::newRow("accented capitals fold too")
            << QStringList{"ölbild", "Zoo", "Ölbild"} << QStringList{"Zoo", "Ölbild", "ölbild"};
        // Letters go by code, not by a language's alphabet: é (U+00E9) is above z (U+007A).
        QTest::newRow("an accented letter after the plain ones")
            << QStringList{"Élan", "zebra", "elan"} << QStringList{"elan", "zebra", "Élan"};
        // Nothing is normalized: the decomposed form starts with a plain e and so precedes "f",
        // while the precomposed one starts with U+00E9 and follows it.
        QTest::newRow("a combining accent by its letter")
            << QStringList{"\u00e9t\u00e9", "e\u0301te\u0301", "f"}
            << QStringList{"e\u0301te\u0301", "f", "\u00e9t\u00e9"};
        // The signs [ and _ lie between Z and a in ASCII, so folding to capitals would put them
        // after the letters instead of before.
        QTest::newRow("capitals folded before signs between the cases are weighed")
            << QStringList{"Zebra", "_draft", "apple", "[notes", "ZOO"}
            << QStringList{"[notes", "_draft", "apple", "Zebra", "ZOO"};
        QTest::newRow("plain and accented headings in one list")
            << QStringList{"Quiz", "Été", "quiz 2", "QUIZ", "été", "Abc"}
            << QStringList{"Abc", "QUIZ", "Quiz", "quiz 2", "Été", "été"};
        QTest::newRow("no heading first") << QStringList{"a", ""} << QStringList{"", "a"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void ordered() {
        QFETCH(QStringList, headings);
        QFETCH(QStringList, listed);
        QCOMPARE(testheadings::ordered(headings), listed);
        // Whatever order the system gave them in.
        std::reverse(headings.begin(), headings.end());
        // The reversed input catches ties left in the order they arrived, as a stable sort would
        // leave them.
        QCOMPARE(testheadings::ordered(headings), listed);
    }

    // The folder's tests by heading, the names decoded, in the listed order.
    void inFolder() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // maths.tst and Maths.tst must be two files, so this needs a file system that tells case
        // apart.
        for (const char* name :
             {"maths.tst", "Maths.tst", "R\u00e9sum\u00e9.tst", "Maths 2.tst", "notes.txt"}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A directory with the right ending must not be listed, nor must notes.txt above.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Folder.tst")));
        QCOMPARE(testheadings::inFolder(QDir(dir.path())).shown,
                 (QStringList{"Maths", "maths", "Maths 2", "R\u00e9sum\u00e9"}));
        // A folder that doesn't exist gives an empty list.
        QCOMPARE(testheadings::inFolder(QDir(dir.filePath(QStringLiteral("missing")))).shown,
                 QStringList{});
    }

    // Each row keeps its file's name as the system gave it, beside the
    // heading shown, sorted with it.
    void inFolderKeepsTheNames() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Two of these names are not valid UTF-8, so they are written through std::ofstream as raw
        // bytes rather than through a QString.
        for (const char* name : {"b\xe9.tst", "a.tst", "B\xc3\xa9.tst", "\xff.tst"}) {
            std::ofstream file(QFile::encodeName(dir.path()).toStdString() + '/' + name);
            QVERIFY(file.good());
        }
        const testheadings::Listing listing = testheadings::inFolder(QDir(dir.path()));
        // A byte that can't be decoded is shown as a backslash escape, and the sort goes by that
        // text: the backslash (0x5C) comes before "a", and in the second place before é.
        QCOMPARE(listing.shown, (QStringList{"\\xFF", "a", "b\\xE9", "B\u00e9"}));
        // By its raw byte "\xff" would come last; it stands first because the names follow the
        // order of the headings.
        QCOMPARE(listing.names, (std::vector<std::string>{"\xff", "a", "b\xe9", "B\xc3\xa9"}));
    }
};

QTEST_GUILESS_MAIN(TestTestHeadings)
#include "tst_testheadings.moc"
