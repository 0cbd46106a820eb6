// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/panelstatusbar.h"
#include "tests/support/controls.h"
#include "tests/support/pipefeeder.h"
#include "widgets/backcolour.h"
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
#include <QTemporaryDir>
#include <QTest>

class TestHelpers : public QObject {
    Q_OBJECT
private slots:
    // A place set in twips reads back exactly, whatever pixel it lands on,
    // and setting one side keeps the other three.
    void twipsReadBackAsSet() {
        QWidget parent;
        QLineEdit box(&parent);
        box.setGeometry(10, 20, 30, 40);
        QCOMPARE(twips::left(&box), 150.0);
        QCOMPARE(twips::height(&box), 600.0);

        twips::setGeometry(&box, 1507.5, 22.25, 2415, 285);
        QCOMPARE(box.geometry(), QRect(101, 1, 161, 19));
        twips::setTop(&box, 3000.4);
        twips::setWidth(&box, 7.5);
        QCOMPARE(twips::left(&box), 1507.5);
        QCOMPARE(twips::top(&box), 3000.4);
        QCOMPARE(twips::width(&box), 7.5);
        QCOMPARE(twips::height(&box), 285.0);
        QCOMPARE(box.geometry(), QRect(101, 200, 1, 19));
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
        QVERIFY(label.autoFillBackground());
        QCOMPARE(backcolour::of(&label), inherited);

        QLineEdit box(&parent);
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
        line.setEnd(0, 0);
        QCOMPARE(asked, 1); // no change
        line.setEnd(30, 40.5);
        line.setStart(10, 21);
        QCOMPARE(asked, 3);
        line.hide();
        line.setStart(1, 1);
        QCOMPARE(asked, 4);
        QCOMPARE(line.X1(), 1.0);
        QCOMPARE(line.Y2(), 40.5);
    }

    // The panels fill the bar's height, and a panel whose text changes is
    // repainted alone: the bar beneath it, but no other panel.
    void panelRepaintsAlone() {
        struct PaintCount : QObject {
            QMap<QObject*, int> paints;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    ++paints[watched];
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
        QTRY_COMPARE(count.paints.size(), PanelStatusBar::PanelCount); // the first paint
        // Whatever repaint the showing still has pending goes through first.
        auto settled = [&count] {
            count.paints.clear();
            QApplication::processEvents();
            return count.paints.isEmpty();
        };
        QTRY_VERIFY(settled());
        for (int n = 0; n < PanelStatusBar::PanelCount; ++n) {
            const QRect place = panel(n)->geometry();
            QVERIFY(bar->rect().contains(place));
            QVERIFY(place.height() >= panel(n)->fontMetrics().height());
        }

        count.paints.clear();
        bar->setPanelText(PanelStatusBar::Right, QStringLiteral("Correct 12 (100%)"));
        QLabel* right = panel(PanelStatusBar::Right);
        QTRY_VERIFY(count.paints.contains(right));
        QApplication::processEvents();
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
        PipeFeeder pipe(
            QFile::encodeName(folder.filePath(QStringLiteral("pipe.bmp"))).toStdString(),
            bmp.toStdString());
        QVERIFY(pipe.made());
        QVERIFY(
            QFile::link(QStringLiteral("pic.bmp"), folder.filePath(QStringLiteral("link.bmp"))));
        QVERIFY(
            QFile::link(QStringLiteral("pipe.bmp"), folder.filePath(QStringLiteral("topipe.bmp"))));
        QVERIFY(
            QFile::link(QStringLiteral("/dev/zero"), folder.filePath(QStringLiteral("zero.bmp"))));
        QVERIFY(folder.mkdir(QStringLiteral("folder.bmp")));
        QFile notes(folder.filePath(QStringLiteral("notes.bmp")));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a picture\n") > 0);
        notes.close();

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
        QCOMPARE(picturefile::load(path).toImage().pixelColor(5, 5), QColor(Qt::blue));

        image.fill(Qt::red);
        if (replace) {
            const QString other = folder.filePath(QStringLiteral("other.png"));
            QVERIFY(image.save(other));
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(other, path));
        } else {
            // A second later, as a user edits a picture; the system's file
            // times may not tell apart two writes within a few
            // milliseconds.
            QVERIFY(image.save(path));
            QFile rewritten(path);
            QVERIFY(rewritten.open(QIODevice::ReadWrite));
            QVERIFY(rewritten.setFileTime(QDateTime::currentDateTime().addSecs(1),
                                          QFileDevice::FileModificationTime));
        }
        QCOMPARE(picturefile::load(path).toImage().pixelColor(5, 5), QColor(Qt::red));
    }
};

QTEST_MAIN(TestHelpers)
#include "tst_helpers.moc"
