// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of millions of characters in the program's boxes and on the test
// display: kept whole, edited as in any box, and only a bounded part of them
// laid out and drawn at a time.
#include "mainwin/testdisplay.h"
#include "tests/support/controls.h"
#include "tests/support/drawntext.h"
#include "widgets/longtext.h"
#include "widgets/textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTestEventList>

namespace {
constexpr qsizetype Big = 10'000'000;
// A paint draws a window around the cursor: a few thousand characters at
// the most, where Qt's own box draws all ten million.
constexpr qsizetype MostDrawn = 20'000;

QString prose(qsizetype length) {
    static const QString words = QStringLiteral("the quick (brown) fox jumps over a lazy dog, ");
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += words;
    text.truncate(length);
    return text;
}

// Ten million characters, as pasted from a long document, ending where a
// word ends.
const QString& big() {
    static const QString text = prose(Big - 6) + QStringLiteral(", end.");
    return text;
}

// A box of the program, as wide as the run's answer box, on a shown window.
struct BoxWindow {
    QWidget window;
    LongTextBox* box = textbox::make(&window);
    BoxWindow() {
        window.resize(500, 40);
        box->setGeometry(10, 10, 473, 19);
        window.show();
    }
};

// The characters just before the cursor (and just after it, at the start),
// which a box always shows.
QString besideCursor(const QLineEdit* box) {
    const qsizetype c = box->cursorPosition();
    return c >= 20 ? box->text().mid(c - 20, 20) : box->text().mid(c, 20);
}

void checkDrawnAroundCursor(QLineEdit* box) {
    const DrawnText drawn(box);
    QVERIFY2(drawn.text().size() < MostDrawn, qPrintable(QString::number(drawn.text().size())));
    QVERIFY(drawn.text().contains(besideCursor(box)));
}
} // namespace

class TestLongText : public QObject {
    Q_OBJECT
private slots:
    // However it comes, a text of ten million characters is kept whole in
    // the answer box and read back whole as the answer.
    void arrivesWhole_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<qsizetype>("cursor");

        QTestEventList paste;
        paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        QTest::newRow("pasted into the empty box") << QString() << paste << big() << Big;

        QTestEventList overSelection;
        overSelection.addKeyClick(Qt::Key_End);
        for (int k = 0; k < 3; ++k)
            overSelection.addKeyClick(Qt::Key_Left, Qt::ShiftModifier);
        overSelection.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        QTest::newRow("pasted over a selection") << QStringLiteral("one two") << overSelection
                                                 << QStringLiteral("one ") + big() << Big + 4;

        QTestEventList middle;
        middle.addKeyClick(Qt::Key_Home);
        for (int k = 0; k < 3; ++k)
            middle.addKeyClick(Qt::Key_Right);
        middle.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        QTest::newRow("pasted into the middle")
            << QStringLiteral("onetwo") << middle
            << QStringLiteral("one") + big() + QStringLiteral("two") << Big + 3;

        QTestEventList typed;
        typed.addKeyClick(Qt::Key_End);
        typed.addKeyClicks(QStringLiteral("yz"));
        const QString atLimit = prose(longtext::ShownWhole);
        QTest::newRow("typed past the limit")
            << atLimit << typed << atLimit + QStringLiteral("yz") << longtext::ShownWhole + 2;
    }
    void arrivesWhole() {
        QFETCH(QString, before);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, expected);
        QFETCH(qsizetype, cursor);
        QApplication::clipboard()->setText(big());
        TestDisplay display;
        display.resize(640, 480);
        display.showDirect(QStringLiteral("What is it?"));
        display.show();
        QLineEdit* box = controls::answerBox(display);
        box->insert(before);

        keys.simulate(box);
        QCOMPARE(box->text().size(), expected.size());
        QVERIFY(box->text() == expected);
        QVERIFY(display.typedAnswer() == expected);
        QCOMPARE(box->cursorPosition(), cursor);
        checkDrawnAroundCursor(box);
    }

    // Each key does to a text of ten million characters what it does in a
    // plain QLineEdit to the part of the text around the cursor, and the box
    // still draws only that part.
    void keysAsInAnyBox_data() {
        QTest::addColumn<bool>("fromEnd");
        QTest::addColumn<QTestEventList>("keys");
        auto row = [](const char* name, bool fromEnd, QTestEventList keys) {
            QTestEventList all;
            all.addKeyClick(fromEnd ? Qt::Key_End : Qt::Key_Home);
            for (const QTestEvent* key : keys)
                all.append(key->clone());
            QTest::newRow(name) << fromEnd << all;
        };
        auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> list) {
            QTestEventList out;
            for (const auto& [key, modifiers] : list)
                out.addKeyClick(key, modifiers);
            return out;
        };
        auto typed = [](const QString& text) {
            QTestEventList out;
            out.addKeyClicks(text);
            return out;
        };
        const auto none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

        row("End", true, {});
        row("Home", false, {});
        row("typing at the end", true, typed(QStringLiteral("xyz")));
        row("typing at the start", false, typed(QStringLiteral("ab")));
        row("Left and Right", true,
            keys({{Qt::Key_Left, none},
                  {Qt::Key_Left, none},
                  {Qt::Key_Left, none},
                  {Qt::Key_Right, none}}));
        row("Shift+Left selects", true, keys({{Qt::Key_Left, shift}, {Qt::Key_Left, shift}}));
        row("Left on a selection", true,
            keys({{Qt::Key_Left, none},
                  {Qt::Key_Left, shift},
                  {Qt::Key_Left, shift},
                  {Qt::Key_Left, none}}));
        row("Right on a selection", false,
            keys({{Qt::Key_Right, shift}, {Qt::Key_Right, shift}, {Qt::Key_Right, none}}));
        row("Backspace", true, keys({{Qt::Key_Backspace, none}, {Qt::Key_Backspace, none}}));
        row("Delete", false, keys({{Qt::Key_Delete, none}, {Qt::Key_Delete, none}}));
        row("a word left", true, keys({{Qt::Key_Left, ctrl}, {Qt::Key_Left, ctrl}}));
        row("a word right", false,
            keys({{Qt::Key_Right, ctrl}, {Qt::Key_Right, ctrl}, {Qt::Key_Right, ctrl}}));
        row("words selected", true, keys({{Qt::Key_Left, ctrlShift}, {Qt::Key_Left, ctrlShift}}));
        row("Ctrl+Backspace", true,
            keys({{Qt::Key_Left, none}, {Qt::Key_Backspace, ctrl}, {Qt::Key_Backspace, ctrl}}));
        row("Ctrl+Delete", false, keys({{Qt::Key_Right, none}, {Qt::Key_Delete, ctrl}}));
        QTestEventList over = keys({{Qt::Key_Left, shift}, {Qt::Key_Left, shift}});
        over.addKeyClicks(QStringLiteral("ow"));
        row("typing over a selection", true, over);
        QTestEventList undoTyping = typed(QStringLiteral("xyz"));
        undoTyping.addKeyClick(Qt::Key_Z, ctrl);
        row("undo of typing", true, undoTyping);
        row("undo of Backspace", true,
            keys({{Qt::Key_Backspace, none}, {Qt::Key_Backspace, none}, {Qt::Key_Z, ctrl}}));
        QTestEventList redo = typed(QStringLiteral("ab"));
        redo.addKeyClick(Qt::Key_Left);
        redo.addKeyClicks(QStringLiteral("c"));
        redo.addKeyClick(Qt::Key_Z, ctrl);
        redo.addKeyClick(Qt::Key_Z, ctrl);
        redo.addKeyClick(Qt::Key_Y, ctrl);
        row("undo and redo", false, redo);
        row("copy", false, keys({{Qt::Key_Right, ctrlShift}, {Qt::Key_C, ctrl}}));
        row("cut", true, keys({{Qt::Key_Left, ctrlShift}, {Qt::Key_X, ctrl}}));
        row("a short paste", true,
            keys({{Qt::Key_Left, ctrlShift},
                  {Qt::Key_Left, ctrlShift},
                  {Qt::Key_C, ctrl},
                  {Qt::Key_End, none},
                  {Qt::Key_V, ctrl}}));
    }
    void keysAsInAnyBox() {
        QFETCH(bool, fromEnd);
        QFETCH(QTestEventList, keys);
        // The plain box holds only the end or the start of the text.
        constexpr qsizetype Part = 300;
        const QString part = fromEnd ? big().right(Part) : big().left(Part);
        const qsizetype offset = fromEnd ? Big - Part : 0;
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        QLineEdit plain;
        plain.setText(part);
        keys.simulate(&plain);
        const QString plainClip = QApplication::clipboard()->text();

        QApplication::clipboard()->setText(QStringLiteral("clip"));
        BoxWindow w;
        w.box->setText(big());
        keys.simulate(w.box);

        const QString expected =
            fromEnd ? big().left(offset) + plain.text() : plain.text() + big().mid(Part);
        QCOMPARE(w.box->text().size(), expected.size());
        QVERIFY(w.box->text() == expected);
        QCOMPARE(w.box->cursorPosition(), offset + plain.cursorPosition());
        QCOMPARE(w.box->selectedText(), plain.selectedText());
        QCOMPARE(w.box->selectionStart() < 0, plain.selectionStart() < 0);
        QCOMPARE(QApplication::clipboard()->text(), plainClip);
        checkDrawnAroundCursor(w.box);
    }

    // Up to the limit a box is Qt's own and Qt draws its whole text; past it
    // the box draws a window, and back under it Qt draws again.
    void limit_data() {
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<bool>("windowed");
        const qsizetype n = longtext::ShownWhole;
        QTest::newRow("at the limit") << n << QTestEventList() << false;
        QTest::newRow("one past") << n + 1 << QTestEventList() << true;
        QTestEventList typed;
        typed.addKeyClicks(QStringLiteral("a"));
        QTest::newRow("typed past") << n << typed << true;
        QTestEventList back;
        back.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("back under") << n + 1 << back << false;
        QTestEventList emptied;
        emptied.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        emptied.addKeyClick(Qt::Key_Delete);
        QTest::newRow("emptied") << Big << emptied << false;
    }
    void limit() {
        QFETCH(qsizetype, length);
        QFETCH(QTestEventList, keys);
        QFETCH(bool, windowed);
        BoxWindow w;
        w.box->setText(big().left(length));
        keys.simulate(w.box);
        QCOMPARE(w.box->windowed(), windowed);
        QCOMPARE(w.box->echoMode(), windowed ? QLineEdit::NoEcho : QLineEdit::Normal);
        const DrawnText drawn(w.box);
        if (windowed)
            QVERIFY(drawn.text().size() < w.box->text().size());
        else
            QCOMPARE(drawn.text(), w.box->text());
    }

    // A paste of ten million characters and a deletion of all of them are
    // taken back by undo, and done again by redo.
    void undoOfLongEdits_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QTestEventList>("edit");
        QTest::addColumn<QString>("after");
        QTestEventList paste;
        paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        QTest::newRow("paste") << QStringLiteral("abc") << paste << QStringLiteral("abc") + big();
        QTestEventList remove;
        remove.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        remove.addKeyClick(Qt::Key_Delete);
        QTest::newRow("deletion") << big() << remove << QString();
    }
    void undoOfLongEdits() {
        QFETCH(QString, before);
        QFETCH(QTestEventList, edit);
        QFETCH(QString, after);
        QApplication::clipboard()->setText(big());
        BoxWindow w;
        w.box->setText(before);
        edit.simulate(w.box);
        QVERIFY(w.box->text() == after);
        QTest::keyClick(w.box, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.box->text() == before);
        QCOMPARE(w.box->windowed(), before.size() > longtext::ShownWhole);
        QTest::keyClick(w.box, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(w.box->text() == after);
        QCOMPARE(w.box->windowed(), after.size() > longtext::ShownWhole);
    }

    // A read-only box, as a revealed answer is, takes no key that would
    // change its text, but moves and copies.
    void readOnly_data() {
        QTest::addColumn<QTestEventList>("keys");
        auto row = [](const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTestEventList keys;
            keys.addKeyClick(key, modifiers);
            QTest::newRow(name) << keys;
        };
        row("typing", Qt::Key_A, Qt::NoModifier);
        row("Backspace", Qt::Key_Backspace, Qt::NoModifier);
        row("Delete", Qt::Key_Delete, Qt::NoModifier);
        row("paste", Qt::Key_V, Qt::ControlModifier);
        row("cut", Qt::Key_X, Qt::ControlModifier);
        row("undo", Qt::Key_Z, Qt::ControlModifier);
    }
    void readOnly() {
        QFETCH(QTestEventList, keys);
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        BoxWindow w;
        w.box->setText(big());
        w.box->setReadOnly(true);
        QTest::keyClick(w.box, Qt::Key_Left, Qt::ShiftModifier);
        keys.simulate(w.box);
        QVERIFY(w.box->text() == big());
        QTest::keyClick(w.box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("."));
        QTest::keyClick(w.box, Qt::Key_Home);
        QCOMPARE(w.box->cursorPosition(), 0);
    }

    // Enter in a long answer still gives the answer.
    void enterOnALongAnswer() {
        QApplication::clipboard()->setText(big());
        TestDisplay display;
        display.showDirect(QStringLiteral("What is it?"));
        display.show();
        const QSignalSpy ok(&display, &TestDisplay::okClicked);
        QTest::keyClick(controls::answerBox(display), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(controls::answerBox(display), Qt::Key_Return);
        QCOMPARE(ok.count(), 1);
        QVERIFY(display.typedAnswer() == big());
    }

    // The mouse places the cursor among the characters shown, and a double
    // click selects the word under it.
    void mouseOnALongText() {
        BoxWindow w;
        w.box->setText(big());
        QTest::mouseClick(w.box, Qt::LeftButton, {}, QPoint(w.box->width() - 3, 9));
        QVERIFY(w.box->cursorPosition() >= Big - 1);
        QTest::mouseClick(w.box, Qt::LeftButton, {}, QPoint(40, 9));
        const qsizetype clicked = w.box->cursorPosition();
        QVERIFY(clicked < Big - 20 && clicked > Big - 200);
        QTest::mouseClick(w.box, Qt::LeftButton, Qt::ShiftModifier, QPoint(w.box->width() - 3, 9));
        QVERIFY(w.box->cursorPosition() >= Big - 1);
        QCOMPARE(w.box->selectedText(), big().mid(clicked, w.box->cursorPosition() - clicked));
        QTest::mouseDClick(w.box, Qt::LeftButton, {}, QPoint(w.box->width() - 16, 9));
        QCOMPARE(w.box->selectedText(), QStringLiteral("end"));
        checkDrawnAroundCursor(w.box);
    }

    // A long question, choice or right answer is shown cut on its label or
    // button, which lays out only that, and read whole by a screen reader;
    // marking reads the choices whole.
    void longTextsOnTheDisplay_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("Salt & pepper");
        QTest::newRow("long") << big();
    }
    void longTextsOnTheDisplay() {
        QFETCH(QString, text);
        const bool cut = text.size() > longtext::ShownWhole;
        TestDisplay display;
        display.show();
        auto check = [&](const QString& shown) {
            QVERIFY(shown.size() <= longtext::ShownWhole + 1);
            QVERIFY(shown.startsWith(text.left(longtext::ShownWhole)));
            QCOMPARE(shown.endsWith(QChar(0x2026)), cut);
        };
        // A label's name is its text unless one is set.
        const QString labelName = cut ? text : QString();

        display.showDirect(text);
        QLabel* question = controls::questionLabel(display);
        check(question->text());
        QVERIFY(question->accessibleName() == labelName);
        display.markDirect(false, text);
        QLabel* bar = controls::rightAnswerBar(display);
        check(bar->text());
        QVERIFY(bar->accessibleName() == labelName);
        QVERIFY(DrawnText(bar).text().size() <= longtext::ShownWhole + 1);

        display.showChoices(QStringLiteral("Pick one"), {QStringLiteral("Oil"), text});
        QVERIFY(question->text() == QStringLiteral("Pick one") &&
                question->accessibleName().isEmpty());
        QRadioButton* button = controls::choiceButton(display, 1);
        check(controls::choiceOf(button));
        QVERIFY(button->accessibleName() == text);
        QVERIFY(display.choice(1) == text);
        QCOMPARE(display.buttonOffering(text), 1);
        if (cut)
            QCOMPARE(display.buttonOffering(text.left(longtext::ShownWhole)), -1);
    }
};

QTEST_MAIN(TestLongText)
#include "tst_longtext.moc"
