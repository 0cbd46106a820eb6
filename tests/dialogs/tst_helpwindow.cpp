// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/assetsinit.h"
#include "dialogs/helpwindow.h"
#include "tests/support/controls.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace {
QString guide() {
    initQuorrixAssets();
    QFile file(QStringLiteral(":/guide.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The Help window shown and ready for keys, as a user finds it.
struct Shown {
    HelpWindow window;
    Shown() {
        window.showHelp();
        controls::guide(window)->setFocus();
    }
};
} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void windowIsFixedWithCloseBoxOnly() {
        HelpWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("helpWindow"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Help"));
        QCOMPARE(window.pos(), QPoint(193, 150));
        QCOMPARE(window.size(), QSize(539, 485));

        // A top-level window of its own, so it has its entry in the task bar.
        QVERIFY(window.isWindow());
        QCOMPARE(window.parentWidget(), nullptr);
        QCOMPARE(window.windowType(), Qt::Window);
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));

        window.showHelp();
        QCOMPARE(window.windowModality(), Qt::NonModal);
        QCOMPARE(window.minimumSize(), window.maximumSize());
        window.resize(800, 600);
        QCOMPARE(window.size(), QSize(539, 485));
    }

    void controlsHoldTheLogoAndTheGuide() {
        HelpWindow window;
        QCOMPARE(controls::logo(window)->objectName(), QStringLiteral("logo"));
        QCOMPARE(controls::logo(window)->geometry(), QRect(120, 0, 287, 158));
        // The control is the picture plus its border.
        QCOMPARE(controls::logo(window)->contentsRect().size(), QSize(283, 154));
        QVERIFY(!controls::logo(window)->hasScaledContents());

        QCOMPARE(controls::guide(window)->objectName(), QStringLiteral("guide"));
        QCOMPARE(controls::guide(window)->geometry(), QRect(8, 160, 521, 321));
        QVERIFY(controls::guide(window)->isReadOnly());
        QCOMPARE(controls::guide(window)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QString expected = guide();
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(controls::guide(window)->toPlainText(), expected);
    }

    void typingChangesNothing_data() {
        QTest::addColumn<QTestEventList>("keys");
        QTestEventList letters;
        letters.addKeyClicks(QStringLiteral("hello"));
        QTest::newRow("letters") << letters;

        QTestEventList enterAndTab;
        enterAndTab.addKeyClick(Qt::Key_Return);
        enterAndTab.addKeyClick(Qt::Key_Tab);
        QTest::newRow("Enter and Tab") << enterAndTab;

        QTestEventList erase;
        erase.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        erase.addKeyClick(Qt::Key_Backspace);
        erase.addKeyClick(Qt::Key_Delete);
        QTest::newRow("select all, then erase") << erase;

        QTestEventList cutAndPaste;
        cutAndPaste.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        cutAndPaste.addKeyClick(Qt::Key_X, Qt::ControlModifier);
        cutAndPaste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        cutAndPaste.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
        QTest::newRow("cut, paste and undo") << cutAndPaste;
    }

    void typingChangesNothing() {
        QFETCH(QTestEventList, keys);
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        Shown help;
        const QString before = controls::guide(help.window)->toPlainText();
        QVERIFY(!before.isEmpty());
        keys.simulate(controls::guide(help.window));
        QCOMPARE(controls::guide(help.window)->toPlainText(), before);
        QVERIFY(!controls::guide(help.window)->document()->isModified());
    }

    void keyboardScrollsAndSelects() {
        Shown help;
        QPlainTextEdit* text = controls::guide(help.window);
        QScrollBar* bar = text->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);

        QTest::keyClick(text, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::keyClick(text, Qt::Key_Up, Qt::ShiftModifier);
        QVERIFY(text->textCursor().hasSelection());
        QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);

        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    void logoPictures_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("logo") << QStringLiteral(":/logo.bmp") << QSize(283, 154);
        QTest::newRow("twice the size") << QStringLiteral(":/logo@2x.bmp") << QSize(566, 308);
    }

    void logoPictures() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        initQuorrixAssets();
        QFile bmp(file);
        QVERIFY(bmp.open(QIODevice::ReadOnly));
        const QByteArray header = bmp.read(30);
        QVERIFY(header.startsWith("BM"));
        // Bits per pixel, in the header: a palette of 256 colours.
        QCOMPARE(quint8(header[28]) | quint8(header[29]) << 8, 8);

        const QImage image(file);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() <= 256);
    }

    void logoIsShownCrispAtItsSize() {
        Shown help;
        const qreal ratio = help.window.devicePixelRatioF();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());

        const QPixmap logo = controls::logo(help.window)->pixmap();
        QCOMPARE(logo.deviceIndependentSize().toSize(), QSize(283, 154));
        QCOMPARE(controls::logo(help.window)->size(), QSize(287, 158));
        QCOMPARE(logo.devicePixelRatio(), ratio);
        const QString source =
            ratio > 1 ? QStringLiteral(":/logo@2x.bmp") : QStringLiteral(":/logo.bmp");
        if (ratio == 1 || ratio == 2) {
            // Exactly the picture drawn for this ratio, pixel for pixel.
            const QImage shown = logo.toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown, QImage(source).convertToFormat(QImage::Format_RGB32));
        }
    }

    void guideIsPlainTextWithCrLfAndTabs() {
        const QString text = guide();
        // About 7,100 characters at first; the keys, the recovery copy and the
        // marking added since have their paragraphs too, but a guide that
        // grows past a few pages is one nobody reads.
        QVERIFY2(text.size() >= 6800 && text.size() <= 10000,
                 qPrintable(QString::number(text.size())));
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
        QCOMPARE(text.count(QLatin1Char('\r')), text.count(QStringLiteral("\r\n")));
        // Paragraphs are indented with a tab.
        QVERIFY(text.count(QStringLiteral("\r\n\t")) >= 20);
        QVERIFY(!text.contains(QStringLiteral("\r\n ")));
    }

    void guideCoversTheTopicsInOrder() {
        // Numbered sections, each a line of its own.
        static const QRegularExpression heading(QStringLiteral("^(\\d+)\\. (.+)\\r$"),
                                                QRegularExpression::MultilineOption);
        QStringList titles;
        int expected = 1;
        for (const auto& match : heading.globalMatch(guide())) {
            QCOMPARE(match.captured(1).toInt(), expected++);
            titles << match.captured(2);
        }
        const QStringList topics = {
            QStringLiteral("Introduction"), QStringLiteral("Features"),
            QStringLiteral("Kinds"),        QStringLiteral("Loading and Saving"),
            QStringLiteral("Creating"),     QStringLiteral("Running"),
            QStringLiteral("Incorrect"),    QStringLiteral("Whole Test"),
            QStringLiteral("Empty"),
        };
        QCOMPARE(titles.size(), topics.size());
        for (int i = 0; i < topics.size(); ++i)
            QVERIFY2(titles[i].contains(topics[i]), qPrintable(titles[i]));
        QVERIFY(guide().startsWith(QStringLiteral("QUORRIX USER GUIDE\r\n")));
    }

    void guideUsesTheProgramsNames_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"New Test",
                                 "Open Test",
                                 "Save Test",
                                 "Save Test As",
                                 "Save Incorrect Questions",
                                 "Exit",
                                 "Autosave incorrect questions",
                                 "Run Test",
                                 "Stop Test",
                                 "Edit Test",
                                 "Quorrix Help",
                                 "Goto Question...",
                                 "Labels",
                                 "Previous",
                                 "OK",
                                 "Next",
                                 "Direct Question",
                                 "Multiple Choice",
                                 "Labelling",
                                 "Save As"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void guideUsesTheProgramsNames() {
        QFETCH(QString, name);
        QVERIFY(guide().contains(name));
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
