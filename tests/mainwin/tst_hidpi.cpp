// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/mainwindow.h"
#include "model/run.h"
#include "model/store.h"
#include "tests/support/controls.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {
struct Fixture {
    std::unique_ptr<Store> store = std::make_unique<Store>();
    Run run;
    MainWindow window{*store, run};
};

// The picture as it looks drawn over the window's background colour.
QImage overBackground(const QImage& picture, const QColor& background) {
    QImage out(picture.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(picture.devicePixelRatio());
    out.fill(background);
    QPainter(&out).drawImage(0, 0, picture);
    return out;
}
} // namespace

// The main window on a screen of twice the usual pixel density, as Qt gives
// it with QT_SCALE_FACTOR=2: places stay in device-independent pixels, and
// the tick and cross come from the pictures drawn at twice the size.
class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void layoutScalesWithTheScreen() {
        Fixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // 15 twips to a device-independent pixel, whatever the device pixels:
        // The answer box at 1200, 2880 twips, 285 high.
        QCOMPARE(controls::answerBox(f.window)->pos(), QPoint(80, 192));
        QCOMPARE(controls::answerBox(f.window)->height(), 19);
        QCOMPARE(f.window.devicePixelRatio(), 2.0);
    }

    void marksAreDrawnFromTheLargePictures_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("tick") << "tick";
        QTest::newRow("cross") << "cross";
    }
    void marksAreDrawnFromTheLargePictures() {
        QFETCH(QString, name);
        Fixture f;
        const QPixmap picture = f.window.display().markPicture(name == QStringLiteral("tick"));
        const QImage large(QStringLiteral(":/%1@2x.png").arg(name));
        QCOMPARE(large.size(), QSize(96, 96));
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(48, 48));
        const QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        QCOMPARE(picture.toImage().convertToFormat(format), large.convertToFormat(format));

        // Shown in the mark picture after marking, the mark reaches the screen pixel
        // for pixel, not enlarged from the small picture.
        f.window.show();
        controls::markImage(f.window)->setPixmap(picture);
        const QColor background = controls::markImage(f.window)->palette().color(QPalette::Window);
        const QImage shown =
            controls::markImage(f.window)->grab().toImage().convertToFormat(format);
        QCOMPARE(shown.size(), QSize(96, 96));
        QCOMPARE(shown, overBackground(large, background));
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
