// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/testfolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// What a row puts into the folder under its name.
enum class Entry { File, Folder, LinkToFile, LinkToFolder, DanglingLink, Pipe, LinkToDevice };

// Creates an empty file, so the listing can judge it by name and kind alone. With O_EXCL a name
// already taken, even by a dangling link, makes the open fail instead of reusing what is there.
bool makeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    return fd >= 0 && ::close(fd) == 0;
}

// Passes the name to the system as raw bytes, without any Qt encoding, so a row can use bytes that
// are not UTF-8. False means that a system call failed and the folder may hold half of a pair.
bool make(const std::string& folder, const std::string& name, Entry entry) {
    const std::string path = folder + '/' + name;
    switch (entry) {
    case Entry::File:
        return makeFile(path);
    case Entry::Folder:
        return ::mkdir(path.c_str(), 0755) == 0;
    // The link's text is relative and is resolved from the folder that holds the link, wherever
    // the temporary folder lies.
    case Entry::LinkToFile:
        // The target's own name is no test's.
        return makeFile(folder + "/target") && ::symlink("target", path.c_str()) == 0;
    case Entry::LinkToFolder:
        return ::mkdir((folder + "/target").c_str(), 0755) == 0 &&
               ::symlink("target", path.c_str()) == 0;
    // The target's name has the suffix too, but nothing is created under it, so following the link
    // fails.
    case Entry::DanglingLink:
        return ::symlink("missing.tst", path.c_str()) == 0;
    // Opening a pipe for reading blocks until a writer comes, so a listing that opened its
    // candidates would hang here.
    case Entry::Pipe:
        return ::mkfifo(path.c_str(), 0644) == 0;
    case Entry::LinkToDevice:
        return ::symlink("/dev/null", path.c_str()) == 0;
    }
    // The seven enumerators return above; this line serves a value outside them.
    return false;
}

// The stems listed, sorted: the system gives them in no order of its own.
QByteArrayList listed(const std::string& folder) {
    QByteArrayList stems;
    // The stems cross into QByteArray byte for byte, with no decoding that could alter the names
    // that are not UTF-8.
    for (const std::string& stem : testfolder::testFileStems(folder))
        stems << QByteArray::fromStdString(stem);
    // QByteArray compares by byte value, so capitals come before small letters: "Maths 2" sorts
    // before "maths".
    std::sort(stems.begin(), stems.end());
    return stems;
}
} // namespace

// QTest needs the metatype to store the enum in a data column. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Entry)

class TestTestFolder : public QObject {
    Q_OBJECT
private slots:
    // One entry in a folder of its own: listed under its stem, or not at all.
    void oneEntry_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<bool>("kept");
        // Read only when kept is true; otherwise oneEntry compares with an empty list.
        QTest::addColumn<QByteArray>("stem");
        QTest::newRow("a test file")
            << QByteArray("Maths.tst") << Entry::File << true << QByteArray("Maths");
        QTest::newRow("a hidden one")
            << QByteArray(".x.tst") << Entry::File << true << QByteArray(".x");
        QTest::newRow("only the suffix: no heading")
            << QByteArray(".tst") << Entry::File << true << QByteArray();
        QTest::newRow("a space before the suffix")
            << QByteArray("Maths 2.tst") << Entry::File << true << QByteArray("Maths 2");
        // A hex escape swallows every hex digit after it. The s here ends it, but a letter from a
        // to f in that place would need the literal split in two.
        QTest::newRow("UTF-8 kept as it is")
            << QByteArray("R\xC3\xA9sum\xC3\xA9.tst") << Entry::File << true
            << QByteArray("R\xC3\xA9sum\xC3\xA9");
        // Needs a file system that takes any bytes in a name; where one refuses them, the row
        // fails at make, before the listing.
        QTest::newRow("bytes that are no UTF-8 kept as they are")
            << QByteArray("\xE9t\xE9.tst") << Entry::File << true << QByteArray("\xE9t\xE9");
        QTest::newRow("suffix in capitals")
            << QByteArray("Upper.TST") << Entry::File << false << QByteArray();
        QTest::newRow("another suffix")
            << QByteArray("notes.txt") << Entry::File << false << QByteArray();
        QTest::newRow("suffix not at the end")
            << QByteArray("Maths.tst.bak") << Entry::File << false << QByteArray();
        QTest::newRow("suffix without its dot")
            << QByteArray("tst") << Entry::File << false << QByteArray();
        QTest::newRow("a folder") << QByteArray("a.tst") << Entry::Folder << false << QByteArray();
        QTest::newRow("a link to a regular file")
            << QByteArray("Linked.tst") << Entry::LinkToFile << true << QByteArray("Linked");
        QTest::newRow("a link to a folder")
            << QByteArray("Linked.tst") << Entry::LinkToFolder << false << QByteArray();
        QTest::newRow("a dangling link")
            << QByteArray("Broken.tst") << Entry::DanglingLink << false << QByteArray();
        QTest::newRow("a named pipe")
            << QByteArray("pipe.tst") << Entry::Pipe << false << QByteArray();
        QTest::newRow("a link to a device")
            << QByteArray("Null.tst") << Entry::LinkToDevice << false << QByteArray();
    }
    void oneEntry() {
        QFETCH(QByteArray, name);
        QFETCH(Entry, entry);
        QFETCH(bool, kept);
        QFETCH(QByteArray, stem);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A fresh folder for each row keeps the "target" of one link row from colliding with that
        // of another.
        const std::string folder = QFile::encodeName(dir.path()).toStdString();
        QVERIFY(make(folder, name.toStdString(), entry));
        QCOMPARE(listed(folder), kept ? QByteArrayList{stem} : QByteArrayList{});
    }

    void everyTestOfTheFolder() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string folder = QFile::encodeName(dir.path()).toStdString();
        // "Maths.tst" and "maths.tst" are two files only where the file system tells case apart;
        // elsewhere O_EXCL makes the second fail.
        for (const char* name : {"Maths.tst", "maths.tst", "Maths 2.tst", ".tst", "notes.txt"})
            QVERIFY(makeFile(folder + '/' + name));
        QVERIFY(make(folder, "Folder.tst", Entry::Folder));
        // The folder may be named with a final slash.
        const QByteArrayList expected{"", "Maths", "Maths 2", "maths"};
        QCOMPARE(listed(folder), expected);
        QCOMPARE(listed(folder + '/'), expected);
    }

    void noFolderNoTests_data() {
        QTest::addColumn<QString>("under"); // inside the temporary folder
        QTest::newRow("a missing folder") << "missing";
        // Names the file that noFolderNoTests creates, so the path exists but cannot be opened as
        // a folder.
        QTest::newRow("a test file, not a folder") << "Maths.tst";
        QTest::newRow("inside a missing folder") << "missing/deeper";
    }
    void noFolderNoTests() {
        QFETCH(QString, under);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Made for every row, so a listing that fell back to the parent folder would return
        // "Maths" and be noticed.
        QVERIFY(
            makeFile(QFile::encodeName(dir.filePath(QStringLiteral("Maths.tst"))).toStdString()));
        QCOMPARE(listed(QFile::encodeName(dir.filePath(under)).toStdString()), QByteArrayList{});
    }
};

QTEST_GUILESS_MAIN(TestTestFolder)
#include "tst_testfolder.moc"
