// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/panelstatusbar.h"
#include "tests/support/controls.h"
#include "tests/support/pipefeeder.h"
#include "widgets/backcolour.h"
#include "widgets/filereason.h"
#include "widgets/lineshape.h"
#include "widgets/picturefile.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Tests the small helpers under the main window: places in twips, back colours, the line shape,
// the status bar's panels, the picture loader and the wording of file errors. The tests share no
// state, and those that need files build them in a temporary folder of their own. The panel test
// depends on the event loop and waits for painting to settle before it counts. The two tests of
// reasons work as a pair: one compares exact sentences, the other goes through the codes to find
// one without words of its own.
class TestHelpers : public QObject {
    Q_OBJECT
private slots:
    // A place set in twips reads back exactly, whatever pixel it lands on,
    // and setting one side keeps the other three.
    void twipsReadBackAsSet() {
        QWidget parent;
        QLineEdit box(&parent);
        box.setGeometry(10, 20, 30, 40);
        // Before a place has been set in twips it is worked out from the pixels, at 15 twips each:
        // 10 pixels give 150 and 40 give 600.
        QCOMPARE(twips::left(&box), 150.0);
        QCOMPARE(twips::height(&box), 600.0);

        twips::setGeometry(&box, 1507.5, 22.25, 2415, 285);
        // The pixels are the twips divided by 15 and rounded: 1507.5 is 100.5 and becomes 101,
        // 22.25 is about 1.48 and becomes 1, while 2415 and 285 give 161 and 19 evenly.
        QCOMPARE(box.geometry(), QRect(101, 1, 161, 19));
        twips::setTop(&box, 3000.4);
        twips::setWidth(&box, 7.5);
        // Worked back from pixel 101 the left side would be 1515, and the width of one pixel would
        // be 15. The exact values therefore have to be kept apart from the widget's geometry.
        QCOMPARE(twips::left(&box), 1507.5);
        QCOMPARE(twips::top(&box), 3000.4);
        QCOMPARE(twips::width(&box), 7.5);
        QCOMPARE(twips::height(&box), 285.0);
        QCOMPARE(box.geometry(), QRect(101, 200, 1, 19));
        // Negative places and a height of zero are kept as they are, not clamped: -45 twips is
        // pixel -3.
        twips::setLeft(&box, -45);
        twips::setHeight(&box, 0);
        QCOMPARE(twips::left(&box), -45.0);
        QCOMPARE(twips::top(&box), 3000.4);
        QCOMPARE(box.geometry(), QRect(-3, 200, 1, 0));
    }

    // Asking for the colour a control already has still fills a label's
    // background, and any colour reads back as set.
    void backColours() {
        QWidget parent;
        QLabel label(&parent);
        const QColor inherited = label.palette().color(label.backgroundRole());
        backcolour::set(&label, inherited);
        // A label does not paint its own background unless autoFillBackground is on, so skipping
        // the call because the colour is unchanged would leave it transparent.
        QVERIFY(label.autoFillBackground());
        QCOMPARE(backcolour::of(&label), inherited);

        QLineEdit box(&parent);
        // Red comes twice so that setting the colour already held is covered for a line edit too.
        for (const QColor& c : {backcolour::red(), backcolour::red(), backcolour::green(),
                                backcolour::systemWindowBackground()}) {
            backcolour::set(&box, c);
            QCOMPARE(backcolour::of(&box), c);
        }
    }

    // A line asks for a repaint only when what is drawn changes.
    void lineRepaints() {
        int asked = 0;
        LineShape line([&asked] { ++asked; });
        line.setStart(10, 20);
        line.hide();
        QCOMPARE(asked, 0); // never drawn: nothing to repaint
        line.show();
        QCOMPARE(asked, 1);
        line.show();
        // A new line ends at (0, 0), so this changes nothing, and neither does the second show().
        line.setEnd(0, 0);
        QCOMPARE(asked, 1); // no change
        line.setEnd(30, 40.5);
        line.setStart(10, 21);
        // Moving the end and moving the start of a visible line ask once each, which takes the
        // count from 1 to 3.
        QCOMPARE(asked, 3);
        line.hide();
        line.setStart(1, 1);
        // Hiding asks once, to clear the line from view. The move after it asks for nothing, yet
        // the new start is stored, as X1() shows.
        QCOMPARE(asked, 4);
        QCOMPARE(line.X1(), 1.0);
        QCOMPARE(line.Y2(), 40.5);
    }

    // The panels fill the bar's height, and a panel whose text changes is
    // repainted alone: the bar beneath it, but no other panel.
    void panelRepaintsAlone() {
        // Counts paint events for each watched object. It is declared before the window, so it
        // outlives the panels it is installed on.
        struct PaintCount : QObject {
            QMap<QObject*, int> paints;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    ++paints[watched];
                // Returning false lets the event go on, so the panels are still painted.
                return false;
            }
        } count;
        QMainWindow window;
        auto* bar = new PanelStatusBar(&window);
        window.setStatusBar(bar);
        auto panel = [&window](int n) { return controls::panel(window, PanelStatusBar::Panel(n)); };
        for (int n = 0; n < PanelStatusBar::PanelCount; ++n)
            panel(n)->installEventFilter(&count);
        // Wide enough for every panel: a narrower window cuts the last off.
        window.resize(bar->sizeHint().width() + 20, 200);
        window.show();
        // The map gets an entry when a panel is first painted, so its size is the number of
        // different panels painted so far.
        QTRY_COMPARE(count.paints.size(), PanelStatusBar::PanelCount); // the first paint
        // Whatever repaint the showing still has pending goes through first.
        auto settled = [&count] {
            // Counting starts anew on each try, so this is true only when a whole round of events
            // has brought no paint to a panel. Otherwise a late paint from showing the window
            // could be taken for one caused by the new text.
            count.paints.clear();
            QApplication::processEvents();
            return count.paints.isEmpty();
        };
        QTRY_VERIFY(settled());
        for (int n = 0; n < PanelStatusBar::PanelCount; ++n) {
            const QRect place = panel(n)->geometry();
            // A panel's geometry is relative to its parent, and the bar's rect() is in the bar's
            // own coordinates.
            QVERIFY(bar->rect().contains(place));
            QVERIFY(place.height() >= panel(n)->fontMetrics().height());
        }

        count.paints.clear();
        bar->setPanelText(PanelStatusBar::Right, QStringLiteral("Correct 12 (100%)"));
        QLabel* right = panel(PanelStatusBar::Right);
        QTRY_VERIFY(count.paints.contains(right));
        // The wait above ends as soon as the right panel is painted. This round lets a paint of
        // another panel arrive as well, so that the comparison below would catch it.
        QApplication::processEvents();
        // Only panels have the filter, so the repaint of the bar beneath does not appear here.
        QCOMPARE(count.paints.keys(), QList<QObject*>{right});
        QCOMPARE(right->text(), QStringLiteral("Correct 12 (100%)"));
    }

    // The one loader of question pictures: only a regular file is read, at
    // once, whatever the name leads to. A pipe's writer hands a whole
    // picture to any reader that waits for it.
    void pictureFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loads");
        QTest::newRow("a picture") << "pic.bmp" << true;
        QTest::newRow("a link to a picture") << "link.bmp" << true;
        // Qt reads "@2x" in a file name as a picture for screens of double density and would set
        // its pixel ratio to 2. The loader must ignore that, or the picture would count as half
        // its size.
        QTest::newRow("named as drawn at twice the size") << "pic@2x.bmp" << true;
        QTest::newRow("a named pipe") << "pipe.bmp" << false;
        QTest::newRow("a link to a named pipe") << "topipe.bmp" << false;
        QTest::newRow("a link to a device") << "zero.bmp" << false;
        QTest::newRow("a folder") << "folder.bmp" << false;
        QTest::newRow("not a picture") << "notes.bmp" << false;
        QTest::newRow("missing") << "missing.bmp" << false;
        QTest::newRow("no name") << "" << false;
    }
    void pictureFiles() {
        QFETCH(QString, name);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(folder.filePath(QStringLiteral("pic.bmp"))));
        QVERIFY(picture.save(folder.filePath(QStringLiteral("pic@2x.bmp"))));
        QByteArray bmp;
        QBuffer buffer(&bmp);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "BMP"));
        // The pipe is fed a complete, valid BMP. A loader that opened it would get a picture, and
        // the row would fail because something loaded.
        PipeFeeder pipe(
            QFile::encodeName(folder.filePath(QStringLiteral("pipe.bmp"))).toStdString(),
            bmp.toStdString());
        QVERIFY(pipe.made());
        // The target is a bare name, which the system resolves from the folder the link is in, not
        // from the working directory.
        QVERIFY(
            QFile::link(QStringLiteral("pic.bmp"), folder.filePath(QStringLiteral("link.bmp"))));
        QVERIFY(
            QFile::link(QStringLiteral("pipe.bmp"), folder.filePath(QStringLiteral("topipe.bmp"))));
        // Reading /dev/zero never reaches an end, so the loader has to turn it down before it
        // tries to read it all.
        QVERIFY(
            QFile::link(QStringLiteral("/dev/zero"), folder.filePath(QStringLiteral("zero.bmp"))));
        QVERIFY(folder.mkdir(QStringLiteral("folder.bmp")));
        QFile notes(folder.filePath(QStringLiteral("notes.bmp")));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a picture\n") > 0);
        // Closing writes out the buffered text, so the loader meets a file with contents that are
        // no picture, not an empty one.
        notes.close();

        // The empty name is passed as it is, because filePath() would turn it into the path of the
        // folder.
        const QPixmap loaded = picturefile::load(name.isEmpty() ? name : folder.filePath(name));
        QCOMPARE(loaded.isNull(), !loads);
        if (loads) {
            // At its own size: label places are measured on it.
            QCOMPARE(loaded.size(), QSize(30, 20));
            QCOMPARE(loaded.devicePixelRatio(), 1.0);
            QCOMPARE(loaded.toImage().pixelColor(5, 5), QColor(Qt::blue));
        }
    }

    // A picture shown before comes from the cache only while its file is
    // unchanged: one rewritten in place, or replaced by another of the same
    // size, is read anew.
    void changedPictureReadAnew_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("rewritten in place") << false;
        QTest::newRow("replaced by another file") << true;
    }
    void changedPictureReadAnew() {
        QFETCH(bool, replace);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("diagram.png"));
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(path));
        QCOMPARE(picturefile::load(path).toImage().pixelColor(5, 5), QColor(Qt::blue));
        // The second load gives the cache a chance to answer, so the change below is tested
        // against a picture that has been shown before.
        QCOMPARE(picturefile::load(path).toImage().pixelColor(5, 5), QColor(Qt::blue));

        image.fill(Qt::red);
        if (replace) {
            const QString other = folder.filePath(QStringLiteral("other.png"));
            QVERIFY(image.save(other));
            // QFile::rename() does not overwrite an existing file, so the old picture has to go
            // first.
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(other, path));
        } else {
            // A second later, as a user edits a picture; the system's file
            // times may not tell apart two writes within a few
            // milliseconds.
            QVERIFY(image.save(path));
            QFile rewritten(path);
            // Setting the time needs an open file. ReadWrite keeps the contents, where WriteOnly
            // alone would empty the file.
            QVERIFY(rewritten.open(QIODevice::ReadWrite));
            QVERIFY(rewritten.setFileTime(QDateTime::currentDateTime().addSecs(1),
                                          QFileDevice::FileModificationTime));
        }
        QCOMPARE(picturefile::load(path).toImage().pixelColor(5, 5), QColor(Qt::red));
    }

    // The model's reasons in words, each code with its numbers: the words
    // follow "could not be loaded: " or "could not be saved: ", and the
    // numbers are plain digits.
    void reasonTexts_data() {
        QTest::addColumn<FileResult>("result");
        QTest::addColumn<QString>("text");
        using enum FileReason;
        // Holds the codes that have a row. A code with several rows counts once, so the size can
        // be compared with the number of codes at the end.
        QSet<int> covered;
        auto row = [&covered](const char* name, FileResult r, const char* text) {
            QTest::newRow(name) << r << QString::fromUtf8(text);
            covered.insert(static_cast<int>(r.reason));
        };
        // 64 MB is 64 * 1048576 = 67108864 bytes, so this is one byte over. The size still shows
        // as 64.0, and the exact byte count beside it makes the difference visible.
        row("SizeOverLimit", FileResult::failure(SizeOverLimit, {67108865, 64}),
            "the file is 64.0 MB (67108865 bytes), larger than a test can be (at most 64 MB)");
        // Sizes stay in MB however large they are: 1073741824 / 1048576 = 1024.0.
        row("SizeOverLimit, a gigabyte", FileResult::failure(SizeOverLimit, {1073741824, 64}),
            "the file is 1024.0 MB (1073741824 bytes), larger than a test can be (at most 64 MB)");
        // 94476697 / 1048576 is just under 90.1. Rounding would show 90.1, but the tenths are cut
        // off, which gives 90.0.
        row("SizeOverLimit, cut to a tenth", FileResult::failure(SizeOverLimit, {94476697, 64}),
            "the file is 90.0 MB (94476697 bytes), larger than a test can be (at most 64 MB)");
        row("OverLimit", FileResult::failure(OverLimit, {64}),
            "the file is larger than a test can be (at most 64 MB)");
        row("TooLargeToLoad", FileResult::failure(TooLargeToLoad), "the file is too large to load");
        row("NotReadToEnd", FileResult::failure(NotReadToEnd),
            "the file could not be read to its end");
        row("Empty", FileResult::failure(Empty), "the file is empty");
        // failureAt() takes the line number first, and the text names that line.
        row("NoEndLine", FileResult::failureAt(29, NoEndLine),
            "the file ends at line 29 without its end line \"||\"");
        // The two numbers are the lowest and the highest value allowed, in that order.
        row("NumberOutOfRange", FileResult::failureAt(3, NumberOutOfRange, {-32768, 32767}),
            "line 3 holds a number outside -32768 to 32767");
        row("NotWholeNumber", FileResult::failureAt(4, NotWholeNumber),
            "line 4 should hold a whole number");
        // The number is long enough to show a grouping sign such as "123,456", which must not
        // appear; question 1000 below checks the same for question numbers.
        row("NotWholeNumber, far down", FileResult::failureAt(123456, NotWholeNumber),
            "line 123456 should hold a whole number");
        row("NegativeCount", FileResult::failureAt(1, NegativeCount),
            "line 1 holds a negative question count");
        row("NegativeIndex", FileResult::failureAt(2, NegativeIndex),
            "line 2 holds a negative current index");
        // The number is the width of the encoding and goes into the name: 16 gives UTF-16, 32
        // gives UTF-32.
        row("WideText", FileResult::failure(WideText, {16}),
            "it is UTF-16 text, not a Quorrix test");
        row("WideText, 32", FileResult::failure(WideText, {32}),
            "it is UTF-32 text, not a Quorrix test");
        row("IsFolder", FileResult::failure(IsFolder), "it is a folder, not a test file");
        row("IsNamedPipe", FileResult::failure(IsNamedPipe), "it is a named pipe, not a test file");
        row("IsDevice", FileResult::failure(IsDevice), "it is a device, not a test file");
        row("IsSocket", FileResult::failure(IsSocket), "it is a socket, not a test file");
        row("NotRegular", FileResult::failure(NotRegular),
            "it is not a regular file, not a test file");
        row("NoSuchFile", FileResult::failure(NoSuchFile), "there is no such file");
        row("NotAllowedToRead", FileResult::failure(NotAllowedToRead),
            "you are not allowed to read it");
        row("NotOpened", FileResult::failure(NotOpened), "the file could not be opened");
        row("NotWrittenToEnd", FileResult::failure(NotWrittenToEnd),
            "the file could not be written to its end (the disk may be full)");
        row("NoMemoryToWrite", FileResult::failure(NoMemoryToWrite),
            "there was not enough memory to write the file");
        row("WrongChoiceIsListEnd", FileResult::failure(WrongChoiceIsListEnd, {2}),
            "question 2 has a wrong choice that is just \"|\", which a test file cannot hold");
        row("LabelIsListEnd", FileResult::failure(LabelIsListEnd, {1000}),
            "question 1000 has a label that is just \"|\", which a test file cannot hold");
        // 66 MB is 69206016 bytes, so this is 25 bytes more, too few to show in the tenths. Unlike
        // SizeOverLimit, this text gives no byte count.
        row("WouldBeTooLarge", FileResult::failure(WouldBeTooLarge, {69206041, 64}),
            "The test would be 66.0 MB, more than a test can be (64 MB)");
        row("WouldBeTooLarge, a byte over", FileResult::failure(WouldBeTooLarge, {67108865, 64}),
            "The test would be 64.0 MB, more than a test can be (64 MB)");
        row("NoFileName", FileResult::failure(NoFileName), "no file name was given");
        row("FolderInItsPlace", FileResult::failure(FolderInItsPlace),
            "there is a folder of that name in its place");
        row("NoFolder", FileResult::failure(NoFolder), "its folder does not exist");
        row("NameTooLong", FileResult::failure(NameTooLong, {255}),
            "the file name is too long: at most 255 bytes");
        row("ReadOnly", FileResult::failure(ReadOnly), "it is read-only");
        row("DiskFull", FileResult::failure(DiskFull), "the disk is full");
        row("CannotCreate", FileResult::failure(CannotCreate),
            "a file cannot be created in its folder");
        row("NotOpenForWriting", FileResult::failure(NotOpenForWriting),
            "the file was not opened for writing");
        row("NotReplaced", FileResult::failure(NotReplaced), "the old file could not be replaced");
        // A default FileResult is no failure and has no words. Its row also puts the code None
        // into the set, without which the count below would be one short.
        row("None, no failure", FileResult(), "");
        // A row for every code.
        QCOMPARE(covered.size(), FileReasonCount);
    }
    void reasonTexts() {
        QFETCH(FileResult, result);
        QFETCH(QString, text);
        QCOMPARE(filereason::text(result), text);
    }

    // Every code has words of its own: a new code without a row above is
    // shown as nothing, or as another's words.
    void everyReasonHasWords() {
        QSet<QString> texts;
        // The loop relies on the codes running without a gap from None at 0, which is left out
        // because its text is empty, up to FileReasonCount.
        for (int code = 1; code < FileReasonCount; ++code) {
            const FileReason reason = static_cast<FileReason>(code);
            // The failure is made without numbers, so text() must cope with their absence even for
            // codes whose words contain some.
            const QString text = filereason::text(FileResult::failure(reason));
            QVERIFY2(!text.isEmpty(), codeName(reason));
            // A code that fell through to another's sentence would have words, and only this
            // comparison would show it. The message names the code, as the loop has no data rows
            // to tell them apart.
            QVERIFY2(!texts.contains(text), codeName(reason));
            texts.insert(text);
        }
    }
};

QTEST_MAIN(TestHelpers)
#include "tst_helpers.moc"
