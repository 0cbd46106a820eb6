// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorfixture.h"

#include "tests/support/fulldisk.h"
#include "widgets/twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QImageReader>
#include <QSignalSpy>

#include <limits>

namespace {
// Gives an empty array when the file cannot be opened, with no failure of its own. It reads raw
// file bytes rather than a decoded picture, so the Browse tests can tell an exact copy from a
// picture that merely looks alike.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the text of each caption whether it is visible or not, so the result also has entries for
// rows the current layout hides. The expected lists therefore span all the rows, with empty
// strings for those not in use.
QStringList captions(const QuestionEditor& f) {
    QStringList out;
    for (const QLabel* l : controls::rowCaptions(f))
        out << l->text();
    return out;
}

// Rows 0 and 1 have captions of their own, so the numbering of wrong choices lags the row index by
// one: row 2 is "Incorrect Choice 1:" and row 12 is "Incorrect Choice 11:".
QStringList multipleChoiceCaptions() {
    QStringList out{"Question:", "Correct Answer:"};
    for (int k = 2; k < QuestionEditor::RowCount; ++k)
        out << QStringLiteral("Incorrect Choice %1:").arg(k - 1);
    return out;
}

// Takes the list by value and grows that copy, so a caller can pass a short literal. With
// {"Question:", "Answer:"} the 11 remaining entries become empty strings, which is what hidden
// rows must hold.
QStringList withEmptyRows(QStringList first) {
    while (first.size() < QuestionEditor::RowCount)
        first << QString();
    return first;
}

// Rows shown, from the boxes: the label of each row is checked alongside.
int rowsShown(const QuestionEditor& f) {
    // Counts the rows found so far and is also the index the next visible row must have, because
    // layouts fill rows from 0 without gaps. isVisible() is false for every child of a hidden
    // window, so the editor must be shown before this count means anything.
    int shown = 0;
    for (int k = 0; k < QuestionEditor::RowCount; ++k) {
        if (controls::rowBox(f, k)->isVisible()) {
            // With boxes 0 and 2 visible but not 1, shown is still 1 when k is 2, so the result is
            // -1. No expected count is negative, so such a layout fails any comparison.
            if (shown != k || !controls::rowCaption(f, k)->isVisible())
                return -1; // a gap, or a box without its label
            ++shown;
        }
    }
    return shown;
}
} // namespace

// Checks the question editor through its real widgets: layout, focus, keys and the Browse button.
// Each test builds its own EditorFixture, so no typed text, selection or file carries over to the
// next. Slots ending in _data supply the rows for the test of the same name. Places and sizes are
// written in twips and either converted with twips::toPx or read back through the twips helpers.
class TestQuestionEditor : public QObject {
    Q_OBJECT
private slots:
    void startUpSettings() {
        EditorFixture f;
        QuestionEditor& e = f.editor;
        QVERIFY(!e.isVisible());
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 1"));
        QStringList entries;
        // The order matters as much as the names: an entry's index is the kind number used
        // elsewhere, 0 for Direct Question, 1 for Multiple Choice and 2 for Labelling.
        for (int i = 0; i < controls::kindList(e)->count(); ++i)
            entries << controls::kindList(e)->itemText(i);
        QCOMPARE(entries, (QStringList{"Direct Question", "Multiple Choice", "Labelling"}));
        QCOMPARE(controls::kindList(e)->currentText(), QStringLiteral("Direct Question"));
        QVERIFY(!controls::kindList(e)->isEditable());
        QCOMPARE(captions(e), withEmptyRows({"Question:", "Answer:"}));
        // Uses isHidden() because the window is not shown yet: isVisible() would be false for
        // every box, while isHidden() is true only for those hidden on their own account, here
        // rows 2 and up.
        for (int k = 0; k < QuestionEditor::RowCount; ++k)
            QCOMPARE(controls::rowBox(e, k)->isHidden(), k >= 2);
        QVERIFY(controls::button(e, "labelsButton")->isHidden());
        QVERIFY(controls::columnDivider(e)->isHidden());
        QVERIFY(controls::pictureHolder(e)->isHidden());
        QCOMPARE(controls::defaultButton(e), nullptr);
        for (QPushButton* b :
             {controls::button(e, "previousButton"), controls::button(e, "nextButton"),
              controls::button(e, "okButton"), controls::button(e, "labelsButton"),
              controls::button(e, "gotoButton")})
            QVERIFY(!b->isDefault());
        QCOMPARE(controls::outerHeight(e), 3060.0);

        // Window settings: a tool window of the main window with a caption and
        // a close box, the one title-bar button (Qt adds the window menu
        // that goes with it).
        const Qt::WindowFlags flags = e.windowFlags();
        // Qt::Tool shares bits with other window types, so testing it with a plain & could also
        // match a dialog or a popup. Masking out the hints and comparing the whole type avoids
        // that.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        for (Qt::WindowType no : {Qt::WindowMaximizeButtonHint, Qt::WindowMinimizeButtonHint})
            QVERIFY(!(flags & no));
        QCOMPARE(e.parentWidget(), &f.window);
        // A widget with a parent is normally embedded in it. The tool window type keeps the editor
        // a separate window even though the main window is its parent.
        QVERIFY(e.isWindow());
        QVERIFY(!e.isModal());

        // The place on screen is checked only after this call, since it is what shows the window.
        // frameGeometry() includes the title bar and borders, so the sizes given here are outer
        // ones.
        e.editTest();
        QCOMPARE(e.frameGeometry().topLeft(), QPoint(twips::toPx(2505), twips::toPx(1215)));
        QCOMPARE(e.frameGeometry().size(), QSize(twips::toPx(6960), twips::toPx(3060)));
        // Equal minimum and maximum sizes mean the user cannot resize the window. A change of
        // layout has to move both limits together with the height.
        QCOMPARE(e.minimumSize(), e.maximumSize());
    }

    void designedPlaces() {
        EditorFixture f;
        QuestionEditor& e = f.editor;
        // Rows 0 to 6 form the left column and rows 7 to 12 the right one. The right column starts
        // level with row 1, at 1320, because row 0 spans the full width above both.
        const double rowLeft[QuestionEditor::RowCount] = {120,  120,  120,  120,  120,  120, 120,
                                                          3600, 3600, 3600, 3600, 3600, 3600};
        const double rowTop[QuestionEditor::RowCount] = {600,  1320, 2040, 2760, 3480, 4200, 4920,
                                                         1320, 2040, 2760, 3480, 4200, 4920};
        for (int k = 0; k < QuestionEditor::RowCount; ++k) {
            QCOMPARE(twips::left(controls::rowCaption(e, k)), rowLeft[k]);
            QCOMPARE(twips::top(controls::rowCaption(e, k)), rowTop[k]);
            QCOMPARE(twips::left(controls::rowBox(e, k)), rowLeft[k]);
            // Each box sits 240 below the top of its caption and is 285 high. Row 0 thus runs from
            // 600 to 1125 and leaves a gap before row 1 at 1320.
            QCOMPARE(twips::top(controls::rowBox(e, k)), rowTop[k] + 240);
            QCOMPARE(twips::height(controls::rowCaption(e, k)), 255.0);
            QCOMPARE(twips::height(controls::rowBox(e, k)), 285.0);
            // Both widths end at the same right edge: 120 + 6735 and 3600 + 3255 are each 6855. A
            // narrow box in the left column ends at 3375, short of the dividing line at 3480.
            QCOMPARE(twips::width(controls::rowBox(e, k)), k < 2 ? 6735.0 : 3255.0);
            // A QLineEdit stops at 32767 characters unless told otherwise, so the limit has to be
            // raised explicitly for longer texts to fit.
            QCOMPARE(controls::rowBox(e, k)->maxLength(), std::numeric_limits<int>::max());
        }
        auto place = [](const QWidget* w) {
            return QList<double>{twips::left(w), twips::top(w), twips::width(w), twips::height(w)};
        };
        // The parentheses around the expected list are needed: the preprocessor does not treat
        // braces as grouping and would split the macro's arguments at the commas inside them.
        QCOMPARE(place(controls::button(e, "gotoButton")), (QList<double>{240, 120, 1815, 255}));
        QCOMPARE(place(controls::kindList(e)), (QList<double>{2280, 120, 2415, 315}));
        QCOMPARE(place(controls::button(e, "labelsButton")), (QList<double>{4920, 120, 1815, 255}));
        QCOMPARE(place(controls::pictureHolder(e)), (QList<double>{4680, 240, 135, 255}));
        QCOMPARE(place(controls::button(e, "previousButton")),
                 (QList<double>{120, 2040, 1815, 495}));
        QCOMPARE(place(controls::button(e, "okButton")), (QList<double>{2520, 2040, 1935, 495}));
        QCOMPARE(place(controls::button(e, "nextButton")), (QList<double>{5040, 2040, 1815, 495}));
        QCOMPARE(controls::columnDivider(e)->frameShape(), QFrame::VLine);
        // QRect counts its last pixel as inside, so center() rounds down for an even width. A
        // rectangle from x 10 that is 2 wide has its centre reported as 10, and adding 1 gives the
        // true middle, 11. The same convention is why bottom() needs 1 added below.
        QCOMPARE(controls::columnDivider(e)->geometry().center().x() + 1, twips::toPx(3480));
        QCOMPARE(controls::columnDivider(e)->geometry().top(), twips::toPx(1200));
        QCOMPARE(controls::columnDivider(e)->geometry().bottom() + 1, twips::toPx(5400));
        QCOMPARE(controls::button(e, "previousButton")->text(), QStringLiteral("&Previous"));
        QCOMPARE(controls::button(e, "nextButton")->text(), QStringLiteral("&Next"));
        QCOMPARE(controls::button(e, "okButton")->text(), QStringLiteral("&OK"));
        QCOMPARE(controls::button(e, "labelsButton")->text(), QStringLiteral("&Labels"));
        QCOMPARE(controls::button(e, "gotoButton")->text(), QStringLiteral("&Goto Question..."));
    }

    void editTestShowsTheEditorAsLeft() {
        EditorFixture f;
        QuestionEditor& e = f.editor;
        e.editTest();
        QVERIFY(e.isVisible());
        QCOMPARE(rowsShown(e), 2);
        QCOMPARE(captions(e), withEmptyRows({"Question:", "Answer:"}));
        QCOMPARE(e.focusWidget(), controls::kindList(e));

        // Before the kind switch has run, Enter presses no button.
        QSignalSpy next(controls::button(e, "nextButton"), &QPushButton::clicked);
        QTest::keyClick(controls::rowBox(e, 0), Qt::Key_Return);
        QCOMPARE(next.count(), 0);

        // Hidden and shown again, nothing has changed.
        f.pick(QuestionEditor::MultipleChoice);
        f.type(0, QStringLiteral("Which?"));
        f.type(5, QStringLiteral("wrong"));
        e.hide();
        // Showing the editor again must not run the kind switch, because a switch empties the
        // boxes and the typed texts checked below would be lost.
        e.editTest();
        QCOMPARE(controls::kindList(e)->currentIndex(), int(QuestionEditor::MultipleChoice));
        QCOMPARE(rowsShown(e), 13);
        QCOMPARE(controls::rowBox(e, 0)->text(), QStringLiteral("Which?"));
        QCOMPARE(controls::rowBox(e, 5)->text(), QStringLiteral("wrong"));
        QCOMPARE(controls::outerHeight(e), 6660.0);
    }

    // The path column lists the kinds picked one after the other, since a layout depends partly on
    // the one before it. row0 and row1 are the widths of the first two rows, and buttonTop is the
    // top of the bottom buttons. The outer height is buttonTop plus 1020 in each layout, for
    // example 5640 + 1020 = 6660.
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

        const QStringList dq = withEmptyRows({"Question:", "Answer:"});
        const QStringList mc = multipleChoiceCaptions();
        const QStringList l = withEmptyRows({"Picture File Name:"});
        QTest::newRow("Multiple Choice after Direct Question")
            << QList<int>{1} << 13 << mc << 6735.0 << 3255.0 << true << false << "nextButton"
            << 5640.0 << 6660.0;
        // Labelling narrows row 0 to 6615, and the switch to Multiple Choice sets only row 1, so
        // the first row stays at 6615 here but is 6735 when coming from Direct Question.
        QTest::newRow("Multiple Choice after Labelling")
            << QList<int>{2, 1} << 13 << mc << 6615.0 << 3255.0 << true << false << "nextButton"
            << 5640.0 << 6660.0;
        // Direct Question sets the widths of both rows itself, so the result is the same 6735
        // whether the kind before it had narrowed row 1 or, as in the next case, row 0.
        QTest::newRow("Direct Question after Multiple Choice")
            << QList<int>{1, 0} << 2 << dq << 6735.0 << 6735.0 << false << false << "nextButton"
            << 2040.0 << 3060.0;
        QTest::newRow("Direct Question after Labelling")
            << QList<int>{2, 0} << 2 << dq << 6735.0 << 6735.0 << false << false << "nextButton"
            << 2040.0 << 3060.0;
        // Row 1 is hidden in Labelling but keeps the width of the previous layout: 6735 after
        // Direct Question, and 3255 after Multiple Choice in the case below.
        QTest::newRow("Labelling after Direct Question")
            << QList<int>{2} << 1 << l << 6615.0 << 6735.0 << false << true << "labelsButton"
            << 1320.0 << 2340.0;
        QTest::newRow("Labelling after Multiple Choice")
            << QList<int>{1, 2} << 1 << l << 6615.0 << 3255.0 << false << true << "labelsButton"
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
        QuestionEditor& e = f.editor;
        e.editTest();
        for (int kind : path)
            f.pick(kind);
        QCOMPARE(controls::kindList(e)->currentIndex(), path.last());

        QCOMPARE(rowsShown(e), shown);
        // The leading :: is required. QFETCH has declared a local variable named captions, which
        // hides the helper function of the same name.
        QCOMPARE(::captions(e), captions);
        // Screen readers announce a box by its accessible name, so it has to follow the caption at
        // each switch and become empty for rows out of use.
        for (int k = 0; k < QuestionEditor::RowCount; ++k)
            QCOMPARE(controls::rowBox(e, k)->accessibleName(), captions[k]);
        QCOMPARE(twips::width(controls::rowCaption(e, 0)), row0);
        QCOMPARE(twips::width(controls::rowBox(e, 0)), row0);
        QCOMPARE(twips::width(controls::rowCaption(e, 1)), row1);
        QCOMPARE(twips::width(controls::rowBox(e, 1)), row1);
        QCOMPARE(controls::columnDivider(e)->isVisible(), line);
        QCOMPARE(controls::button(e, "labelsButton")->isVisible(), labels);
        // Guards the dereferences that follow. A failed QVERIFY returns from the test, so a
        // missing default button is reported instead of crashing the run.
        QVERIFY(controls::defaultButton(e));
        QCOMPARE(controls::defaultButton(e)->objectName(), defaultButton);
        QVERIFY(controls::defaultButton(e)->isDefault());
        for (QPushButton* b : {controls::button(e, "previousButton"),
                               controls::button(e, "okButton"), controls::button(e, "nextButton")})
            QCOMPARE(twips::top(b), buttonTop);
        QCOMPARE(controls::outerHeight(e), height);
        QCOMPARE(e.frameGeometry().height(), twips::toPx(height));
        QCOMPARE(e.frameGeometry().width(), twips::toPx(6960));
        // The kinds were reached with the keys: the list keeps the focus.
        QCOMPARE(e.focusWidget(), controls::kindList(e));
    }

    // The arrows walk the kind list one kind after the other, each switched
    // to as it is reached, and the focus stays in the list; a kind chosen in
    // the opened list leads on to the first box, as a click on it does.
    void keysWalkTheKinds_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("opened"); // chosen in the opened list
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("firstCaption");
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << false
                              << int(QuestionEditor::MultipleChoice) << "Question:";
        QTest::newRow("Down, Down") << QList<int>{Qt::Key_Down, Qt::Key_Down} << false
                                    << int(QuestionEditor::Labelling) << "Picture File Name:";
        QTest::newRow("Down, Down, Up")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << false
            << int(QuestionEditor::MultipleChoice) << "Question:";
        // Ends on the kind the editor started with, so the caption must change to the Labelling
        // one and back for the final check to hold.
        QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << false
                                   << int(QuestionEditor::DirectQuestion) << "Question:";
        QTest::newRow("opened list, Down, Down, Enter")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << true
            << int(QuestionEditor::Labelling) << "Picture File Name:";
    }
    void keysWalkTheKinds() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, opened);
        QFETCH(int, kind);
        QFETCH(QString, firstCaption);
        EditorFixture f;
        QuestionEditor& e = f.editor;
        e.editTest();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus checks need the editor activated first. The layout tests ask the editor's own
        // focusWidget() and can do without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&e));
        QComboBox* list = controls::kindList(e);
        QCOMPARE(QApplication::focusWidget(), list);
        if (opened) {
            // Alt+Down opens the list without changing the selection. From then on the keys go to
            // the popup's view, as they would when typed by a user.
            QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
            QVERIFY(list->view()->isVisible());
        }
        for (int key : keys) {
            QWidget* to = opened ? static_cast<QWidget*>(list->view()) : list;
            QTest::keyClick(to, Qt::Key(key));
            // Checked after each key, not just at the end, so a switch that moves the focus away
            // is caught at the key that caused it.
            if (!opened)
                QCOMPARE(QApplication::focusWidget(), list);
        }
        QCOMPARE(list->currentIndex(), kind);
        QCOMPARE(controls::rowCaption(e, 0)->text(), firstCaption);
        QCOMPARE(QApplication::focusWidget(),
                 opened ? static_cast<QWidget*>(controls::rowBox(e, 0)) : list);
    }

    void kindSwitchEmptiesEveryBox() {
        EditorFixture f;
        QuestionEditor& e = f.editor;
        e.editTest();
        f.pick(QuestionEditor::MultipleChoice);
        // Fills all 13 rows while Multiple Choice shows them. The switch to Direct Question hides
        // 11 of these, and their texts must go too, or they would reappear at the next switch
        // back.
        for (int k = 0; k < QuestionEditor::RowCount; ++k)
            f.type(k, QStringLiteral("text %1").arg(k));
        f.pick(QuestionEditor::DirectQuestion);
        QCOMPARE(f.boxes(), QStringList(QuestionEditor::RowCount, QString()));
        QCOMPARE(f.store->Quests[0].QType, std::string()); // the store is not touched
    }

    void resetQuestion_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("Direct Question already selected") << int(QuestionEditor::DirectQuestion);
        QTest::newRow("from Multiple Choice") << int(QuestionEditor::MultipleChoice);
        QTest::newRow("from Labelling") << int(QuestionEditor::Labelling);
    }
    void resetQuestion() {
        QFETCH(int, kind);
        EditorFixture f;
        QuestionEditor& e = f.editor;
        e.editTest();
        f.pick(QuestionEditor::MultipleChoice); // leaves row 1 narrow
        f.pick(kind);
        f.type(0, QStringLiteral("typed"));
        // In the first case Direct Question is already selected, and a combo box does not signal a
        // change when its index is set to the value it has. The reset must therefore empty the
        // boxes and set the layout without depending on that signal.
        e.resetKind();
        QCOMPARE(controls::kindList(e)->currentIndex(), int(QuestionEditor::DirectQuestion));
        QCOMPARE(f.boxes(), QStringList(QuestionEditor::RowCount, QString()));
        QCOMPARE(rowsShown(e), 2);
        QCOMPARE(captions(e), withEmptyRows({"Question:", "Answer:"}));
        QCOMPARE(twips::width(controls::rowBox(e, 1)), 6735.0);
        QCOMPARE(controls::defaultButton(e), controls::button(e, "nextButton"));
        QCOMPARE(controls::outerHeight(e), 3060.0);
    }

    void clearBoxesKeepsTheLayout() {
        EditorFixture f;
        QuestionEditor& e = f.editor;
        e.editTest();
        f.pick(QuestionEditor::MultipleChoice);
        for (int k = 0; k < QuestionEditor::RowCount; ++k)
            f.type(k, QStringLiteral("x"));
        // Unlike resetKind(), this removes only the texts: the selected kind, the captions and the
        // 13 visible rows stay as they are.
        e.clearBoxes();
        QCOMPARE(f.boxes(), QStringList(QuestionEditor::RowCount, QString()));
        QCOMPARE(captions(e), multipleChoiceCaptions());
        QCOMPARE(controls::kindList(e)->currentIndex(), int(QuestionEditor::MultipleChoice));
        QCOMPARE(rowsShown(e), 13);
    }

    void hiddenEditorChangesOnlyTheSelection() {
        EditorFixture f;
        QuestionEditor& e = f.editor;
        e.editTest();
        f.type(0, QStringLiteral("kept"));
        e.hide();
        // With the editor hidden, the index moves to Labelling but the layout work is skipped. The
        // kept text, the Direct Question captions and the height of 3060 all show that no switch
        // has run.
        controls::kindList(e)->setCurrentIndex(QuestionEditor::Labelling);
        QCOMPARE(controls::kindList(e)->currentText(), QStringLiteral("Labelling"));
        QCOMPARE(controls::rowBox(e, 0)->text(), QStringLiteral("kept"));
        QCOMPARE(captions(e), withEmptyRows({"Question:", "Answer:"}));
        QVERIFY(controls::button(e, "labelsButton")->isHidden());
        // Labelling shows just one row, so row 1 would be hidden had the layout followed the
        // selection.
        QVERIFY(!controls::rowBox(e, 1)->isHidden());
        QCOMPARE(controls::outerHeight(e), 3060.0);
        QCOMPARE(controls::defaultButton(e), nullptr);
    }

    void enterPressesTheDefaultButton_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("Direct Question") << int(QuestionEditor::DirectQuestion) << "nextButton";
        QTest::newRow("Multiple Choice") << int(QuestionEditor::MultipleChoice) << "nextButton";
        QTest::newRow("Labelling") << int(QuestionEditor::Labelling) << "labelsButton";
    }
    void enterPressesTheDefaultButton() {
        QFETCH(int, kind);
        QFETCH(QString, pressed);
        EditorFixture f;
        QuestionEditor& e = f.editor;
        e.editTest();
        // Leaves Direct Question first, so that picking it below is a real change. The editor
        // starts on that kind with no default button, and it is the switch that sets one.
        f.pick(QuestionEditor::MultipleChoice);
        f.pick(kind);
        QPushButton* button = e.findChild<QPushButton*>(pressed);
        QSignalSpy spy(button, &QPushButton::clicked);
        QSignalSpy ok(controls::button(e, "okButton"), &QPushButton::clicked);
        QTest::keyClick(controls::rowBox(e, 0), Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        // Enter on a button presses that button instead.
        QTest::keyClick(controls::button(e, "okButton"), Qt::Key_Return);
        QCOMPARE(ok.count(), 1);
        QCOMPARE(spy.count(), 1);
    }

    // Browse keeps the picture chosen in the working folder, by a name of
    // its own there. The chosen picture is red; the folder may hold
    // namesakes, red (the same bytes) or blue (others).
    void browseKeepsThePictureInTheFolder_data() {
        QTest::addColumn<bool>("inside");
        QTest::addColumn<QStringList>("redThere");
        QTest::addColumn<QStringList>("blueThere");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("files");
        const QStringList none;
        QTest::newRow("inside the folder")
            << true << none << none << false << "heart.bmp" << QStringList{"heart.bmp"};
        QTest::newRow("outside, copied")
            << false << none << none << false << "heart.bmp" << QStringList{"heart.bmp"};
        // A namesake with other contents is never overwritten. The copy takes the next free
        // number, starting at 2, and the box gets the numbered name.
        QTest::newRow("outside, beside a different namesake")
            << false << none << QStringList{"heart.bmp"} << false << "heart (2).bmp"
            << QStringList{"heart (2).bmp", "heart.bmp"};
        QTest::newRow("outside, beside the same bytes")
            << false << QStringList{"heart.bmp"} << none << false << "heart.bmp"
            << QStringList{"heart.bmp"};
        // The search for a name compares contents as it goes: heart.bmp differs, heart (2).bmp
        // holds the same bytes, so that file is used again and no heart (3).bmp appears.
        QTest::newRow("outside, beside a namesake and the earlier copy")
            << false << QStringList{"heart (2).bmp"} << QStringList{"heart.bmp"} << false
            << "heart (2).bmp" << QStringList{"heart (2).bmp", "heart.bmp"};
        QTest::newRow("outside, beside two different namesakes")
            << false << none << QStringList{"heart.bmp", "heart (2).bmp"} << false
            << "heart (3).bmp" << QStringList{"heart (2).bmp", "heart (3).bmp", "heart.bmp"};
        // The box keeps its old text although no old.bmp exists in the folder, so a cancelled
        // dialog neither checks nor changes what was there.
        QTest::newRow("cancelled") << false << none << none << true << "old.bmp" << none;
    }
    void browseKeepsThePictureInTheFolder() {
        QFETCH(bool, inside);
        QFETCH(QStringList, redThere);
        QFETCH(QStringList, blueThere);
        QFETCH(bool, cancelled);
        QFETCH(QString, box);
        QFETCH(QStringList, files);
        EditorFixture f;
        QuestionEditor& e = f.editor;
        QTemporaryDir outside;
        const QDir work(f.dir.path());
        const QString chosen = writePicture(inside ? work : QDir(outside.path()),
                                            QStringLiteral("heart.bmp"), QSize(40, 30), Qt::red);
        QVERIFY(!chosen.isEmpty());
        const QByteArray red = bytesOf(chosen);
        // QFile::copy() refuses to replace an existing file, so a data row must not name heart.bmp
        // here when the chosen picture itself lies inside the folder.
        for (const QString& name : redThere)
            QVERIFY(QFile::copy(chosen, work.filePath(name)));
        for (const QString& name : blueThere)
            QVERIFY(!writePicture(work, name, QSize(40, 30), Qt::blue).isEmpty());
        // One sample is enough: the blue pictures are all written with the same size and colour,
        // so each is later compared with the bytes of the first.
        const QByteArray blue =
            blueThere.isEmpty() ? QByteArray() : bytesOf(work.filePath(blueThere[0]));

        e.editTest();
        f.pick(QuestionEditor::Labelling);
        f.type(0, QStringLiteral("old.bmp"));
        // Created after the typing above, so it counts only what Browse does: one signal for a
        // chosen picture and none for a cancelled dialog.
        QSignalSpy edited(&e, &QuestionEditor::edited);
        f.prompts.fileReplies = QStringList{cancelled ? QString() : chosen};
        QTest::mouseClick(controls::button(e, "browseButton"), Qt::LeftButton);

        QCOMPARE(f.prompts.filesAsked.size(), 1);
        QCOMPARE(f.prompts.fileOwners, QList<QWidget*>{&e});
        QCOMPARE(f.prompts.filesAsked[0].folder, work.absolutePath());
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(controls::rowBox(e, 0)->text(), box);
        QCOMPARE(edited.count(), cancelled ? 0 : 1);
        // Sorted by name, which puts "heart (2).bmp" before "heart.bmp" because a space sorts
        // before a dot. The expected lists are written in that order.
        QCOMPARE(work.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name), files);
        if (!cancelled)
            QCOMPARE(bytesOf(work.filePath(box)), red);
        for (const QString& name : blueThere)
            QCOMPARE(bytesOf(work.filePath(name)), blue);
        // The name kept is the one the picture check loads in the folder.
        if (!cancelled) {
            // The box holds a bare file name, so the working folder is made current for the check.
            // The result is stored and the old folder restored before QVERIFY, because a failure
            // returns at once and would leave later tests in a temporary folder.
            const QString previous = QDir::currentPath();
            QDir::setCurrent(work.path());
            const bool loads = e.pictureCheck();
            QDir::setCurrent(previous);
            QVERIFY(loads);
        }
    }

    // A picture that cannot be copied leaves the box and the folder as they
    // were, and says so.
    void browseTellsAFailedCopy_data() {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("a picture gone") << false;
        QTest::newRow("a full disk") << true;
    }
    void browseTellsAFailedCopy() {
        QFETCH(bool, fullDisk);
        EditorFixture f;
        QuestionEditor& e = f.editor;
        FullDisk disk(f.dir.path());
        QTemporaryDir outside;
        // The two cases fail at opposite ends. gone.bmp is only a path and is never created, so
        // there is nothing to read; the full-disk case has a real picture outside, so it is the
        // writing that fails.
        const QString chosen = fullDisk
                                   ? writePicture(QDir(outside.path()), QStringLiteral("heart.bmp"))
                                   : QDir(outside.path()).filePath(QStringLiteral("gone.bmp"));
        QVERIFY(!chosen.isEmpty());
        e.editTest();
        f.pick(QuestionEditor::Labelling);
        f.type(0, QStringLiteral("old.bmp"));
        f.prompts.fileReplies = QStringList{chosen};
        // Filled only now, so that the setup above still has room and the copy is the step that
        // meets the full disk.
        if (fullDisk)
            disk.fill();
        QTest::mouseClick(controls::button(e, "browseButton"), Qt::LeftButton);
        // Emptied before the first check, since a failed QCOMPARE leaves the test immediately.
        disk.empty();
        QCOMPARE(f.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{
                     {"The picture " + chosen + " could not be copied into the working folder.",
                      "Error"}}));
        QCOMPARE(f.prompts.owners, QList<QWidget*>{&e});
        QCOMPARE(controls::rowBox(e, 0)->text(), QStringLiteral("old.bmp"));
        // Hidden entries are listed as well, so a partial or temporary file left by the failed
        // copy would show up. old.bmp is only text in the box, hence the empty list.
        QCOMPARE(
            QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
    }

    // The dialog offers the four formats a test may name, as far as they load.
    void browseOffersTheFormatsThatLoad() {
        EditorFixture f;
        QuestionEditor& e = f.editor;
        e.editTest();
        f.pick(QuestionEditor::Labelling);
        QTest::mouseClick(controls::button(e, "browseButton"), Qt::LeftButton);
        QCOMPARE(f.prompts.filesAsked.size(), 1);
        QStringList patterns{"*.bmp", "*.png"};
        // Qt reads BMP and PNG itself, while JPEG and GIF come from plugins that may be absent.
        // Asking the reader at run time lets the test hold either way; with both present the
        // filter is "Pictures (*.bmp *.png *.jpg *.jpeg *.gif)".
        const QList<QByteArray> loadable = QImageReader::supportedImageFormats();
        if (loadable.contains("jpeg"))
            patterns << "*.jpg"
                     << "*.jpeg";
        if (loadable.contains("gif"))
            patterns << "*.gif";
        QCOMPARE(f.prompts.filesAsked[0].filter,
                 QStringLiteral("Pictures (%1)").arg(patterns.join(QLatin1Char(' '))));
        QCOMPARE(f.prompts.filesAsked[0].title, QStringLiteral("Choose Picture"));
    }

    // Browse stands beside the picture's name in the Labelling layout only,
    // clear of the controls around it.
    void browseOnlyInTheLabellingLayout() {
        EditorFixture f;
        QuestionEditor& e = f.editor;
        e.editTest();
        QPushButton* browse = controls::button(e, "browseButton");
        QVERIFY(browse->isHidden());
        f.pick(QuestionEditor::MultipleChoice);
        QVERIFY(browse->isHidden());
        f.pick(QuestionEditor::Labelling);
        QVERIFY(browse->isVisible());
        // The element type is spelled out because the controls have different classes, from which
        // a common pointer type cannot be deduced.
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 controls::rowBox(e, 0), controls::kindList(e), controls::button(e, "labelsButton"),
                 controls::button(e, "gotoButton"), controls::button(e, "okButton")})
            QVERIFY2(!browse->geometry().intersects(w->geometry()), qPrintable(w->objectName()));
        const QLabel* caption = controls::rowCaption(e, 0);
        // The caption label is 6615 wide, far wider than its text, so its rectangle would be no
        // use here. The measured end of the text is what must stay left of the button.
        QVERIFY(caption->geometry().left() +
                    caption->fontMetrics().horizontalAdvance(caption->text()) <
                browse->geometry().left());
        QVERIFY(browse->geometry().right() < e.width());
        // Alt+B has to work while the cursor is in the name box, and the one file request recorded
        // proves that it reached Browse.
        QTest::keyClick(controls::rowBox(e, 0), Qt::Key_B, Qt::AltModifier);
        QCOMPARE(f.prompts.filesAsked.size(), 1);
        f.pick(QuestionEditor::DirectQuestion);
        QVERIFY(browse->isHidden());
    }

    void tabOrder() {
        EditorFixture f;
        QuestionEditor& e = f.editor;
        // The order is fixed for all layouts and includes controls that are hidden at present.
        // Browse and Labels come right after row 0, as they belong with the picture's name in
        // Labelling.
        const QList<QWidget*> expected{controls::kindList(e),
                                       controls::rowBox(e, 0),
                                       controls::button(e, "browseButton"),
                                       controls::button(e, "labelsButton"),
                                       controls::rowBox(e, 1),
                                       controls::rowBox(e, 2),
                                       controls::rowBox(e, 3),
                                       controls::rowBox(e, 4),
                                       controls::rowBox(e, 5),
                                       controls::rowBox(e, 6),
                                       controls::rowBox(e, 7),
                                       controls::rowBox(e, 8),
                                       controls::rowBox(e, 9),
                                       controls::rowBox(e, 10),
                                       controls::rowBox(e, 11),
                                       controls::rowBox(e, 12),
                                       controls::button(e, "nextButton"),
                                       controls::button(e, "previousButton"),
                                       controls::button(e, "okButton"),
                                       controls::button(e, "gotoButton")};
        QList<QWidget*> chain;
        QWidget* w = controls::kindList(e);
        // The focus chain is a ring that also passes through widgets of no interest here, which
        // are skipped. The walk ends on returning to the kind list; the size limit stops it one
        // entry past the expected 20 if controls repeat, and the comparison then fails.
        do {
            if (expected.contains(w))
                chain << w;
            w = w->nextInFocusChain();
        } while (w != controls::kindList(e) && chain.size() <= expected.size());
        QCOMPARE(chain, expected);
    }
};

// Supplies a main() that creates the QApplication widgets need and then runs the private slots.
// The moc file is included after it because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestQuestionEditor)
#include "tst_questioneditor.moc"
