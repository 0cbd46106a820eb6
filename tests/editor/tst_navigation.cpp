// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorfixture.h"
#include "tests/support/controls.h"
#include "tests/support/drawntext.h"

#include "editor/newtestcommand.h"
#include "model/testfile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QSignalSpy>
#include <QtTest/qtestspontaneevent.h>

#include <sstream>

namespace {
using Shown = ScriptedPrompts::Shown;

// Slots count from 0, so slot 0 is the question the editor titles "Question 1". Only these three
// fields are written: whatever else the slot held stays, and neither QuestCount nor EditPos moves,
// so the caller sets those, mostly through openAt().
void putDirect(Store& s, int slot, const std::string& text, const std::string& answer) {
    s.Quests[slot].QType = "DC";
    s.Quests[slot].QText = text;
    s.Quests[slot].Answers[0] = answer;
}

// The wrong choices fill Answers from index 0, and entries past the end of `wrong` keep their old
// text. Nothing checks the size, so `wrong` must not be longer than QuestRec::ListSize; the
// longest list passed here has 12 entries.
void putMultiple(Store& s, int slot, const std::string& text, const std::string& right,
                 const std::vector<std::string>& wrong) {
    QuestRec& q = s.Quests[slot];
    q.QType = "MC";
    q.QText = text;
    q.RightAnswer = right;
    for (std::size_t i = 0; i < wrong.size(); ++i)
        q.Answers[i] = wrong[i];
}

// The editor opened on slot `slot` of a test of `count` questions.
void openAt(EditorFixture& f, int slot, int count) {
    // The count and position go into the store first because setUpForEditPos() loads the boxes
    // from the slot EditPos names. Called the other way round, it would show the slot that was
    // current before. editTest() then opens the editor on it.
    f.store->QuestCount = static_cast<std::int16_t>(count);
    f.store->EditPos = static_cast<std::int16_t>(slot);
    f.editor.setUpForEditPos();
    f.editor.editTest();
}

// Converts the whole fixed-size list, unused entries included, so that a comparison with padded()
// also proves that nothing is left behind the last expected answer.
QStringList strings(const std::array<std::string, QuestRec::ListSize>& list) {
    QStringList out;
    for (const std::string& s : list)
        out << QString::fromStdString(s);
    return out;
}

// Fills up with empty strings to the editor's 13 rows, so padded({"a"}) is "a" and 12 blanks. A
// test names just the filled boxes and still checks that the others are empty. A list already long
// enough comes back unchanged.
QStringList padded(QStringList first, int size = QuestionEditor::RowCount) {
    while (first.size() < size)
        first << QString();
    return first;
}
} // namespace

// Qt Test runs the private slots in order, and a slot ending in _data supplies the rows for the
// test of the same name. Each test builds its own EditorFixture, so no store or editor state
// passes between them. The clipboard is shared by the process, so tests that paste set it first.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    // Follows one session through all the ways of moving: Next stores slot 0 and opens slot 1,
    // Enter does the same towards slot 2, Previous goes back twice, Go to jumps forward and OK
    // closes. The steps build on each other, so a change to one alters the counts and texts
    // expected later.
    void writingAMixedTest() {
        EditorFixture f;
        QuestionEditor& e = f.editor;
        e.editTest();
        f.type(0, QStringLiteral("What is the capital of France?"));
        f.type(1, QStringLiteral("Paris"));
        // No button is the default one yet, so Enter does nothing.
        QTest::keyClick(controls::rowBox(e, 1), Qt::Key_Return);
        QCOMPARE(f.store->EditPos, std::int16_t(0));
        QTest::mouseClick(controls::button(e, "nextButton"), Qt::LeftButton);

        // A reference into the store, so it shows what Next wrote there and not a copy taken
        // earlier.
        const QuestRec& q0 = f.store->Quests[0];
        QCOMPARE(q0.QType, std::string("DC"));
        QCOMPARE(q0.QText, std::string("What is the capital of France?"));
        QCOMPARE(q0.Answers[0], std::string("Paris"));
        QCOMPARE(f.store->EditPos, std::int16_t(1));
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 2"));
        // Moving on counts the slot just entered: one question is typed, yet slots 0 and 1 both
        // count. The blank slot 1 counts as a direct question and brings one mark, hence 2 and 2.
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 2"));
        QCOMPARE(f.panel(PanelStatusBar::Marks), QStringLiteral("Marks: 2"));
        QCOMPARE(f.boxes(), padded({}));
        QCOMPARE(controls::kindList(e)->currentIndex(), int(QuestionEditor::DirectQuestion));
        // After Next or Previous the focus is on the kind list, so the user can choose the kind
        // before typing the question.
        QCOMPARE(e.focusWidget(), controls::kindList(e));

        // The kind is picked before the texts because it decides what a row means: row 1 is the
        // answer of a direct question but the right choice here, and the wrong choices start at
        // row 2.
        f.pick(QuestionEditor::MultipleChoice);
        f.type(0, QStringLiteral("How many legs has a spider?"));
        f.type(1, QStringLiteral("eight"));
        f.type(2, QStringLiteral("six"));
        f.type(3, QStringLiteral("ten"));
        QTest::keyClick(controls::rowBox(e, 3), Qt::Key_Return); // Enter presses Next now
        QCOMPARE(f.store->Quests[1].QType, std::string("MC"));
        QCOMPARE(f.store->Quests[1].RightAnswer, std::string("eight"));
        // Row k holds Answers[k - 2] in this layout, so rows 2 and 3 end up in Answers[0] and
        // Answers[1].
        QCOMPARE(strings(f.store->Quests[1].Answers), padded({"six", "ten"}));
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 3"));
        QCOMPARE(f.panel(PanelStatusBar::Marks), QStringLiteral("Marks: 3"));
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 3"));

        // Previous stores the open question before it moves, which is how the untouched slot 2
        // gets its kind "DC", checked below.
        QTest::mouseClick(controls::button(e, "previousButton"), Qt::LeftButton);
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 2"));
        QCOMPARE(controls::kindList(e)->currentIndex(), int(QuestionEditor::MultipleChoice));
        QCOMPARE(f.boxes(), padded({"How many legs has a spider?", "eight", "six", "ten"}));
        QCOMPARE(e.focusWidget(), controls::kindList(e));
        // Previous never changes the count: slot 2 was stored as an empty
        // direct question and still counts.
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 3"));
        QCOMPARE(f.store->Quests[2].QType, std::string("DC"));

        QTest::mouseClick(controls::button(e, "previousButton"), Qt::LeftButton);
        QCOMPARE(controls::kindList(e)->currentIndex(), int(QuestionEditor::DirectQuestion));
        QCOMPARE(f.boxes(), padded({"What is the capital of France?", "Paris"}));

        // The reply is the number the user sees, counted from 1, so "2" opens slot 1.
        f.prompts.replies = QStringList{QStringLiteral("2")};
        QTest::mouseClick(controls::button(e, "gotoButton"), Qt::LeftButton);
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 2"));
        QCOMPARE(f.boxes(), padded({"How many legs has a spider?", "eight", "six", "ten"}));

        // Row 4 is the third wrong choice and goes to Answers[2]. This checks that OK stores a
        // late edit made to a question reached through Go to.
        f.type(4, QStringLiteral("four"));
        QTest::mouseClick(controls::button(e, "okButton"), Qt::LeftButton);
        QVERIFY(!e.isVisible());
        QCOMPARE(strings(f.store->Quests[1].Answers), padded({"six", "ten", "four"}));
        QVERIFY(f.prompts.messages.isEmpty());
    }

    // Next raises the count to take in the slot it enters and never lowers it. From slot 0 the
    // result is the larger of the old count and 2: 0 and 1 become 2, while 3 stays 3.
    void nextCounts_data() {
        QTest::addColumn<int>("countBefore");
        QTest::addColumn<QString>("nextKind");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("countAfter");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<int>("layoutAfter");
        QTest::newRow("beyond the count, empty direct question")
            << 0 << "" << int(QuestionEditor::DirectQuestion) << 2 << "Marks: 2"
            << int(QuestionEditor::DirectQuestion);
        // The slot entered holds no kind, so it opens as a direct question even though the
        // question just left was multiple choice.
        QTest::newRow("beyond the count, empty multiple choice")
            << 1 << "" << int(QuestionEditor::MultipleChoice) << 2 << "Marks: 2"
            << int(QuestionEditor::DirectQuestion);
        QTest::newRow("within the count") << 3 << "DC" << int(QuestionEditor::DirectQuestion) << 3
                                          << "Marks: 3" << int(QuestionEditor::DirectQuestion);
        // Slot 0 brings one mark. Slot 1 is a labelling question without labels and brings none,
        // so two questions give "Marks: 1". Its stored kind also decides the layout shown.
        QTest::newRow("into a labelling slot beyond the count")
            << 1 << "L" << int(QuestionEditor::DirectQuestion) << 2 << "Marks: 1"
            << int(QuestionEditor::Labelling);
    }
    void nextCounts() {
        QFETCH(int, countBefore);
        QFETCH(QString, nextKind);
        QFETCH(int, kind);
        QFETCH(int, countAfter);
        QFETCH(QString, marks);
        QFETCH(int, layoutAfter);
        EditorFixture f;
        // Slot 0 stays empty and slot 1 gets its kind just below, so filling starts at 2. Only the
        // row with a count of 3 enters the loop, once, for slot 2.
        for (int i = 2; i < countBefore; ++i)
            putDirect(*f.store, i, "q", "a");
        f.store->Quests[1].QType = nextKind.toStdString();
        openAt(f, 0, countBefore);
        f.pick(kind);
        QTest::mouseClick(controls::button(f.editor, "nextButton"), Qt::LeftButton);
        // Next stores the kind even when no text was typed. OK differs here: with an empty first
        // box it stores nothing, as okCounts() checks.
        QCOMPARE(f.store->Quests[0].QType,
                 std::string(kind == QuestionEditor::DirectQuestion ? "DC" : "MC"));
        QCOMPARE(f.store->Quests[0].QText, std::string());
        QCOMPARE(f.store->EditPos, std::int16_t(1));
        QCOMPARE(int(f.store->QuestCount), countAfter);
        QCOMPARE(f.panel(PanelStatusBar::Questions),
                 QStringLiteral("Questions: %1").arg(countAfter));
        QCOMPARE(f.panel(PanelStatusBar::Marks), marks);
        QCOMPARE(controls::kindList(f.editor)->currentIndex(), layoutAfter);
        QCOMPARE(f.boxes(), padded({}));
    }

    // The window system's close (the close box, Alt+F4) leaves the editor as
    // OK does: the question typed is stored, and a missing picture keeps the
    // editor open with its message.
    void closeWorksAsOk_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("pictureThere");
        QTest::addColumn<bool>("stays");
        QTest::newRow("direct question") << int(QuestionEditor::DirectQuestion) << true << false;
        QTest::newRow("labelling") << int(QuestionEditor::Labelling) << true << false;
        QTest::newRow("labelling, no picture") << int(QuestionEditor::Labelling) << false << true;
    }
    void closeWorksAsOk() {
        QFETCH(int, kind);
        QFETCH(bool, pictureThere);
        QFETCH(bool, stays);
        EditorFixture f;
        QuestionEditor& e = f.editor;
        e.editTest();
        f.pick(kind);
        // Row 0 holds the picture's file name for a labelling question and the question text for
        // the other kinds, so the value typed and the field compared at the end both depend on the
        // kind.
        const QString first = kind == QuestionEditor::Labelling
                                  ? (pictureThere ? f.picture() : QStringLiteral("nowhere.bmp"))
                                  : QStringLiteral("Why?");
        f.type(0, first);
        // The close the window system sends, as QTest sends its keys.
        QCloseEvent close;
        // Qt marks events that come from the window system as spontaneous, and a handler can tell
        // them from a close() made by the program. An event built here starts without the mark.
        QSpontaneKeyEvent::setSpontaneous(&close);
        // notify() delivers the event at once with its mark intact, whereas sendEvent() would
        // reset the mark first. QWidget's own close handler merely accepts the event, so the
        // editor has to hide itself for the next check to hold.
        qApp->notify(&e, &close);
        QCOMPARE(e.isVisible(), stays);
        using Shown = QList<ScriptedPrompts::Shown>;
        const Shown told =
            stays ? Shown{{QStringLiteral("Image does not exist!"), QStringLiteral("Error")}}
                  : Shown{};
        QCOMPARE(f.prompts.messages, told);
        // A refused close must leave the count at 0, just as if nothing had been typed. A
        // successful one counts the open slot and no further, so 1, where Next would have counted
        // the following slot too.
        QCOMPARE(int(f.store->QuestCount), stays ? 0 : 1);
        if (!stays)
            QCOMPARE(QString::fromStdString(kind == QuestionEditor::Labelling
                                                ? f.store->Quests[0].PicFile
                                                : f.store->Quests[0].QText),
                     first);
    }

    // OK counts up to the open slot, so one stored question gives 1. A labelling question without
    // labels counts as a question but brings no marks, which is why its row expects 1 and "Marks:
    // 0".
    void okCounts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("marks");
        QTest::newRow("direct question")
            << int(QuestionEditor::DirectQuestion) << true << 1 << "Marks: 1";
        QTest::newRow("labelling") << int(QuestionEditor::Labelling) << true << 1 << "Marks: 0";
        QTest::newRow("empty first box stores nothing")
            << int(QuestionEditor::DirectQuestion) << false << 0 << "Marks: 0";
    }
    void okCounts() {
        QFETCH(int, kind);
        QFETCH(bool, typed);
        QFETCH(int, count);
        QFETCH(QString, marks);
        EditorFixture f;
        QuestionEditor& e = f.editor;
        // Starting a new test writes "Questions: 0" to the status bar, and the check straight
        // after OK relies on finding that text still there.
        f.newTest();
        e.editTest();
        f.pick(kind);
        if (typed)
            f.type(0, kind == QuestionEditor::Labelling ? f.picture() : QStringLiteral("Why?"));
        // The second row is filled in every case, so the last data row shows that an empty first
        // box alone is enough for nothing to be stored.
        f.type(1, QStringLiteral("Because"));
        QTest::mouseClick(controls::button(e, "okButton"), Qt::LeftButton);
        QVERIFY(!e.isVisible());
        QCOMPARE(int(f.store->QuestCount), count);
        // The kind is the sign that a slot was written: it stays empty when OK stored nothing.
        QCOMPARE(f.store->Quests[0].QType.empty(), !typed);
        // OK leaves the status bar to its next refresh.
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 0"));
        f.window.showStatus();
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: %1").arg(count));
        QCOMPARE(f.panel(PanelStatusBar::Marks), marks);

        // Edit Test brings back the same question and kind.
        e.editTest();
        QCOMPARE(controls::kindList(e)->currentIndex(), kind);
        QCOMPARE(controls::rowBox(e, 0)->text().isEmpty(), !typed);
        QVERIFY(f.prompts.messages.isEmpty());
    }

    // The access keys press the editor's buttons while it is the active
    // window, Alt+O too, though the main window's Options menu has it as
    // well.
    void accessKeys_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        QTest::newRow("Alt+N, Next")
            << int(QuestionEditor::DirectQuestion) << int(Qt::Key_N) << "nextButton";
        QTest::newRow("Alt+O, OK")
            << int(QuestionEditor::DirectQuestion) << int(Qt::Key_O) << "okButton";
        QTest::newRow("Alt+P, Previous")
            << int(QuestionEditor::MultipleChoice) << int(Qt::Key_P) << "previousButton";
        QTest::newRow("Alt+L, Labels")
            << int(QuestionEditor::Labelling) << int(Qt::Key_L) << "labelsButton";
    }
    // Counts clicks of the button and not what the click leads to. Previous on question 1, for
    // instance, only brings up a message, but the click still arrives.
    void accessKeys() {
        QFETCH(int, kind);
        QFETCH(int, key);
        QFETCH(QString, button);
        EditorFixture f;
        QuestionEditor& e = f.editor;
        // The main window has to be visible too, so that its Options menu really competes for
        // Alt+O.
        f.window.show();
        e.editTest();
        e.activateWindow();
        // Qt matches access keys against the active window, so a key sent before activation has
        // finished could miss the button.
        QVERIFY(QTest::qWaitForWindowActive(&e));
        f.pick(kind);
        if (kind == QuestionEditor::Labelling)
            f.type(0, f.picture());
        auto* pressed = e.findChild<QPushButton*>(button);
        // The spy is connected before the key is sent; a click that came earlier would not be
        // counted.
        QSignalSpy clicks(pressed, &QPushButton::clicked);
        QTest::keyClick(controls::rowBox(e, 0), Qt::Key(key), Qt::AltModifier);
        // A button may show its press a moment before it clicks.
        QTRY_COMPARE(clicks.count(), 1);
        // An open popup would mean that the key had reached a menu of the main window as well.
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Slots 0 and 999 are the two ends of a test, shown as questions 1 and 1000. At either end the
    // button gives its message in place of a move.
    void firstAndLastSlot_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("Previous on question 1") << 0 << "previousButton"
                                                << "You have reached the minimum allowed questions."
                                                << "Questionophobic";
        QTest::newRow("Next on question 1000") << 999 << "nextButton"
                                               << "You have reached the maximum allowed questions."
                                               << "Questionoholic";
    }
    // The open question is stored although the move is refused, so "kept" is found both in the
    // store and in the box. Position, title and count stay as they were; on slot 999 the count
    // remains 1000.
    void firstAndLastSlot() {
        QFETCH(int, slot);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, title);
        EditorFixture f;
        openAt(f, slot, slot + 1);
        f.type(0, QStringLiteral("kept"));
        QTest::mouseClick(f.editor.findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(f.prompts.messages, (QList<Shown>{{text, title}}));
        QCOMPARE(int(f.store->EditPos), slot);
        QCOMPARE(int(f.store->QuestCount), slot + 1);
        QCOMPARE(f.store->Quests[slot].QText, std::string("kept"));
        QCOMPARE(controls::rowBox(f.editor, 0)->text(), QStringLiteral("kept"));
        QCOMPARE(f.editor.windowTitle(), QStringLiteral("Question %1").arg(slot + 1));
    }

    // Wrong choices are stored up to the first blank box and the rest of the list is emptied. The
    // boxes open with a to f in rows 2 to 7 and read 2, 3, blank, 5, e, f after typing. Only "2"
    // and "3" are stored; the "5" behind the gap and the old tail are dropped.
    void wrongChoicesWithAGap() {
        EditorFixture f;
        // What an earlier question of this slot left behind.
        putMultiple(*f.store, 0, "old", "old right", {"a", "b", "c", "d", "e", "f"});
        putDirect(*f.store, 1, "next", "one");
        openAt(f, 0, 2);
        f.type(0, QStringLiteral("Which are primes?"));
        f.type(2, QStringLiteral("2"));
        f.type(3, QStringLiteral("3"));
        f.type(4, QString());
        f.type(5, QStringLiteral("5"));
        QTest::mouseClick(controls::button(f.editor, "nextButton"), Qt::LeftButton);
        QCOMPARE(strings(f.store->Quests[0].Answers), padded({"2", "3"}));
        // The direct question and the multiple choice question bring one mark each, however many
        // wrong choices there are.
        QCOMPARE(f.store->marksFigure(), std::int16_t(2));

        QTest::mouseClick(controls::button(f.editor, "previousButton"), Qt::LeftButton);
        // Row 1 was never retyped, so the right answer loaded with the slot was stored again as it
        // stood.
        QCOMPARE(f.boxes(), padded({"Which are primes?", "old right", "2", "3"}));
    }

    // No box cuts a text: a question of 100,000 characters read from a file
    // is stored again whole, and one pasted into the editor is stored whole.
    void longTextsAreKeptWhole() {
        EditorFixture f;
        const std::string longQuestion(100000, 'q');
        putDirect(*f.store, 0, longQuestion, "a");
        openAt(f, 0, 2);
        // A QLineEdit cuts its text at 32,767 characters unless told otherwise. Both lengths used
        // in this test lie well above that, so a box left at the default would fail here.
        QCOMPARE(controls::rowBox(f.editor, 0)->text().size(), 100000);
        QTest::mouseClick(controls::button(f.editor, "nextButton"), Qt::LeftButton);
        QCOMPARE(f.store->Quests[0].QText, longQuestion);

        QApplication::clipboard()->setText(QString(70000, QLatin1Char('p')));
        controls::rowBox(f.editor, 0)->setFocus();
        // A real Ctrl+V is sent because pasting takes another way into the box than setText(),
        // which loading a question covers. Next has moved to slot 1, so the pasted text belongs
        // there and Previous stores it.
        QTest::keyClick(controls::rowBox(f.editor, 0), Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(controls::button(f.editor, "previousButton"), Qt::LeftButton);
        QCOMPARE(f.store->Quests[1].QText, std::string(70000, 'p'));
    }

    // Texts of ten million characters pasted into the editor's boxes are
    // edited there, stored, saved and read back whole; Enter in such a box
    // still presses the default button, and the box draws only a window of
    // its text.
    void megabytesPastedAreStoredAndSaved() {
        EditorFixture f;
        QuestionEditor& e = f.editor;
        e.editTest();
        f.pick(QuestionEditor::MultipleChoice);
        QString question(10'000'000, QLatin1Char('q'));
        const QString right(10'000'000, QLatin1Char('r'));
        QApplication::clipboard()->setText(question);
        QTest::keyClick(controls::rowBox(e, 0), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(controls::rowBox(e, 0), Qt::Key_End);
        QTest::keyClicks(controls::rowBox(e, 0), QStringLiteral("?"));
        // Repeats in the expected text the edit just typed at the end of the box, making it
        // 10,000,001 characters long.
        question += QLatin1Char('?');
        QApplication::clipboard()->setText(right);
        QTest::keyClick(controls::rowBox(e, 1), Qt::Key_V, Qt::ControlModifier);
        f.type(2, QStringLiteral("six"));
        QTest::keyClick(controls::rowBox(e, 1), Qt::Key_Return); // presses Next
        QCOMPARE(f.store->EditPos, std::int16_t(1));
        QVERIFY(f.store->Quests[0].QText == question.toStdString());
        QVERIFY(f.store->Quests[0].RightAnswer == right.toStdString());
        QCOMPARE(f.store->Quests[0].Answers[0], std::string("six"));

        // The round trip goes through memory: the store is written to a string and read into a
        // fresh Store, so the texts compared below can only have come from the saved form.
        std::ostringstream saved;
        QVERIFY(writeTestTo(*f.store, saved, WriteMode::Whole).ok);
        Store read;
        std::istringstream in(saved.str());
        QVERIFY(readTestFrom(read, in).ok);
        QVERIFY(read.Quests[0].QText == f.store->Quests[0].QText);
        QVERIFY(read.Quests[0].RightAnswer == f.store->Quests[0].RightAnswer);

        QTest::mouseClick(controls::button(e, "previousButton"), Qt::LeftButton);
        QLineEdit* box = controls::rowBox(e, 0);
        QVERIFY(box->text() == question);
        // Home puts the cursor in front, so the typed text has to be inserted before ten million
        // characters and must show at the start of what is drawn.
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, QStringLiteral("Q: "));
        QVERIFY(DrawnText(box).text().startsWith(QStringLiteral("Q: qqq")));
        // The bound is far below the length of the text, so drawing the whole of it would fail. It
        // is a ceiling and not the exact size of the part drawn.
        QVERIFY(DrawnText(box).text().size() < 20'000);
        QTest::mouseClick(controls::button(e, "nextButton"), Qt::LeftButton);
        QVERIFY(f.store->Quests[0].QText == "Q: " + question.toStdString());
    }

    // The editor has boxes for 11 wrong choices, rows 2 to 12, which hold Answers[0] to
    // Answers[10]. A twelfth, in Answers[11], can come from a file but has no box, so storing the
    // question has to preserve it unseen.
    void twelfthChoiceFromAFileStays() {
        EditorFixture f;
        std::vector<std::string> wrong;
        for (int i = 1; i <= 12; ++i)
            wrong.push_back("w" + std::to_string(i));
        putMultiple(*f.store, 0, "q", "r", wrong);
        openAt(f, 0, 1);
        // The last box shows the eleventh choice, "w11". All boxes are filled, so storing finds no
        // gap and leaves Answers[11] alone.
        QCOMPARE(controls::rowBox(f.editor, 12)->text(), QStringLiteral("w11"));
        QTest::mouseClick(controls::button(f.editor, "nextButton"), Qt::LeftButton);
        QCOMPARE(f.store->Quests[0].Answers[11], std::string("w12"));

        // With fewer boxes filled the twelfth goes with the rest of the tail.
        QTest::mouseClick(controls::button(f.editor, "previousButton"), Qt::LeftButton);
        // Emptying the last box ends the list at index 10, and everything from there on is
        // cleared, the unseen twelfth included.
        f.type(12, QString());
        QTest::mouseClick(controls::button(f.editor, "nextButton"), Qt::LeftButton);
        QCOMPARE(f.store->Quests[0].Answers[10], std::string());
        QCOMPARE(f.store->Quests[0].Answers[11], std::string());
    }

    // A reply is read as a number and rounded to the nearest whole one, with halves going to the
    // even neighbour: 2.5 gives 2 and 3.5 gives 4. The result must lie between 1 and the count,
    // here 5; otherwise the open question stays.
    void gotoReplies_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("opened"); // 0: question 1 stays
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("3.4") << "3.4" << 3;
        QTest::newRow("blank then 3") << " 3" << 3;
        QTest::newRow("2.5 to even") << "2.5" << 2;
        QTest::newRow("3.5 to even") << "3.5" << 4;
        QTest::newRow("the last question") << "5" << 5;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("-1") << "-1" << 0;
        QTest::newRow("70000") << "70000" << 0;
        QTest::newRow("beyond the count") << "6" << 0;
        QTest::newRow("letters") << "three" << 0;
        // Sixty nines fit no built-in integer type, so the range has to be checked before the
        // number is turned into a slot.
        QTest::newRow("huge") << QString(60, '9') << 0;
        // An empty reply stands for a cancelled input box.
        QTest::newRow("cancelled") << "" << 0;
    }
    void gotoReplies() {
        QFETCH(QString, reply);
        QFETCH(int, opened);
        EditorFixture f;
        for (int i = 0; i < 5; ++i)
            putDirect(*f.store, i, "question " + std::to_string(i + 1), "");
        openAt(f, 0, 5);
        f.type(1, QStringLiteral("stored first"));
        f.prompts.replies = QStringList{reply};
        QTest::mouseClick(controls::button(f.editor, "gotoButton"), Qt::LeftButton);

        // The user is asked once. A reply that cannot be used brings neither a second question nor
        // a message.
        QCOMPARE(f.prompts.inputs, (QList<Shown>{{"No. of question:", "Goto question"}}));
        QVERIFY(f.prompts.messages.isEmpty());
        // The open question is stored whatever the reply, so typing is not lost when the input box
        // is cancelled or the number is out of range.
        QCOMPARE(f.store->Quests[0].Answers[0], std::string("stored first"));
        // Turns the 0 of the data rows into question 1, which is still open then. Titles count
        // from 1 and EditPos from 0, hence the subtraction below.
        const int shown = opened == 0 ? 1 : opened;
        QCOMPARE(int(f.store->EditPos), shown - 1);
        QCOMPARE(f.editor.windowTitle(), QStringLiteral("Question %1").arg(shown));
        QCOMPARE(controls::rowBox(f.editor, 0)->text(), QStringLiteral("question %1").arg(shown));
        QCOMPARE(f.store->QuestCount, std::int16_t(5));
    }

    // Goes from a question with five wrong choices to one with a single choice and then to an
    // empty slot. A box that was not cleared on the way would still show b to e, or the texts of
    // the second question.
    void gotoShowsTheOpenedQuestionAlone() {
        EditorFixture f;
        putMultiple(*f.store, 0, "five wrong", "r0", {"a", "b", "c", "d", "e"});
        putMultiple(*f.store, 1, "one wrong", "r1", {"z"});
        // Slot 2 is counted but holds no question, as a file can leave it.
        openAt(f, 0, 3);
        // The replies are used up in order, one for each press of the button.
        f.prompts.replies = QStringList{"2", "3"};
        QTest::mouseClick(controls::button(f.editor, "gotoButton"), Qt::LeftButton);
        QCOMPARE(f.boxes(), padded({"one wrong", "r1", "z"}));
        QTest::mouseClick(controls::button(f.editor, "gotoButton"), Qt::LeftButton);
        QCOMPARE(f.editor.windowTitle(), QStringLiteral("Question 3"));
        QCOMPARE(f.boxes(), padded({}));
        // Slot 0 kept all it had.
        QCOMPARE(strings(f.store->Quests[0].Answers), padded({"a", "b", "c", "d", "e"}));
    }

    // Previous, Next and OK refuse to leave a labelling question whose picture cannot be loaded.
    // Go to stores the question with the file name as typed and gives no message.
    void gotoMakesNoPictureCheck() {
        EditorFixture f;
        openAt(f, 0, 1);
        f.pick(QuestionEditor::Labelling);
        f.type(0, f.dir.filePath(QStringLiteral("missing.bmp")));
        QTest::mouseClick(controls::button(f.editor, "gotoButton"),
                          Qt::LeftButton); // the input box is cancelled
        QVERIFY(f.prompts.messages.isEmpty());
        QCOMPARE(f.store->Quests[0].QType, std::string("L"));
        QCOMPARE(QString::fromStdString(f.store->Quests[0].PicFile),
                 f.dir.filePath(QStringLiteral("missing.bmp")));
    }

    // The test starts on slot 1 of two, so a successful Previous ends on 0 and a successful Next
    // on 2. OK keeps the position but hides the editor. Whenever the check fails, the position
    // stays 1 and the editor stays open.
    void pictureCheck_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file"); // "picture": a real one
        QTest::addColumn<int>("editPosAfter");
        QTest::addColumn<bool>("shownAfter");
        QTest::newRow("Previous, missing file") << "previousButton"
                                                << "missing.bmp" << 1 << true;
        QTest::newRow("Next, missing file") << "nextButton"
                                            << "missing.bmp" << 1 << true;
        QTest::newRow("OK, missing file") << "okButton"
                                          << "missing.bmp" << 1 << true;
        QTest::newRow("Next, not a picture") << "nextButton"
                                             << "notes.bmp" << 1 << true;
        QTest::newRow("Next, a named pipe") << "nextButton"
                                            << "pipe.bmp" << 1 << true;
        QTest::newRow("Next, empty name") << "nextButton"
                                          << "" << 1 << true;
        QTest::newRow("Previous, picture") << "previousButton"
                                           << "picture" << 0 << true;
        QTest::newRow("Next, picture") << "nextButton"
                                       << "picture" << 2 << true;
        QTest::newRow("OK, picture") << "okButton"
                                     << "picture" << 1 << false;
    }
    void pictureCheck() {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(int, editPosAfter);
        QFETCH(bool, shownAfter);
        EditorFixture f;
        putDirect(*f.store, 0, "first", "1");
        openAt(f, 1, 2);
        f.pick(QuestionEditor::Labelling);
        QString name = file;
        // Declared outside the condition so that the pipe's feeder lives until the test ends;
        // inside it, the feeder would be gone before the button is pressed.
        std::unique_ptr<PipeFeeder> pipe;
        if (file == QStringLiteral("pipe.bmp"))
            pipe = f.picturePipe(file);
        if (file == QStringLiteral("picture")) {
            name = f.picture();
        } else if (!file.isEmpty()) {
            name = f.dir.filePath(file);
            // This file exists and has a picture's ending but holds plain text, so the check must
            // go by the content. The QFile closes at the end of this block, which writes the text
            // out before the editor reads the file.
            if (file == QStringLiteral("notes.bmp")) {
                QFile notes(name);
                QVERIFY(notes.open(QIODevice::WriteOnly));
                notes.write("not a picture\n");
            }
        }
        f.type(0, name);
        QTest::mouseClick(f.editor.findChild<QPushButton*>(button), Qt::LeftButton);

        const bool passes = file == QStringLiteral("picture");
        const QList<Shown> expected =
            passes ? QList<Shown>{} : QList<Shown>{{"Image does not exist!", "Error"}};
        QCOMPARE(f.prompts.messages, expected);
        QCOMPARE(int(f.store->EditPos), editPosAfter);
        QCOMPARE(f.editor.isVisible(), shownAfter);
        // A failed check stores nothing, so the slot still has no kind at all.
        QCOMPARE(f.store->Quests[1].QType, std::string(passes ? "L" : ""));
        // Passing the check also loads the picture, so the holder has its pixmap even though it
        // stays hidden in the editor.
        QCOMPARE(controls::pictureHolder(f.editor)->pixmap().isNull(), !passes);
        if (passes)
            QCOMPARE(controls::pictureHolder(f.editor)->pixmap().size(), QSize(40, 30));
        QVERIFY(controls::pictureHolder(f.editor)->isHidden());
        // The name stays in the box after a failure, so the user can correct it without typing it
        // again.
        if (!passes)
            QCOMPARE(controls::rowBox(f.editor, 0)->text(), name);
    }

    void newTest_data() {
        QTest::addColumn<bool>("running");
        QTest::newRow("outside a run") << false;
        QTest::newRow("during a run") << true;
    }
    // Gives store, editor and run state values that differ from those of a new test, then checks
    // which of them are reset. Questions, name, counts and titles are; the run, SaveWrong and the
    // kind shown in the editor are not.
    void newTest() {
        QFETCH(bool, running);
        EditorFixture f;
        Store& s = *f.store;
        for (int i = 0; i < 5; ++i)
            putMultiple(s, i, "q", "r", {"w"});
        s.Quests[3].QType = "L";
        s.Quests[3].Labels[0].LabelText = "aorta";
        s.Quests[7].QType = "DC"; // beyond the first free slot
        s.TestName = "Maths";
        f.window.setWindowTitle(QStringLiteral("Quorrix - Maths"));
        openAt(f, 2, 5);
        for (int k = 0; k < QuestionEditor::RowCount; ++k)
            f.type(k, QStringLiteral("box %1").arg(k));
        f.run.Running = running;
        f.run.AskPos = 2;
        f.run.RightCount = 1;
        f.run.DoneCount = 2;
        f.run.ClockSecs = 5;
        f.run.WrongCount = 1;
        f.run.WrongList[0] = 1;
        s.SaveWrong = true;
        controls::action(f.window, "runTestAction")->setText(QStringLiteral("&Stop Test"));

        f.newTest();

        // Compares the whole array with blank records, not just the five counted slots. The
        // message gives the index, since a failure inside a loop would otherwise not say which
        // slot was left over.
        for (int i = 0; i < Store::MaxQuests; ++i)
            QVERIFY2(s.Quests[i] == QuestRec{}, qPrintable(QString::number(i)));
        QCOMPARE(s.EditPos, std::int16_t(0));
        QCOMPARE(s.QuestCount, std::int16_t(0));
        QCOMPARE(s.markTally(), std::int16_t(0));
        QVERIFY(s.TestName.empty());
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QCOMPARE(f.editor.windowTitle(), QStringLiteral("Question 1"));
        // Rows 0 to 11 are emptied and row 12 keeps its text, so the expected list is twelve
        // blanks followed by "box 12".
        QCOMPARE(f.boxes(), padded({}, 12) << QStringLiteral("box 12"));
        QCOMPARE(controls::kindList(f.editor)->currentIndex(), int(QuestionEditor::MultipleChoice));
        QCOMPARE(controls::rowCaption(f.editor, 12)->text(),
                 QStringLiteral("Incorrect Choice 11:"));
        // The height is the one setUpForEditPos() expects for multiple choice: a new test does not
        // change the layout.
        QCOMPARE(controls::outerHeight(f.editor), 6660.0);
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 0"));
        QCOMPARE(f.panel(PanelStatusBar::Marks), QStringLiteral("Marks: 0"));

        // The run, if any, goes on untouched.
        QCOMPARE(f.run.Running, running);
        QCOMPARE(f.run.AskPos, std::int16_t(2));
        QCOMPARE(f.run.RightCount, std::int16_t(1));
        QCOMPARE(f.run.DoneCount, std::int16_t(2));
        QCOMPARE(f.run.ClockSecs, std::int16_t(5));
        QCOMPARE(f.run.WrongCount, std::int16_t(1));
        QCOMPARE(f.run.WrongList[0], std::int16_t(1));
        QVERIFY(s.SaveWrong);
        QCOMPARE(controls::action(f.window, "runTestAction")->text(), QStringLiteral("&Stop Test"));
    }

    // No slot holds a question here, yet position, count, name and titles are stale. They must be
    // reset all the same, so the reset cannot depend on finding questions to clear. The editor is
    // never opened either.
    void newTestOnAnEmptyStore() {
        EditorFixture f;
        f.store->EditPos = 3;
        f.store->QuestCount = 4;
        f.store->TestName = "x";
        f.editor.setWindowTitle(QStringLiteral("Question 4"));
        controls::rowBox(f.editor, 0)->setText(QStringLiteral("typed"));
        f.newTest();
        QCOMPARE(f.store->EditPos, std::int16_t(0));
        QCOMPARE(f.store->QuestCount, std::int16_t(0));
        QVERIFY(f.store->TestName.empty());
        QCOMPARE(f.editor.windowTitle(), QStringLiteral("Question 1"));
        QVERIFY(controls::rowBox(f.editor, 0)->text().isEmpty());
        QCOMPARE(f.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 0"));
    }

    // A question stored as another kind keeps nothing of its old kind: its
    // labels cannot come back when it is made a labelling question again.
    void changingTheKindStartsAfresh() {
        EditorFixture f;
        QuestionEditor& e = f.editor;
        // A reference into the store, so the checks below see the result of each storeQuestion()
        // call.
        QuestRec& q = f.store->Quests[0];
        q.QType = "L";
        for (int k = 0; k < 4; ++k)
            q.Labels[k].LabelText = "label";
        f.store->QuestCount = 1;
        e.editTest();
        f.pick(QuestionEditor::DirectQuestion);
        f.type(0, QStringLiteral("question"));
        e.storeQuestion();
        QCOMPARE(f.store->slotMarks(0), 1);
        f.pick(QuestionEditor::Labelling);
        // No such picture needs to exist, because storeQuestion() is called directly and stores
        // the name without the check the buttons make.
        f.type(0, QStringLiteral("pic.bmp"));
        e.storeQuestion();
        // No marks shows that the four labels set at the start did not come back with the kind.
        QCOMPARE(f.store->slotMarks(0), 0);
        QVERIFY(q.QText.empty());
        QVERIFY(q.Labels[0].LabelText.empty());
        // The same kind stored again keeps what the editor does not show.
        q.Labels[0].LabelText = "kept";
        e.storeQuestion();
        QCOMPARE(q.Labels[0].LabelText, std::string("kept"));
    }

    // The record is filled for all kinds at once, so the kind alone decides which fields reach the
    // boxes. The number of rows follows it: 2 for a direct question, 13 for multiple choice and 1
    // for labelling.
    void setUpForEditPos_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("rows");
        QTest::newRow("direct question, editor open")
            << "DC" << true << int(QuestionEditor::DirectQuestion) << QStringList{"text", "a0"}
            << 2;
        QTest::newRow("multiple choice, editor hidden")
            << "MC" << false << int(QuestionEditor::MultipleChoice)
            << QStringList{"text", "right", "a0", "a1"} << 13;
        QTest::newRow("labelling, editor open")
            << "L" << true << int(QuestionEditor::Labelling) << QStringList{"pic.bmp"} << 1;
        // Without a known kind the layout does not change, and the test has put the editor into
        // multiple choice beforehand. Next behaves differently: it opens an empty slot as a direct
        // question.
        QTest::newRow("empty slot keeps the kind shown")
            << "" << true << int(QuestionEditor::MultipleChoice)
            << QStringList{"text", "right", "a0", "a1"} << 13;
        QTest::newRow("unknown kind, editor hidden")
            << "XY" << false << int(QuestionEditor::MultipleChoice)
            << QStringList{"text", "right", "a0", "a1"} << 13;
    }
    void setUpForEditPos() {
        QFETCH(QString, kind);
        QFETCH(bool, shown);
        QFETCH(int, selected);
        QFETCH(QStringList, boxes);
        QFETCH(int, rows);
        EditorFixture f;
        QuestionEditor& e = f.editor;
        e.editTest();
        // Starts from the layout with the most rows and puts "old" into all of them, so a box that
        // is not cleared or refilled shows up in the comparison below.
        f.pick(QuestionEditor::MultipleChoice);
        for (int k = 0; k < QuestionEditor::RowCount; ++k)
            f.type(k, QStringLiteral("old"));
        // The focus is parked on a button that setUpForEditPos() would not choose, so the last
        // check can tell a moved focus from one left alone.
        controls::button(e, "okButton")->setFocus();
        if (!shown)
            e.hide();

        QuestRec& q = f.store->Quests[4];
        q.QType = kind.toStdString();
        q.QText = "text";
        q.Answers[0] = "a0";
        q.Answers[1] = "a1";
        q.RightAnswer = "right";
        q.PicFile = "pic.bmp";
        f.store->EditPos = 4;
        f.store->QuestCount = 5;
        e.setUpForEditPos();

        QCOMPARE(e.isVisible(), shown);
        QCOMPARE(e.windowTitle(), QStringLiteral("Question 5"));
        QCOMPARE(controls::kindList(e)->currentIndex(), selected);
        QCOMPARE(f.boxes(), padded(boxes));
        int shownRows = 0;
        // isHidden() asks whether the box itself was hidden. isVisible() would be false for all of
        // them in the rows where the editor is closed.
        for (const QLineEdit* box : controls::rowBoxes(e))
            shownRows += box->isHidden() ? 0 : 1;
        QCOMPARE(shownRows, rows);
        QCOMPARE(controls::button(e, "labelsButton")->isHidden(),
                 selected != QuestionEditor::Labelling);
        QCOMPARE(controls::columnDivider(e)->isHidden(),
                 selected != QuestionEditor::MultipleChoice);
        // Indexed by the kind's number, so the entries must stay in the order of the kinds in
        // QuestionEditor.
        const double heights[] = {3060, 6660, 2340};
        QCOMPARE(controls::outerHeight(e), heights[selected]);
        QCOMPARE(controls::rowCaption(e, 0)->text(), selected == QuestionEditor::Labelling
                                                         ? QStringLiteral("Picture File Name:")
                                                         : QStringLiteral("Question:"));
        // The default button is the kind's own, so that Enter never presses
        // a button of the layout left behind; the focus moves only into an
        // open editor whose kind changed.
        const bool kindChanged = selected != QuestionEditor::MultipleChoice;
        QCOMPARE(controls::defaultButton(e), selected == QuestionEditor::Labelling
                                                 ? controls::button(e, "labelsButton")
                                                 : controls::button(e, "nextButton"));
        // focusWidget() gives the child that has or would get the focus, so it works for a hidden
        // editor too. The cast is needed because the two pointer types have no common type of
        // their own for the conditional operator.
        QCOMPARE(e.focusWidget(), shown && kindChanged
                                      ? static_cast<QWidget*>(controls::rowBox(e, 0))
                                      : controls::button(e, "okButton"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// the class because Q_OBJECT stands in a source file, and the generated code needs the full class
// definition before it.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
