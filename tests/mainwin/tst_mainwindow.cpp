// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/drawingarea.h"
#include "mainwin/mainwindow.h"
#include "mainwin/panelstatusbar.h"
#include "model/run.h"
#include "model/store.h"
#include "tests/support/controls.h"
#include "widgets/backcolour.h"
#include "widgets/clicklabel.h"
#include "widgets/lineshape.h"
#include "widgets/twips.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// A fresh store and main window per test.
struct Fixture {
    std::unique_ptr<Store> store = std::make_unique<Store>();
    Run run;
    // The window is built from the store and the run, so it must stay declared below them. Members
    // are constructed in this order and destroyed in reverse, which takes the window down while
    // both still exist.
    MainWindow window{*store, run};
    QString panel(PanelStatusBar::Panel n) const { return controls::panelText(window, n); }
};

// Separators become "-", so a single list comparison checks a menu's items, their order and their
// grouping. The ampersands that mark the access keys stay in the text, and a moved access key
// therefore fails the comparison too.
QStringList captions(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}
} // namespace

// Each test builds its own Fixture, so no store, run or window state passes from one test to the
// next. Places and sizes are mostly compared in twips, 15 to a pixel, and signals are counted with
// QSignalSpy on the display inside the window.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startUpState() {
        Fixture f;
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 0"));
        QCOMPARE(f.panel(PanelStatusBar::Marks), QStringLiteral("Marks: 0"));
        // Outside a run these three panels are blank, not zero: "Correct 0 (0%)" and the like
        // appear only once Running is set.
        for (auto n : {PanelStatusBar::Clock, PanelStatusBar::Right, PanelStatusBar::Done})
            QVERIFY(f.panel(n).isEmpty());
        QVERIFY(!f.run.Running && !f.store->SaveWrong && !f.store->WrongAsked);
        QVERIFY(!(f.window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.window.windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    void controlsAtStart() {
        Fixture f;
        // A child widget counts as visible only when its window is shown too. Without this call
        // every check for a hidden control below would pass whatever the control's own state.
        f.window.show();
        // Only the mark picture (empty) is shown.
        QVERIFY(controls::markImage(f.window)->isVisible());
        QVERIFY(controls::markImage(f.window)->pixmap().isNull());
        // The casts give the braced list one element type, as the controls are of different widget
        // classes.
        for (QWidget* w : {static_cast<QWidget*>(controls::questionLabel(f.window)),
                           static_cast<QWidget*>(controls::answerBox(f.window)),
                           static_cast<QWidget*>(controls::rightAnswerBar(f.window)),
                           static_cast<QWidget*>(controls::bigOk(f.window))})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
            QVERIFY(!controls::choiceButton(f.window, k)->isVisible());
            QVERIFY(!controls::labelBox(f.window, k)->isVisible());
            QVERIFY(!controls::revealLabel(f.window, k)->isVisible());
            QVERIFY(!f.window.display().line(k).isVisible());
            // Rows are 240 twips, or 16 pixels, apart. For k = 3 the choice button is at 1200 +
            // 720 = 1920 and the label box at 2760 + 720 = 3480.
            QCOMPARE(twips::top(controls::choiceButton(f.window, k)), 1200.0 + 240 * k);
            QCOMPARE(twips::top(controls::labelBox(f.window, k)), 2760.0 + 240 * k);
            QCOMPARE(f.window.display().line(k).X2(), 3600.0);
            QVERIFY(controls::revealLabel(f.window, k)->isReadOnly());
            QCOMPARE(backcolour::of(controls::revealLabel(f.window, k)), QColor(192, 0, 192));
        }
        QCOMPARE(backcolour::of(controls::rightAnswerBar(f.window)), QColor(0, 255, 0));
        QCOMPARE(twips::left(controls::bigOk(f.window)), 960.0);
        QCOMPARE(twips::top(controls::bigOk(f.window)), 6600.0);
        QCOMPARE(controls::bigOk(f.window)->text(), QStringLiteral("OK"));
        QCOMPARE(controls::bigOk(f.window)->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(controls::bigOk(f.window)->font().pointSize(), 36);
        // QPixmap::size counts device pixels, so 48 by 48 holds for a screen of the usual density;
        // at twice the density the same picture has 96 by 96.
        QCOMPARE(f.window.display().markPicture(false).size(), QSize(48, 48));
        QCOMPARE(f.window.display().markPicture(true).size(), QSize(48, 48));
        // The mask drops the vertical alignment bits, leaving only the horizontal side to be
        // compared.
        QCOMPARE(controls::panel(f.window, PanelStatusBar::Clock)->alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QCOMPARE(controls::panel(f.window, PanelStatusBar::Right)->frameShadow(), QFrame::Sunken);
        QCOMPARE(controls::panel(f.window, PanelStatusBar::Questions)->frameShadow(),
                 QFrame::Raised);
        // The clock panel's width serves as the measure for the other four, so this checks that
        // they are equal without fixing the number of pixels.
        const int w = controls::panel(f.window, PanelStatusBar::Clock)->width();
        for (auto n : {PanelStatusBar::Right, PanelStatusBar::Done, PanelStatusBar::Questions,
                       PanelStatusBar::Marks})
            QCOMPARE(controls::panel(f.window, n)->width(), w);
    }

    void menuBar() {
        Fixture f;
        QStringList menus;
        for (const QAction* a : f.window.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{"&File", "&Options", "&Test", "&Help"}));
        QCOMPARE(captions(f.window.findChild<QMenu*>("fileMenu")),
                 (QStringList{"&New Test", "&Open Test", "&Save Test", "Save Test &As",
                              "&Recent Tests", "-", "I&mport...", "&Export...", "-",
                              "Save &Incorrect Questions", "-", "&Print...", "Print Pre&view...",
                              "Export as P&DF...", "-", "E&xit"}));
        QCOMPARE(captions(f.window.findChild<QMenu*>("optionsMenu")),
                 (QStringList{"&Autosave incorrect questions", "Student &Name..."}));
        QCOMPARE(
            captions(f.window.findChild<QMenu*>("testMenu")),
            (QStringList{"&Run Test", "-", "&Edit Test", "&Insert Question", "&Delete Question",
                         "-", "Res&ults..."}));
        QCOMPARE(captions(f.window.findChild<QMenu*>("helpMenu")), QStringList{"&Quorrix Help"});
        // The desktop's keys, where the platform names none its usual ones;
        // the commands without a usual key have none.
        const struct {
            const char* action;
            const char* keys;
        } items[] = {{"newTestAction", "Ctrl+N"},  {"openTestAction", "Ctrl+O"},
                     {"saveTestAction", "Ctrl+S"}, {"saveAsAction", "Ctrl+Shift+S"},
                     {"saveWrongAction", ""},      {"exitAction", "Ctrl+Q"},
                     {"autosaveWrongAction", ""},  {"runTestAction", "F5"},
                     {"editTestAction", ""},       {"insertQuestionAction", ""},
                     {"deleteQuestionAction", ""}, {"helpAction", "F1"}};
        for (const auto& item : items) {
            QAction* a = controls::action(f.window, item.action);
            QVERIFY(a->isEnabled());
            QVERIFY(!a->isChecked());
            // PortableText spells the keys the same way under any language or platform, so they
            // can be compared with fixed strings. An action with no shortcut gives an empty
            // string, which matches the "" entries.
            QCOMPARE(a->shortcut().toString(QKeySequence::PortableText),
                     QString::fromLatin1(item.keys));
            QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
        }
        QCOMPARE(controls::action(f.window, "newTestAction")->objectName(),
                 QStringLiteral("newTestAction"));
        QCOMPARE(controls::action(f.window, "autosaveWrongAction")->objectName(),
                 QStringLiteral("autosaveWrongAction"));
    }

    void fitControls_data() {
        QTest::addColumn<QSize>("px");
        QTest::addColumn<double>("question");
        QTest::addColumn<double>("answer");
        QTest::addColumn<double>("choice");
        QTest::addColumn<double>("okTop");
        QTest::addColumn<double>("okLeft");
        // The window is 1024 * 15 = 15360 twips wide and 768 * 15 = 11520 high. The question gets
        // 15360 - 3120 = 12240, the answer 15360 - 2400 = 12960 and a choice 15360 - 5280 = 10080.
        // The OK button's top is 11520 - 2095 = 9425 and its left 15360 / 2 - 607.5 = 7072.5.
        QTest::newRow("15360 x 11520 twips")
            << QSize(1024, 768) << 12240.0 << 12960.0 << 10080.0 << 9425.0 << 7072.5;
        // At 3000 by 1800 twips the question (3000 - 3120), the choices (3000 - 5280) and the
        // button's top (1800 - 2095) would fall below 0 and are held at 0. The answer still has
        // 3000 - 2400 = 600, and the button's left is 1500 - 607.5 = 892.5.
        QTest::newRow("too small keeps sizes at 0")
            << QSize(200, 120) << 0.0 << 600.0 << 0.0 << 0.0 << 892.5;
    }
    void fitControls() {
        QFETCH(QSize, px);
        QFETCH(double, question);
        QFETCH(double, answer);
        QFETCH(double, choice);
        QFETCH(double, okTop);
        QFETCH(double, okLeft);
        Fixture f;
        // The window stays hidden here, so no window system can alter the size or add a frame, and
        // fitControls is called directly instead of waiting for an activation.
        f.window.resize(px);
        f.window.fitControls();
        QCOMPARE(twips::width(controls::questionLabel(f.window)), question);
        QCOMPARE(twips::width(controls::answerBox(f.window)), answer);
        QCOMPARE(twips::width(controls::rightAnswerBar(f.window)), answer);
        for (auto* o : controls::choiceButtons(f.window))
            QCOMPARE(twips::width(o), choice);
        // Neither 9425 nor 7072.5 twips is a whole number of pixels (9425 / 15 is about 628.3), so
        // these comparisons rely on the twips helpers giving back the unrounded place.
        QCOMPARE(twips::top(controls::bigOk(f.window)), okTop);
        QCOMPARE(twips::left(controls::bigOk(f.window)), okLeft);
    }

    // The status bar never holds the window wider than the screen: a window
    // narrower than its five panels cuts the last ones off at its right
    // edge, and the controls fit the narrow window.
    void narrowerThanTheStatusBar() {
        Fixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.window.resize(300, 400);
        // The window system may apply a resize later, so the width is polled until it arrives; the
        // checks below depend on it.
        QTRY_COMPARE(f.window.width(), 300);
        const QStatusBar* bar = f.window.statusBar();
        QCOMPARE(bar->width(), 300);
        QVERIFY(bar->rect().contains(controls::panel(f.window, PanelStatusBar::Clock)->geometry()));
        // The last panel starts beyond the bar's right edge: panels keep their full width and are
        // cut off, not squeezed to fit.
        QVERIFY(controls::panel(f.window, PanelStatusBar::Marks)->x() > bar->width());
        for (int n = 0; n < PanelStatusBar::PanelCount; ++n)
            QCOMPARE(controls::panel(f.window, PanelStatusBar::Panel(n))->width(),
                     twips::toPx(PanelStatusBar::PanelWidthTwips));
        f.window.fitControls();
        QCOMPARE(twips::width(controls::choiceButton(f.window, 0)), 0.0);
        // The frame's width counts, not just the client area. With no side borders, 300 pixels
        // give 4500 - 3120 = 1380 twips, while a choice would need more than 5280 and so has width
        // 0 above.
        QCOMPARE(twips::width(controls::questionLabel(f.window)),
                 f.window.frameGeometry().width() * 15.0 - 3120);
    }

    void activationRefits() {
        Fixture f;
        f.window.resize(1024, 768);
        f.window.show();
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        // Neither the resize nor showing the window has refitted the controls yet: the question
        // still has its starting width, where a fit to 1024 pixels would give at least 12240.
        QCOMPARE(twips::width(controls::questionLabel(f.window)), 6615.0);
        QApplication::setActiveWindow(&f.window);
        // Activation can be delivered through the event loop, so the refit is waited for.
        QTRY_COMPARE(twips::width(controls::questionLabel(f.window)),
                     f.window.frameGeometry().width() * 15.0 - 3120);
    }

    // The share correct is of the marks done, the share done is of all the test's marks. Shares
    // are cut to one decimal, not rounded: 2 of 3 is 66.66... and shows as 66.6%, while 3 of 4
    // shows as 75% with no decimal. A zero divisor, with nothing done or no marks in the test,
    // shows 0%.
    void updateStatus_data() {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("panels");
        QTest::newRow("outside a run")
            << false << 2 << 3 << 4 << QStringList{"", "", "Questions: 4", "Marks: 4"};
        QTest::newRow("a run under way")
            << true << 2 << 3 << 4
            << QStringList{"Correct 2 (66.6%)", "Done 3 (75%)", "Questions: 4", "Marks: 4"};
        QTest::newRow("start of a run")
            << true << 0 << 0 << 4
            << QStringList{"Correct 0 (0%)", "Done 0 (0%)", "Questions: 4", "Marks: 4"};
        QTest::newRow("nothing right yet")
            << true << 0 << 3 << 4
            << QStringList{"Correct 0 (0%)", "Done 3 (75%)", "Questions: 4", "Marks: 4"};
        QTest::newRow("empty test")
            << true << 0 << 1 << 0
            << QStringList{"Correct 0 (0%)", "Done 1 (0%)", "Questions: 0", "Marks: 0"};
        // The share done is of the test's marks, not of its questions.
        QTest::newRow("a labelling question of five labels")
            << true << 2 << 3 << -4
            << QStringList{"Correct 2 (66.6%)", "Done 3 (37.5%)", "Questions: 4", "Marks: 8"};
    }
    void updateStatus() {
        QFETCH(bool, running);
        QFETCH(int, right);
        QFETCH(int, done);
        QFETCH(int, questions);
        QFETCH(QStringList, panels);
        Fixture f;
        // Four questions are filled in for every row, but only the first QuestCount of them count:
        // the empty test still shows 0 marks.
        for (int i = 0; i < 4; ++i)
            f.store->Quests[i].QType = "DC";
        // A count below 0 stands for that many questions, the first a
        // labelling question of five labels.
        if (questions < 0) {
            // For -4 the count becomes 4. The labelling question is worth one mark for each of its
            // five labels and the other three one each, so the test has 8 marks and 3 done is
            // 37.5%.
            questions = -questions;
            f.store->Quests[0].QType = "L";
            for (int k = 0; k < 5; ++k)
                f.store->Quests[0].Labels[k].LabelText = "label";
        }
        f.store->QuestCount = static_cast<std::int16_t>(questions);
        f.run.Running = running;
        f.run.RightCount = static_cast<std::int16_t>(right);
        f.run.DoneCount = static_cast<std::int16_t>(done);
        f.window.showStatus();
        QCOMPARE((QStringList{f.panel(PanelStatusBar::Right), f.panel(PanelStatusBar::Done),
                              f.panel(PanelStatusBar::Questions), f.panel(PanelStatusBar::Marks)}),
                 panels);
    }

    // A labelling question with no label text adds to the question count but brings no marks, so
    // the share done would divide by zero although the test is not empty.
    void testWorthNoMarksShowsNoShare() {
        Fixture f;
        f.store->Quests[0].QType = "L";
        f.store->QuestCount = 1;
        f.run.Running = true;
        f.run.DoneCount = 2;
        f.window.showStatus();
        QCOMPARE(f.panel(PanelStatusBar::Done), QStringLiteral("Done 2 (0%)"));
        QCOMPARE(f.panel(PanelStatusBar::Marks), QStringLiteral("Marks: 0"));
    }

    void okClickAndEnterKeys() {
        Fixture f;
        f.window.show();
        QSignalSpy spy(&f.window.display(), &TestDisplay::okClicked);
        // The button is hidden until a question needs it, and simulated input is meant for visible
        // widgets, so each control is shown before it is used.
        controls::bigOk(f.window)->show();
        QTest::mouseClick(controls::bigOk(f.window), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        controls::answerBox(f.window)->show();
        QTest::keyClick(controls::answerBox(f.window), Qt::Key_Return);
        QCOMPARE(spy.count(), 2);
        controls::choiceButton(f.window, 3)->show();
        // Key_Enter is the keypad's key and Key_Return the main one; both must give the answer.
        QTest::keyClick(controls::choiceButton(f.window, 3), Qt::Key_Enter);
        QCOMPARE(spy.count(), 3);
        controls::labelBox(f.window, 11)->show();
        QTest::keyClick(controls::labelBox(f.window, 11), Qt::Key_Return);
        QCOMPARE(spy.count(), 4);
        // An ordinary key only types into the box, so the count stays at 4.
        QTest::keyClick(controls::answerBox(f.window), Qt::Key_A);
        QCOMPARE(spy.count(), 4);
    }

    void backgroundMouseInTwips() {
        Fixture f;
        f.window.show();
        QSignalSpy presses(&f.window.display(), &TestDisplay::pressed);
        QSignalSpy moves(&f.window.display(), &TestDisplay::moved);
        QTest::mousePress(&f.window.display(), Qt::LeftButton, {}, QPoint(100, 40));
        QCOMPARE(presses.count(), 1);
        // The signal carries twips: 100 pixels across are 1500 and 40 down are 600.
        QCOMPARE(presses.at(0).at(0).toDouble(), 1500.0);
        QCOMPARE(presses.at(0).at(1).toDouble(), 600.0);
        QTest::mouseMove(&f.window.display(), QPoint(20, 30));
        // Moves can arrive late and more than once, so the test waits for at least one and reads
        // the last, where 20 pixels are 300 twips.
        QTRY_VERIFY(moves.count() >= 1);
        QCOMPARE(moves.last().at(0).toDouble(), 300.0);
    }

    void backgroundPicture() {
        Fixture f;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pic.bmp"));
        QImage img(30, 20, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(file));
        QVERIFY(f.window.display().setBackgroundPicture(file));
        QCOMPARE(f.window.display().backgroundPicture().size(), QSize(30, 20));
        f.window.display().removeBackgroundPicture();
        QVERIFY(!f.window.display().hasBackgroundPicture());
        // A file that can't be loaded and an empty name are both reported by a false return.
        QVERIFY(!f.window.display().setBackgroundPicture(dir.filePath("missing.bmp")));
        QVERIFY(!f.window.display().setBackgroundPicture(QString()));
    }

    void exitClosesEveryWindow() {
        Fixture f;
        f.window.show();
        // The helper has no parent, so it is a separate top-level window that closing the main
        // window would not take along by ownership.
        QWidget helper;
        helper.show();
        controls::action(f.window, "exitAction")->trigger();
        QVERIFY(!f.window.isVisible());
        QVERIFY(!helper.isVisible());
    }

    // Exit ends the program: the event loop returns at once.
    void exitEndsTheEventLoop() {
        Fixture f;
        f.window.show();
        QWidget helper;
        helper.show();
        // With this setting off, closing the last window can't end the loop by itself, so only the
        // exit action can.
        QApplication::setQuitOnLastWindowClosed(false);
        // The zero timer fires once the loop is running. Triggering before exec would come too
        // early, since a quit with no loop running has no effect.
        QTimer::singleShot(0, controls::action(f.window, "exitAction"), &QAction::trigger);
        // If the action fails to end the loop, this ends it after five seconds with code 1, and
        // the comparison with 0 fails instead of the test hanging.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        // The setting belongs to the whole application, so it is put back for the tests that
        // follow.
        QApplication::setQuitOnLastWindowClosed(true);
    }

    void closingTheWindowIsNeverRefused() {
        Fixture f;
        f.window.show();
        QWidget helper;
        helper.show();
        // close returns false when the window's close event is ignored, so a true result shows
        // that nothing held the window open.
        QVERIFY(f.window.close());
        QVERIFY(!helper.isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
