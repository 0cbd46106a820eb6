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
#include <QTranslator>

namespace {
// The guide as stored, decoded from UTF-8. The file is opened without text mode, so its CR LF line
// ends are kept for the tests that count them. A file that cannot be opened gives an empty string.
QString guide() {
    initQuorrixAssets();
    QFile file(QStringLiteral(":/guide.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Where the motto stands in the logo at the scale given, with room around
// it: every pixel outside is the logo's own in every language.
QRect mottoBand(int scale) {
    // At scale 1 this spans x 120 to 282 and y 90 to 153, down to the right and bottom edges of
    // the 283 by 154 logo. At scale 2 each number doubles.
    return QRect(120 * scale, 90 * scale, 163 * scale, 64 * scale);
}

// One common format lets pictures be compared by colour, whatever palette or depth they are stored
// with.
QImage rgb(const QString& file) {
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

QString logoFile(const char* name, int scale) {
    return QStringLiteral(":/%1%2").arg(QLatin1String(name),
                                        scale > 1 ? QStringLiteral("@2x.bmp") : ".bmp");
}

// The pixels of the picture that differ from those of the other, by their
// bounding box and number.
struct Difference {
    // Stays a null rectangle, with count 0, when the pictures are the same.
    QRect box;
    int count = 0;
};
// Walks the width and height of a and reads b at the same places, so b must be at least as large;
// the callers compare the sizes first.
Difference difference(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                // The union grows the box just enough: differing pixels at (128, 100) and (273,
                // 110) give a box at (128, 100) of 146 by 11. A null box takes on the first pixel.
                d.box |= QRect(x, y, 1, 1);
                ++d.count;
            }
    return d;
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

// The tests on placement and controls build a bare HelpWindow, those on keys and on the logo as
// displayed use Shown, and the others read the resources without a window.
class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void windowIsFixedWithCloseBoxOnly() {
        HelpWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("helpWindow"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Help"));
        // Position and size are read before the window is shown, while no window manager can have
        // moved it.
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
        // Equal limits are what fix the size: the resize to 800 by 600 below is held to 539 by
        // 485.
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
        // Scaled contents would stretch the picture to the label and blur it.
        QVERIFY(!controls::logo(window)->hasScaledContents());

        QCOMPARE(controls::guide(window)->objectName(), QStringLiteral("guide"));
        QCOMPARE(controls::guide(window)->geometry(), QRect(8, 160, 521, 321));
        QVERIFY(controls::guide(window)->isReadOnly());
        QCOMPARE(controls::guide(window)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QString expected = guide();
        // The editor gives its lines back with a bare LF, while the stored guide has CR LF, so the
        // expected text is brought to the same form.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(controls::guide(window)->toPlainText(), expected);
    }

    // Each row is a list of key events, replayed on the guide by the test below.
    void typingChangesNothing_data() {
        QTest::addColumn<QTestEventList>("keys");
        QTestEventList letters;
        letters.addKeyClicks(QStringLiteral("hello"));
        QTest::newRow("letters") << letters;

        QTestEventList enterAndTab;
        enterAndTab.addKeyClick(Qt::Key_Return);
        enterAndTab.addKeyClick(Qt::Key_Tab);
        QTest::newRow("Enter and Tab") << enterAndTab;

        // Everything is selected first, so that a guide open to editing would be emptied by a
        // single key.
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
        // Gives Ctrl+V something to insert; with an empty clipboard the paste would change nothing
        // in an editable guide either.
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        Shown help;
        const QString before = controls::guide(help.window)->toPlainText();
        // An empty guide would pass the erasing rows without proving anything.
        QVERIFY(!before.isEmpty());
        keys.simulate(controls::guide(help.window));
        QCOMPARE(controls::guide(help.window)->toPlainText(), before);
        // Also catches an edit that happens to leave the same text behind.
        QVERIFY(!controls::guide(help.window)->document()->isModified());
    }

    void keyboardScrollsAndSelects() {
        Shown help;
        QPlainTextEdit* text = controls::guide(help.window);
        QScrollBar* bar = text->verticalScrollBar();
        // The guide has to be longer than its view, or the scrolling checked below could not
        // happen.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);

        QTest::keyClick(text, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        // Goes to the end first, so that Shift+Up has a line above to select; Ctrl+Home afterwards
        // returns to the top.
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
        // Thirty bytes reach just past the bit depth, which a BMP file holds at offsets 28 and 29,
        // low byte first: 8 and 0 make 8. Reading the raw header checks the file itself, apart
        // from what QImage makes of it.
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
        // Measured in device-independent pixels: at ratio 2 a pixmap of 566 by 308 counts as 283
        // by 154, so the label keeps its size at every ratio.
        QCOMPARE(logo.deviceIndependentSize().toSize(), QSize(283, 154));
        QCOMPARE(controls::logo(help.window)->size(), QSize(287, 158));
        QCOMPARE(logo.devicePixelRatio(), ratio);
        const QString source =
            ratio > 1 ? QStringLiteral(":/logo@2x.bmp") : QStringLiteral(":/logo.bmp");
        // At another ratio, such as 1.5, the picture is scaled and has no stored file to equal, so
        // just its size and ratio are checked.
        if (ratio == 1 || ratio == 2) {
            // Exactly the picture drawn for this ratio, pixel for pixel.
            const QImage shown = logo.toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown, QImage(source).convertToFormat(QImage::Format_RGB32));
        }
    }

    // The logo without its motto is the logo itself but for the motto's
    // place, where the English motto stands.
    void plainLogoLacksOnlyTheMotto_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRect>("motto");
        QTest::newRow("logo") << 1 << QRect(128, 100, 146, 11);
        // The box is measured on the larger picture rather than doubled from the row above: the
        // letters there are 20 pixels high, not 22.
        QTest::newRow("twice the size") << 2 << QRect(256, 201, 292, 20);
    }
    void plainLogoLacksOnlyTheMotto() {
        QFETCH(int, scale);
        QFETCH(QRect, motto);
        initQuorrixAssets();
        const QImage logo = rgb(logoFile("logo", scale));
        const QImage plain = rgb(logoFile("logo-plain", scale));
        // Has to hold before difference() reads both pictures at the same places.
        QCOMPARE(plain.size(), logo.size());
        // "write it · test it · learn it", and nothing else.
        const Difference english = difference(logo, plain);
        QVERIFY(mottoBand(scale).contains(english.box));
        // An exact box: a single stray pixel outside the motto would widen it and fail.
        QCOMPARE(english.box, motto);
    }

    // English shows the logo as drawn (above); another language writes its
    // own motto in the place of the English one, as wide at the most, over
    // the logo without a motto, and leaves the rest of the logo as it is.
    void mottoIsInTheLanguageShown_data() {
        // The language is also part of the translation's file name: pt_BR loads
        // ":/i18n/quorrix_pt_BR.qm".
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("motto");
        QTest::newRow("de") << "de" << QStringLiteral("schreib es · teste es · lern es");
        QTest::newRow("es") << "es" << QStringLiteral("escríbelo · pruébalo · apréndelo");
        QTest::newRow("fr") << "fr" << QStringLiteral("écris-le · teste-le · apprends-le");
        QTest::newRow("it") << "it" << QStringLiteral("scrivilo · provalo · imparalo");
        QTest::newRow("nl") << "nl" << QStringLiteral("schrijf het · test het · leer het");
        QTest::newRow("pl") << "pl" << QStringLiteral("napisz · sprawdź · naucz się");
        QTest::newRow("pt_BR") << "pt_BR" << QStringLiteral("escreva · teste · aprenda");
    }
    void mottoIsInTheLanguageShown() {
        QFETCH(QString, language);
        QFETCH(QString, motto);
        initQuorrixAssets();
        QTranslator translation;
        QVERIFY(translation.load(QStringLiteral(":/i18n/quorrix_%1.qm").arg(language)));
        // Installed before the window is built, so that the window is made in this language from
        // the start.
        QCoreApplication::installTranslator(&translation);
        // The English text is the key. Without an entry for it translate() returns the key itself,
        // and the comparison with the motto below fails.
        const QString translated =
            QCoreApplication::translate("HelpWindow", "write it · test it · learn it");
        QImage shown;
        qreal ratio = 1;
        {
            // The window lives in this block alone. Removing a translator sends a language change
            // to the open windows, so the picture and the ratio are copied out and the window is
            // gone before that happens.
            Shown help;
            ratio = help.window.devicePixelRatioF();
            shown = controls::logo(help.window)->pixmap().toImage().convertToFormat(
                QImage::Format_RGB32);
        }
        // Taken out ahead of the checks, because a failing check or a skip leaves the method at
        // once.
        QCoreApplication::removeTranslator(&translation);
        QCOMPARE(translated, motto);
        // The wording has been checked by now at any ratio; only the comparison by pixels needs a
        // picture drawn for this one.
        if (ratio != 1 && ratio != 2)
            QSKIP("the logo is scaled to this ratio from the one drawn at twice the size");
        const int scale = int(ratio);

        const QImage english = rgb(logoFile("logo", scale));
        const QImage plain = rgb(logoFile("logo-plain", scale));
        QCOMPARE(shown.size(), english.size());
        // Both the English letters that are gone and the new ones differ here, so a box inside the
        // band shows that the rest of the logo is untouched. A count of 0 would mean that English
        // is still shown.
        const Difference fromEnglish = difference(shown, english);
        QVERIFY(mottoBand(scale).contains(fromEnglish.box));
        QVERIFY(fromEnglish.count > 0);
        // The motto's letters: from where the English motto starts to where
        // it ends at the most, on its baseline, about as high.
        const Difference letters = difference(shown, plain);
        // Against the logo without a motto, just the new letters differ. Their area grows with the
        // square of the scale: more than 150 pixels at scale 1, more than 600 at scale 2.
        QVERIFY2(letters.count > 150 * scale * scale, qPrintable(QString::number(letters.count)));
        // The English motto starts at 128, so a few pixels are allowed for the shape of the first
        // letter; at scale 2 the range is 254 to 262 around 256.
        QVERIFY2(letters.box.left() >= 127 * scale && letters.box.left() <= 131 * scale,
                 qPrintable(QString::number(letters.box.left())));
        // The English motto ends at 128 + 146 - 1 = 273. The upper limit leaves two pixels beyond
        // that, and the lower one catches a motto cut short or shrunk too far.
        QVERIFY2(letters.box.right() <= 275 * scale && letters.box.right() >= 230 * scale,
                 qPrintable(QString::number(letters.box.right())));
        // English letters take the rows 100 to 110; the wider range leaves room for accents above
        // and for descenders below.
        QVERIFY2(letters.box.top() >= 96 * scale && letters.box.bottom() <= 116 * scale,
                 qPrintable(QString("%1 to %2").arg(letters.box.top()).arg(letters.box.bottom())));
        // In the motto's blue: its darkest pixel is near it.
        int darkest = 255 * 3;
        QRgb colour = 0;
        // The search keeps to the box of the letters, as darker parts of the logo elsewhere would
        // win otherwise. Smoothed edges mix the ink with the lighter ground, so the pixel with the
        // lowest sum of red, green and blue comes closest to the ink itself.
        for (int y = letters.box.top(); y <= letters.box.bottom(); ++y)
            for (int x = letters.box.left(); x <= letters.box.right(); ++x) {
                const QRgb p = shown.pixel(x, y);
                if (qRed(p) + qGreen(p) + qBlue(p) < darkest) {
                    darkest = qRed(p) + qGreen(p) + qBlue(p);
                    colour = p;
                }
            }
        // Each channel may be off by 12, which leaves room for smoothing: red 62 to 86, green 99
        // to 123, blue 169 to 193.
        QVERIFY2(qAbs(qRed(colour) - 0x4A) <= 12 && qAbs(qGreen(colour) - 0x6F) <= 12 &&
                     qAbs(qBlue(colour) - 0xB5) <= 12,
                 qPrintable(QString::number(colour, 16)));
    }

    void guideIsPlainTextWithCrLfAndTabs() {
        const QString text = guide();
        // About 7,100 characters at first; the keys, the recovery copy and the
        // marking added since have their paragraphs too, but a guide that
        // grows past a few pages is one nobody reads.
        QVERIFY2(text.size() >= 6800 && text.size() <= 10000,
                 qPrintable(QString::number(text.size())));
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        // Equal counts here and on the next line mean that no LF and no CR stands alone:
        // "a\r\nb\n" has two LF but one pair, and would fail.
        QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
        QCOMPARE(text.count(QLatin1Char('\r')), text.count(QStringLiteral("\r\n")));
        // Paragraphs are indented with a tab.
        QVERIFY(text.count(QStringLiteral("\r\n\t")) >= 20);
        // No line starts with a space, so indents made of spaces cannot slip in beside the tabs.
        QVERIFY(!text.contains(QStringLiteral("\r\n ")));
    }

    void guideCoversTheTopicsInOrder() {
        // Numbered sections, each a line of its own.
        static const QRegularExpression heading(QStringLiteral("^(\\d+)\\. (.+)\\r$"),
                                                QRegularExpression::MultilineOption);
        QStringList titles;
        int expected = 1;
        // The pattern names the CR because a line ends before its LF; this keeps the CR out of the
        // captured title.
        for (const auto& match : heading.globalMatch(guide())) {
            // The numbers have to run 1, 2, 3 and on, with no gap, repeat or swap.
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
        // Compared first, so that the loop below cannot index past the titles found. Each topic
        // needs to be just a part of its title, which leaves the wording of the headings free.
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
        // Case counts, and a name broken across two lines of the guide would not be found.
        QVERIFY(guide().contains(name));
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
