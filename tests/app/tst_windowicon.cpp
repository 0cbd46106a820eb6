// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowiconengine.h"

#include <QIcon>
#include <QImage>
#include <QTest>

// Checks the icon that WindowIconEngine supplies: the sizes it offers, the picture it gives for a
// size asked, its disabled look, and that an engine without pictures makes a null icon. Each test
// builds its own icon, so none depends on another having run.
class TestWindowIcon : public QObject {
    Q_OBJECT
private slots:
    void offersEverySize() {
        const QIcon icon = WindowIconEngine::quorrixIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), QList<QSize>({{48, 48}, {64, 64}, {128, 128}}));
    }

    void pictureForASize_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("given");
        // Scaled down: 16 is given although 48 is the smallest size offered.
        QTest::newRow("smaller than any, from the smallest") << 16 << 16;
        QTest::newRow("a size of its own") << 64 << 64;
        QTest::newRow("between two, from the larger") << 100 << 100;
        // Not enlarged: 256 gets the 128 picture as it is.
        QTest::newRow("larger than any, the largest") << 256 << 128;
    }
    void pictureForASize() {
        QFETCH(int, asked);
        QFETCH(int, given);
        const QIcon icon = WindowIconEngine::quorrixIcon();
        const QPixmap pm = icon.pixmap(QSize(asked, asked));
        QVERIFY(!pm.isNull());
        QCOMPARE(pm.size(), QSize(given, given));
        // The size announced has to agree with the picture delivered.
        QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(given, given));
        // Something is drawn, not an empty square.
        const QImage image = pm.toImage();
        QVERIFY(image.pixelColor(given / 2, given / 2).alpha() > 0);
    }

    void disabledLooksDifferent() {
        const QIcon icon = WindowIconEngine::quorrixIcon();
        const QImage normal = icon.pixmap(QSize(48, 48)).toImage();
        const QImage disabled = icon.pixmap(QSize(48, 48), QIcon::Disabled).toImage();
        QVERIFY(!disabled.isNull());
        QVERIFY(disabled != normal);
    }

    void noPicturesIsNoIcon() {
        // QIcon takes ownership of the engine, so nothing is deleted here.
        const QIcon icon(new WindowIconEngine({}));
        QVERIFY(icon.isNull());
        QVERIFY(icon.pixmap(QSize(48, 48)).isNull());
    }
};

QTEST_MAIN(TestWindowIcon)
#include "tst_windowicon.moc"
