/*
 * Drives the question editor through key presses and direct calls, then reads its widgets back to
 * check the layout, captions, focus and default button. A test that needs the editor builds its
 * own fixture, so no state passes from one test to the next. The usual order is editTest to show
 * the window, then pick to switch the kind, then the checks. Until the window is shown isVisible
 * is false for its children, so checks on a hidden editor ask isHidden instead. Places and sizes
 * are compared in twips, and a slot ending in _data fills the table that its namesake reads with
 * QFETCH.
 */
#include "editorfixture.h"

#include "mainwin/twips.h"

#include <QFrame>
#include <QSignalSpy>

namespace {
// Hidden labels are included, in row order, so a comparison also catches a stale caption on a row
// that the current kind does not show.
QStringList captions(const Form2& f) {
    QStringList out;
    for (const QLabel* l : f.Label1)
        out << l->text();
    return out;
}

// The number trails the row by one: row 2 is "Incorrect Choice 1:" and the last, row 12, is
// "Incorrect Choice 11:", which makes 13 captions with the first two.
QStringList multipleChoiceCaptions() {
    QStringList out{"Question:", "Correct Answer:"};
    for (int k = 2; k < Form2::RowCount; ++k)
        out << QStringLiteral("Incorrect Choice %1:").arg(k - 1);
    return out;
}

// Fills a short list up to RowCount so that it can be compared with captions(), which returns
// hidden rows as well. A null QString compares equal to an empty one, so an emptied label matches
// the filler.
QStringList withEmptyRows(QStringList first) {
    while (first.size() < Form2::RowCount)
        first << QString();
    return first;
}

// Rows shown, from the boxes: the label of each row is checked alongside.
int rowsShown(const Form2& f) {
    // The count doubles as the next row expected. With rows 0 and 2 showing, row 2 is reached with
    // the count still at 1, and the answer is -1. The editor must be on screen, since in a hidden
    // window no box is visible and the answer is 0.
    int shown = 0;
    for (int k = 0; k < Form2::RowCount; ++k) {
        if (f.Text1[k]->isVisible()) {
            if (shown != k || !f.Label1[k]->isVisible())
                return -1; // a gap, or a box without its label
            ++shown;
        }
    }
    return shown;
}
} // namespace

class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    // Looks at the editor before anything has shown it, then calls editTest for the place and size
    // on the screen.
    void startUpSettings() {
        EditorFixture f;
        Form2& e = f.form2;
        QVERIFY(!e.isVisible());
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 1"));
        QStringList entries;
        for (int i = 0; i < e.Combo1->count(); ++i)
            entries << e.Combo1->itemText(i);
        QCOMPARE(entries, (QStringList{"Direct Question", "Multiple Choice", "Labelling"}));
        QCOMPARE(e.Combo1->currentText(), QStringLiteral("Direct Question"));
        QVERIFY(!e.Combo1->isEditable());
        QCOMPARE(captions(e), withEmptyRows({"Question:", "Answer:"}));
        // isHidden tells whether the widget itself was hidden, whatever its window does, so it can
        // tell rows 0 and 1 from the rest while the editor is still closed.
        for (int k = 0; k < Form2::RowCount; ++k)
            QCOMPARE(e.Text1[k]->isHidden(), k >= 2);
        QVERIFY(e.Command4->isHidden());
        QVERIFY(e.Line1->isHidden());
        QVERIFY(e.Image1->isHidden());
        QCOMPARE(e.defaultButton(), nullptr);
        for (QPushButton* b : {e.Command1, e.Command2, e.Command3, e.Command4, e.Command5})
            QVERIFY(!b->isDefault());
        QCOMPARE(e.outerHeight(), 3060.0);

        // Window settings: a tool window of the main window with a caption and
        // no title-bar buttons.
        const Qt::WindowFlags flags = e.windowFlags();
        // The window type is a value of several bits that other types share, so it is masked out
        // and compared whole. The hints below are single bits and can be tested one by one.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::WindowTitleHint);
        for (Qt::WindowType no : {Qt::WindowMaximizeButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint})
            QVERIFY(!(flags & no));
        // A parent alone would make the editor a child drawn inside the main window, so isWindow
        // is checked too: owned by it, yet a window of its own.
        QCOMPARE(e.parentWidget(), &f.form1);
        QVERIFY(e.isWindow());
        QVERIFY(!e.isModal());

        e.editTest();
        QCOMPARE(e.frameGeometry().topLeft(), QPoint(twips::toPx(2505), twips::toPx(1215)));
        QCOMPARE(e.frameGeometry().size(), QSize(twips::toPx(6960), twips::toPx(3060)));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(e.minimumSize(), e.maximumSize());
    }

    void designedPlaces() {
        EditorFixture f;
        Form2& e = f.form2;
        // Rows 0 to 6 run down the left column and rows 7 to 12 down the right one, level with
        // rows 1 to 6. Neighbouring rows are 720 twips apart.
        const double rowLeft[Form2::RowCount] = {120,  120,  120,  120,  120,  120, 120,
                                                 3600, 3600, 3600, 3600, 3600, 3600};
        const double rowTop[Form2::RowCount] = {600,  1320, 2040, 2760, 3480, 4200, 4920,
                                                1320, 2040, 2760, 3480, 4200, 4920};
        for (int k = 0; k < Form2::RowCount; ++k) {
            QCOMPARE(twips::left(e.Label1[k]), rowLeft[k]);
            QCOMPARE(twips::top(e.Label1[k]), rowTop[k]);
            QCOMPARE(twips::left(e.Text1[k]), rowLeft[k]);
            QCOMPARE(twips::top(e.Text1[k]), rowTop[k] + 240);
            QCOMPARE(twips::height(e.Label1[k]), 255.0);
            QCOMPARE(twips::height(e.Text1[k]), 285.0);
            // At start-up only rows 0 and 1 span both columns. A narrow box ends at 120 + 3255 =
            // 3375, short of the line at 3480, and one in the right column ends at 3600 + 3255 =
            // 6855, level with the wide ones.
            QCOMPARE(twips::width(e.Text1[k]), k < 2 ? 6735.0 : 3255.0);
            // Compared with a fresh QLineEdit so that the test states "no limit set" without
            // repeating Qt's default number.
            QCOMPARE(e.Text1[k]->maxLength(), QLineEdit().maxLength());
        }
        auto place = [](const QWidget* w) {
            return QList<double>{twips::left(w), twips::top(w), twips::width(w), twips::height(w)};
        };
        QCOMPARE(place(e.Command5), (QList<double>{240, 120, 1815, 255}));
        QCOMPARE(place(e.Combo1), (QList<double>{2280, 120, 2415, 315}));
        QCOMPARE(place(e.Command4), (QList<double>{4920, 120, 1815, 255}));
        QCOMPARE(place(e.Image1), (QList<double>{4680, 240, 135, 255}));
        QCOMPARE(place(e.Command1), (QList<double>{120, 2040, 1815, 495}));
        QCOMPARE(place(e.Command3), (QList<double>{2520, 2040, 1935, 495}));
        QCOMPARE(place(e.Command2), (QList<double>{5040, 2040, 1815, 495}));
        QCOMPARE(e.Line1->frameShape(), QFrame::VLine);
        // QRect rounds its centre down: a line covering pixels 231 and 232 has its centre at 231.
        // Adding 1 gives 232, which is 3480 twips at 15 to the pixel.
        QCOMPARE(e.Line1->geometry().center().x() + 1, twips::toPx(3480));
        QCOMPARE(e.Line1->geometry().top(), twips::toPx(1200));
        // QRect::bottom() is the last pixel row inside the rectangle, so the edge itself lies one
        // further down.
        QCOMPARE(e.Line1->geometry().bottom() + 1, twips::toPx(5400));
        QCOMPARE(e.Command1->text(), QStringLiteral("&Previous"));
        QCOMPARE(e.Command2->text(), QStringLiteral("&Next"));
        QCOMPARE(e.Command3->text(), QStringLiteral("&OK"));
        QCOMPARE(e.Command4->text(), QStringLiteral("&Labels"));
        QCOMPARE(e.Command5->text(), QStringLiteral("Goto Question..."));
    }

    void editTestShowsTheEditorAsLeft() {
        EditorFixture f;
        Form2& e = f.form2;
        e.editTest();
        QVERIFY(e.isVisible());
        QCOMPARE(rowsShown(e), 2);
        QCOMPARE(captions(e), withEmptyRows({"Question:", "Answer:"}));
        QCOMPARE(e.focusWidget(), e.Combo1);

        // Before the kind switch has run, Enter presses no button.
        QSignalSpy next(e.Command2, &QPushButton::clicked);
        // The default button is set by a kind switch, and the editor has only been shown so far,
        // so the spy must stay at zero.
        QTest::keyClick(e.Text1[0], Qt::Key_Return);
        QCOMPARE(next.count(), 0);

        // Hidden and shown again, nothing has changed.
        f.pick(Form2::MultipleChoice);
        f.type(0, QStringLiteral("Which?"));
        f.type(5, QStringLiteral("wrong"));
        e.hide();
        e.editTest();
        QCOMPARE(e.Combo1->currentIndex(), int(Form2::MultipleChoice));
        QCOMPARE(rowsShown(e), 13);
        QCOMPARE(e.Text1[0]->text(), QStringLiteral("Which?"));
        QCOMPARE(e.Text1[5]->text(), QStringLiteral("wrong"));
        QCOMPARE(e.outerHeight(), 6660.0);
    }

    void layouts_data() {
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<double>("row0");
        QTest::addColumn<double>("row1");
        QTest::addColumn<bool>("line");
        QTest::addColumn<bool>("labels");
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<double>("buttonTop");
        QTest::addColumn<double>("height");

        // The kinds in a path are list indexes: 0 Direct Question, 1 Multiple Choice, 2 Labelling.
        // The outer height is the button top plus 1020 in all the rows, as in 5640 + 1020 = 6660.
        const QStringList dq = withEmptyRows({"Question:", "Answer:"});
        const QStringList mc = multipleChoiceCaptions();
        const QStringList l = withEmptyRows({"Picture File Name:"});
        QTest::newRow("Multiple Choice after Direct Question")
            << QList<int>{1} << 13 << mc << 6735.0 << 3255.0 << true << false << "Command2"
            << 5640.0 << 6660.0;
        // Row 0 keeps the 6615 that Labelling gave it, because the switch to Multiple Choice
        // narrows row 1 only. The path taken therefore matters, not just the final kind.
        QTest::newRow("Multiple Choice after Labelling")
            << QList<int>{2, 1} << 13 << mc << 6615.0 << 3255.0 << true << false << "Command2"
            << 5640.0 << 6660.0;
        QTest::newRow("Direct Question after Multiple Choice")
            << QList<int>{1, 0} << 2 << dq << 6735.0 << 6735.0 << false << false << "Command2"
            << 2040.0 << 3060.0;
        QTest::newRow("Direct Question after Labelling")
            << QList<int>{2, 0} << 2 << dq << 6735.0 << 6735.0 << false << false << "Command2"
            << 2040.0 << 3060.0;
        QTest::newRow("Labelling after Direct Question")
            << QList<int>{2} << 1 << l << 6615.0 << 6735.0 << false << true << "Command4" << 1320.0
            << 2340.0;
        // Here it is row 1 that keeps its earlier width, 3255 from Multiple Choice, though
        // Labelling hides it. Direct Question is the kind that puts both rows back to 6735.
        QTest::newRow("Labelling after Multiple Choice")
            << QList<int>{1, 2} << 1 << l << 6615.0 << 3255.0 << false << true << "Command4"
            << 1320.0 << 2340.0;
    }
    void layouts() {
        QFETCH(QList<int>, path);
        QFETCH(int, shown);
        QFETCH(QStringList, captions);
        QFETCH(double, row0);
        QFETCH(double, row1);
        QFETCH(bool, line);
        QFETCH(bool, labels);
        QFETCH(QString, defaultButton);
        QFETCH(double, buttonTop);
        QFETCH(double, height);

        EditorFixture f;
        Form2& e = f.form2;
        e.editTest();
        for (int kind : path)
            f.pick(kind);
        QCOMPARE(e.Combo1->currentIndex(), path.last());

        QCOMPARE(rowsShown(e), shown);
        // The fetched column hides the function of the same name inside this slot, hence the :: to
        // reach the function.
        QCOMPARE(::captions(e), captions);
        for (int k = 0; k < Form2::RowCount; ++k)
            QCOMPARE(e.Text1[k]->accessibleName(), captions[k]);
        QCOMPARE(twips::width(e.Label1[0]), row0);
        QCOMPARE(twips::width(e.Text1[0]), row0);
        QCOMPARE(twips::width(e.Label1[1]), row1);
        QCOMPARE(twips::width(e.Text1[1]), row1);
        QCOMPARE(e.Line1->isVisible(), line);
        QCOMPARE(e.Command4->isVisible(), labels);
        // QVERIFY leaves the test when the pointer is null, before the next lines dereference it.
        QVERIFY(e.defaultButton());
        QCOMPARE(e.defaultButton()->objectName(), defaultButton);
        QVERIFY(e.defaultButton()->isDefault());
        for (QPushButton* b : {e.Command1, e.Command3, e.Command2})
            QCOMPARE(twips::top(b), buttonTop);
        QCOMPARE(e.outerHeight(), height);
        QCOMPARE(e.frameGeometry().height(), twips::toPx(height));
        QCOMPARE(e.frameGeometry().width(), twips::toPx(6960));
        QCOMPARE(e.focusWidget(), e.Text1[0]);
    }

    // Multiple Choice shows all 13 boxes, so each can be typed into. Going back to Direct Question
    // must empty the eleven that disappear as well as the two that stay.
    void kindSwitchEmptiesEveryBox() {
        EditorFixture f;
        Form2& e = f.form2;
        e.editTest();
        f.pick(Form2::MultipleChoice);
        for (int k = 0; k < Form2::RowCount; ++k)
            f.type(k, QStringLiteral("text %1").arg(k));
        f.pick(Form2::DirectQuestion);
        QCOMPARE(f.boxes(), QStringList(Form2::RowCount, QString()));
        QCOMPARE(f.store->Quests[0].QType, std::string()); // the store is not touched
    }

    void resetQ_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("Direct Question already selected") << int(Form2::DirectQuestion);
        QTest::newRow("from Multiple Choice") << int(Form2::MultipleChoice);
        QTest::newRow("from Labelling") << int(Form2::Labelling);
    }
    // ResetQ has to restore the start-up layout whatever kind was selected. When Direct Question
    // is already selected the list's index does not change, and QComboBox then emits no change
    // signal, so the reset cannot depend on one.
    void resetQ() {
        QFETCH(int, kind);
        EditorFixture f;
        Form2& e = f.form2;
        e.editTest();
        f.pick(Form2::MultipleChoice); // leaves row 1 narrow
        f.pick(kind);
        f.type(0, QStringLiteral("typed"));
        e.ResetQ();
        QCOMPARE(e.Combo1->currentIndex(), int(Form2::DirectQuestion));
        QCOMPARE(f.boxes(), QStringList(Form2::RowCount, QString()));
        QCOMPARE(rowsShown(e), 2);
        QCOMPARE(captions(e), withEmptyRows({"Question:", "Answer:"}));
        QCOMPARE(twips::width(e.Text1[1]), 6735.0);
        QCOMPARE(e.defaultButton(), e.Command2);
        QCOMPARE(e.outerHeight(), 3060.0);
    }

    // ClearStuff empties the texts and nothing else: kind, captions and the 13 rows stay, unlike
    // after ResetQ.
    void clearStuffKeepsTheLayout() {
        EditorFixture f;
        Form2& e = f.form2;
        e.editTest();
        f.pick(Form2::MultipleChoice);
        for (int k = 0; k < Form2::RowCount; ++k)
            f.type(k, QStringLiteral("x"));
        e.ClearStuff();
        QCOMPARE(f.boxes(), QStringList(Form2::RowCount, QString()));
        QCOMPARE(captions(e), multipleChoiceCaptions());
        QCOMPARE(e.Combo1->currentIndex(), int(Form2::MultipleChoice));
        QCOMPARE(rowsShown(e), 13);
    }

    void hiddenEditorChangesOnlyTheSelection() {
        EditorFixture f;
        Form2& e = f.form2;
        e.editTest();
        f.type(0, QStringLiteral("kept"));
        e.hide();
        // Set in code because the window is hidden. The selection moves, but the kind switch must
        // not run, so the text, captions, height and missing default button stay as they were.
        e.Combo1->setCurrentIndex(Form2::Labelling);
        QCOMPARE(e.Combo1->currentText(), QStringLiteral("Labelling"));
        QCOMPARE(e.Text1[0]->text(), QStringLiteral("kept"));
        QCOMPARE(captions(e), withEmptyRows({"Question:", "Answer:"}));
        QVERIFY(e.Command4->isHidden());
        QVERIFY(!e.Text1[1]->isHidden());
        QCOMPARE(e.outerHeight(), 3060.0);
        QCOMPARE(e.defaultButton(), nullptr);
    }

    void enterPressesTheDefaultButton_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("Direct Question") << int(Form2::DirectQuestion) << "Command2";
        QTest::newRow("Multiple Choice") << int(Form2::MultipleChoice) << "Command2";
        QTest::newRow("Labelling") << int(Form2::Labelling) << "Command4";
    }
    void enterPressesTheDefaultButton() {
        QFETCH(int, kind);
        QFETCH(QString, pressed);
        EditorFixture f;
        Form2& e = f.form2;
        e.editTest();
        // A fresh editor is already on Direct Question and picking it would switch nothing,
        // leaving no default button. Going through Multiple Choice first makes that row a real
        // switch.
        f.pick(Form2::MultipleChoice);
        f.pick(kind);
        QPushButton* button = e.findChild<QPushButton*>(pressed);
        QSignalSpy spy(button, &QPushButton::clicked);
        QSignalSpy ok(e.Command3, &QPushButton::clicked);
        QTest::keyClick(e.Text1[0], Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        // Enter on a button presses that button instead.
        QTest::keyClick(e.Command3, Qt::Key_Return);
        QCOMPARE(ok.count(), 1);
        QCOMPARE(spy.count(), 1);
    }

    void tabOrder() {
        EditorFixture f;
        Form2& e = f.form2;
        const QList<QWidget*> expected{
            e.Combo1,    e.Text1[0], e.Command4, e.Text1[1], e.Text1[2], e.Text1[3],  e.Text1[4],
            e.Text1[5],  e.Text1[6], e.Text1[7], e.Text1[8], e.Text1[9], e.Text1[10], e.Text1[11],
            e.Text1[12], e.Command2, e.Command1, e.Command3, e.Command5};
        // Qt's focus chain holds hidden widgets too, and may hold ones that are not listed here,
        // so it is walked in full and filtered. It is a ring: the walk ends back at the list, or
        // once more entries are found than expected, which stops a chain that repeats itself.
        QList<QWidget*> chain;
        QWidget* w = e.Combo1;
        do {
            if (expected.contains(w))
                chain << w;
            w = w->nextInFocusChain();
        } while (w != e.Combo1 && chain.size() <= expected.size());
        QCOMPARE(chain, expected);
    }
};

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
