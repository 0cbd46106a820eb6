// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"
#include "editor/labelplacer.h"
#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "mainwin/testdisplay.h"
#include "model/store.h"
#include "tests/app/keyboard.h"
#include "tests/support/appfixture.h"
#include "tests/support/controls.h"
#include "tests/support/labelrecstring.h"
#include "tests/support/picture.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
const QString PointHint = QStringLiteral(
    "Arrows move the point (Shift: further), Enter fixes it; Tab reaches OK; Escape finishes.");
const QString BoxHint = QStringLiteral(
    "Arrows move the box (Shift: further), Enter fixes it; Escape drops this label.");
// Once a label is placed, the keys can take it again and undo.
const QString LabelsHint = QStringLiteral(
    "Arrows move the point, Enter fixes it; Page Down takes a label, Ctrl+Z undoes; Escape "
    "finishes.");
const QString TypingHint =
    QStringLiteral("Type the label, then Tab back to the picture; Enter or Escape finishes.");

QString hint(const MainWindow& window) {
    QLabel* line = controls::named<QLabel>(window, QStringLiteral("placementHint"));
    return line && line->isVisible() ? line->text() : QString();
}
} // namespace

// Labels placed from the keyboard alone: the arrows move a cross-hair over
// the picture as the mouse would move, Enter presses where it stands, Tab
// reaches OK, Escape drops the label that follows the cross-hair or else
// finishes; a line at the foot of the display says what the keys do.
class TestKeyPlacement : public QObject {
    Q_OBJECT
private slots:
    // The labels the keys place are those the mouse places at the points
    // where the cross-hair stood, by the same rules.
    void keysPlaceAsTheMouseDoes_data() {
        QTest::addColumn<QStringList>("keys");
        // Label 0 as stored (X1, X2, Y1, Y2, BoxTop, BoxLeft, text), where
        // worked out.
        QTest::addColumn<LabelRec>("first");
        const QStringList tenRight(10, QStringLiteral("Right"));
        // The cross-hair starts at the middle of the 40 x 30 picture, (300,
        // 225); each step is 60 twips. The line, not drawn since start-up,
        // ends at x 3600: the box starts on the right.
        QTest::newRow("to the right")
            << (QStringList{"Enter"} + tenRight + QStringList{"Enter", "=leaf"})
            << LabelRec{300, 1400, 225, 225, 82, 1400, "leaf"};
        QTest::newRow("back to the left, by long steps")
            << (tenRight + QStringList{"Enter", "Shift+Left", "Shift+Left", "Down", "Enter"})
            << LabelRec{900, -500, 225, 285, 142, -2900, ""};
        QTest::newRow("two labels, Tab back to the picture between them")
            << QStringList{"Enter", "Up",          "Enter",      "=stem", "Tab",  "Down",
                           "Enter", "Shift+Right", "Shift+Down", "Enter", "=root"}
            << LabelRec{};
        // Dropped, the label is as if never anchored: its line's end is
        // back at 3600, and the box starts on the right again.
        QTest::newRow("a label dropped by Escape, then placed")
            << (tenRight + QStringList{"Enter", "Shift+Left", "Shift+Left", "Escape", "Enter",
                                       "Right", "Enter"})
            << LabelRec{0, 560, 225, 225, 82, 560, ""};
    }
    void keysPlaceAsTheMouseDoes() {
        QFETCH(QStringList, keys);
        QFETCH(LabelRec, first);
        AppFixture twin(AppFixture::NotShown);
        AppFixture a;
        const QString picture =
            writePicture(QDir(a.folder), QStringLiteral("leaf.bmp"), QSize(40, 30), Qt::red);
        startPlacing(a, picture);
        if (QTest::currentTestFailed())
            return;
        twin.app->labelPlacer().startPlacement(picture);

        MainWindow& window = a.mainWindow();
        TestDisplay& display = window.display();
        int typedInto = -1;
        bool mirrored = true;
        for (const QString& key : keys) {
            if (key.startsWith(QLatin1Char('='))) {
                // The name, typed where the fixing put the focus.
                typedInto = controls::labelBoxes(window).indexOf(QApplication::focusWidget());
                QVERIFY(typedInto >= 0);
                keyboard::type(key.mid(1));
                QTest::keyClicks(controls::labelBox(twin.mainWindow(), typedInto), key.mid(1));
                continue;
            }
            const QKeySequence pressed = QKeySequence::fromString(key);
            const auto combination = pressed[0];
            keyboard::press(combination.key(), combination.keyboardModifiers());
            const QPointF at = display.crossHair();
            LabelPlacer& mouse = twin.app->labelPlacer();
            if (key == QStringLiteral("Enter")) {
                mouse.mousePressed(at.x(), at.y());
            } else if (key == QStringLiteral("Escape")) {
                // The mouse cannot drop a label: the twin places none.
                QVERIFY(a.app->labelPlacer().placing());
                mirrored = false;
            } else if (key != QStringLiteral("Tab")) {
                mouse.mouseMoved(at.x(), at.y());
            }
        }
        // Escape on the picture (or in a box) finishes as OK does.
        keyboard::press(Qt::Key_Escape);
        QVERIFY(!a.app->labelPlacer().placing());
        QVERIFY(a.app->editor().isVisible());
        twin.app->labelPlacer().confirm();
        for (int k = 0; mirrored && k < QuestRec::ListSize; ++k)
            QCOMPARE(a.store().Quests[0].Labels[k], twin.store().Quests[0].Labels[k]);
        if (first != LabelRec{})
            QCOMPARE(a.store().Quests[0].Labels[0], first);
        QVERIFY(a.store().Quests[0].labelCount() > 0 || typedInto < 0);
    }

    // Each arrow moves the cross-hair 60 twips (4 pixels), 600 with Shift,
    // never off the display.
    void arrowSteps_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QPointF>("to");
        QTest::newRow("Right") << "Right" << QPointF(360, 225);
        QTest::newRow("Left") << "Left" << QPointF(240, 225);
        QTest::newRow("Up") << "Up" << QPointF(300, 165);
        QTest::newRow("Down") << "Down" << QPointF(300, 285);
        QTest::newRow("Shift+Right") << "Shift+Right" << QPointF(900, 225);
        QTest::newRow("Shift+Down") << "Shift+Down" << QPointF(300, 825);
        QTest::newRow("Shift+Left stops at the edge") << "Shift+Left" << QPointF(0, 225);
        QTest::newRow("Shift+Up stops at the edge") << "Shift+Up" << QPointF(300, 0);
    }
    void arrowSteps() {
        QFETCH(QString, key);
        QFETCH(QPointF, to);
        AppFixture a;
        startPlacing(
            a, writePicture(QDir(a.folder), QStringLiteral("leaf.bmp"), QSize(40, 30), Qt::red));
        if (QTest::currentTestFailed())
            return;
        TestDisplay& display = a.mainWindow().display();
        QCOMPARE(display.crossHair(), QPointF(300, 225));
        const auto combination = QKeySequence::fromString(key)[0];
        keyboard::press(combination.key(), combination.keyboardModifiers());
        QCOMPARE(display.crossHair(), to);
        // Nothing is anchored by moving.
        QVERIFY(controls::labelBox(a.mainWindow(), 0)->isHidden());
    }

    // The cross-hair is drawn where the keys act, on the picture, while the
    // picture has the keys; the hint line says what they do at each step.
    void crossHairAndHints() {
        AppFixture a;
        MainWindow& window = a.mainWindow();
        TestDisplay& display = window.display();
        startPlacing(
            a, writePicture(QDir(a.folder), QStringLiteral("leaf.bmp"), QSize(40, 30), Qt::red));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QApplication::focusWidget(), &display);
        QCOMPARE(hint(window), PointHint);
        auto pixel = [&display](int x, int y) { return display.grab().toImage().pixelColor(x, y); };
        QVERIFY(display.crossHairShown());
        QCOMPARE(pixel(20, 15), QColor(Qt::black));
        QCOMPARE(pixel(26, 15), QColor(Qt::black));
        QCOMPARE(pixel(20, 10), QColor(Qt::black));
        QCOMPARE(pixel(30, 25), QColor(Qt::red));

        keyboard::press(Qt::Key_Return);
        QCOMPARE(hint(window), BoxHint);
        keyboard::press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), controls::labelBox(window, 0));
        QCOMPARE(hint(window), TypingHint);
        // Away from the picture the cross-hair is not drawn.
        QVERIFY(!display.crossHairShown());
        QCOMPARE(pixel(20, 10), QColor(Qt::red));
        keyboard::type(QStringLiteral("leaf"));
        keyboard::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &display);
        QCOMPARE(hint(window), LabelsHint);
        QVERIFY(display.crossHairShown());
        QCOMPARE(pixel(20, 10), QColor(Qt::black));
    }

    // Tab leads from the picture to OK, and Enter or Space on it confirms
    // as its click does.
    void okByTheKeys_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void okByTheKeys() {
        QFETCH(int, key);
        AppFixture a;
        MainWindow& window = a.mainWindow();
        startPlacing(
            a, writePicture(QDir(a.folder), QStringLiteral("leaf.bmp"), QSize(40, 30), Qt::red));
        if (QTest::currentTestFailed())
            return;
        keyboard::press(Qt::Key_Return);
        keyboard::press(Qt::Key_Right);
        keyboard::press(Qt::Key_Return);
        keyboard::type(QStringLiteral("leaf"));
        keyboard::press(Qt::Key_Tab);
        keyboard::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls::bigOk(window));
        keyboard::press(Qt::Key(key));
        QVERIFY(!a.app->labelPlacer().placing());
        QVERIFY(a.app->editor().isVisible());
        QVERIFY(controls::bigOk(window)->isHidden());
        QCOMPARE(hint(window), QString());
        QCOMPARE(a.store().Quests[0].Labels[0].LabelText, std::string("leaf"));
        QCOMPARE(a.store().QuestCount, std::int16_t(1));
        QVERIFY(a.prompts.messages.isEmpty());
    }

    // Escape while a box follows the cross-hair drops that label alone, and
    // placement goes on; Escape then finishes as OK does.
    void escapeDropsTheFollowingLabel() {
        AppFixture a;
        MainWindow& window = a.mainWindow();
        startPlacing(
            a, writePicture(QDir(a.folder), QStringLiteral("leaf.bmp"), QSize(40, 30), Qt::red));
        if (QTest::currentTestFailed())
            return;
        keyboard::press(Qt::Key_Return);
        QVERIFY(controls::labelBox(window, 0)->isVisible());
        keyboard::press(Qt::Key_Escape);
        QVERIFY(a.app->labelPlacer().placing());
        QVERIFY(controls::labelBox(window, 0)->isHidden());
        QVERIFY(!window.display().line(0).isVisible());
        QCOMPARE(QApplication::focusWidget(), &window.display());
        QCOMPARE(hint(window), PointHint);
        QVERIFY(a.prompts.messages.isEmpty());
        keyboard::press(Qt::Key_Escape);
        QVERIFY(!a.app->labelPlacer().placing());
        QVERIFY(a.app->editor().isVisible());
        QCOMPARE(a.store().Quests[0].labelCount(), 0);
        QVERIFY(a.prompts.messages.isEmpty());
    }

private:
    // Test > Edit Test, End for Labelling (the list keeps the focus), Tab to
    // the picture's box, its name, Enter for Labels.
    static void startPlacing(AppFixture& a, const QString& picture) {
        QVERIFY(!picture.isEmpty());
        MainWindow& window = a.mainWindow();
        QVERIFY(keyboard::isActive(window));
        keyboard::menu(Qt::Key_T, Qt::Key_E);
        QuestionEditor& editor = a.app->editor();
        QVERIFY(keyboard::reactivate(editor));
        keyboard::press(Qt::Key_End);
        QCOMPARE(controls::kindList(editor)->currentIndex(), int(QuestionEditor::Labelling));
        keyboard::press(Qt::Key_Tab);
        keyboard::type(picture);
        keyboard::press(Qt::Key_Return);
        QVERIFY(a.app->labelPlacer().placing());
        QVERIFY(keyboard::isActive(window));
    }
};

QTEST_MAIN(TestKeyPlacement)
#include "tst_keyplacement.moc"
