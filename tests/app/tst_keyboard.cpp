// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"
#include "dialogs/helpwindow.h"
#include "dialogs/loadtestdialog.h"
#include "dialogs/saveasdialog.h"
#include "editor/labelplacer.h"
#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "mainwin/panelstatusbar.h"
#include "model/store.h"
#include "tests/app/keyboard.h"
#include "tests/support/appfixture.h"
#include "tests/support/controls.h"
#include "tests/support/picture.h"
#include "tests/support/scriptedprompts.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// A whole test written, run, saved and opened again with the keyboard alone:
// menus by their access keys, the editor's buttons by theirs, Tab between
// boxes and Enter. Every key goes to where the focus is.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void writeRunSaveAndOpen() {
        AppFixture a;
        MainWindow& window = a.app->mainWindow();
        QuestionEditor& editor = a.app->editor();
        QVERIFY(keyboard::isActive(window));

        // Writing: Test > Edit Test opens the editor with the kind list in
        // the focus; Tab leads to the boxes.
        keyboard::menu(Qt::Key_T, Qt::Key_E);
        // The editor asks for the activation as it opens; a window system
        // gives it, while the offscreen platform hands it back to the main
        // window as the menu closes.
        QVERIFY(keyboard::reactivate(editor));
        QCOMPARE(QApplication::focusWidget(), controls::kindList(editor));
        keyboard::press(Qt::Key_Tab);
        keyboard::type(QStringLiteral("2 + 2?"));
        keyboard::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls::rowBox(editor, 1));
        keyboard::type(QStringLiteral("4"));
        keyboard::press(Qt::Key_N, Qt::AltModifier); // Next
        QCOMPARE(editor.windowTitle(), QStringLiteral("Question 2"));

        // A multiple-choice question: the arrow key picks the kind and the
        // list keeps the focus; Tab leads to the question; Enter then
        // presses Next.
        QCOMPARE(QApplication::focusWidget(), controls::kindList(editor));
        keyboard::press(Qt::Key_Down);
        QCOMPARE(controls::kindList(editor)->currentText(), QStringLiteral("Multiple Choice"));
        QCOMPARE(QApplication::focusWidget(), controls::kindList(editor));
        keyboard::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls::rowBox(editor, 0));
        for (const QString& text : {QStringLiteral("Largest animal?"), QStringLiteral("whale"),
                                    QStringLiteral("ant"), QStringLiteral("cat")}) {
            if (text != QStringLiteral("Largest animal?"))
                keyboard::press(Qt::Key_Tab);
            keyboard::type(text);
        }
        QCOMPARE(controls::rowBox(editor, 3)->text(), QStringLiteral("cat"));
        keyboard::press(Qt::Key_Return);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Question 3"));

        keyboard::press(Qt::Key_Tab);
        keyboard::type(QStringLiteral("Capital of France?"));
        keyboard::press(Qt::Key_Tab);
        keyboard::type(QStringLiteral("Paris"));
        keyboard::press(Qt::Key_O, Qt::AltModifier); // OK stores it and closes
        QVERIFY(!editor.isVisible());
        QCOMPARE(a.app->store().QuestCount, std::int16_t(3));
        const std::array<QuestRec, 3> written{a.app->store().Quests[0], a.app->store().Quests[1],
                                              a.app->store().Quests[2]};
        QCOMPARE(written[1].Answers[1], std::string("cat"));

        // Running: every question takes its answer at once. A wrong answer
        // is told in words on the control that was answered.
        QVERIFY(keyboard::reactivate(window));
        keyboard::menu(Qt::Key_T, Qt::Key_R);
        QCOMPARE(QApplication::focusWidget(), controls::answerBox(window));
        keyboard::type(QStringLiteral("5"));
        keyboard::press(Qt::Key_Return);
        QCOMPARE(controls::markImage(window)->accessibleName(), QStringLiteral("Wrong"));
        QCOMPARE(controls::answerBox(window)->accessibleDescription(),
                 QStringLiteral("Wrong, the answer is 4"));
        keyboard::endPause(window);
        QVERIFY(controls::answerBox(window)->accessibleDescription().isEmpty());

        keyboard::answerRight(window, a.app->store(), a.app->run());
        if (QTest::currentTestFailed())
            return;
        auto* chosen = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        QVERIFY(chosen && chosen->isChecked());
        QCOMPARE(chosen->accessibleDescription(), QStringLiteral("Right"));
        QCOMPARE(controls::markImage(window)->accessibleName(), QStringLiteral("Right"));
        keyboard::endPause(window);
        QVERIFY(chosen->accessibleDescription().isEmpty());

        keyboard::answerRight(window, a.app->store(), a.app->run());
        keyboard::endPause(window);
        QCOMPARE(a.prompts.messages,
                 (QList<ScriptedPrompts::Shown>{{QStringLiteral("You got 2 out of 3(67%) in 0:0:0"),
                                                 QStringLiteral("Marks")}}));

        // Saving: File > Save Test asks for a heading; Enter saves.
        keyboard::menu(Qt::Key_F, Qt::Key_S);
        SaveAsDialog& saveAs = a.app->saveAsDialog();
        QVERIFY(keyboard::isActive(saveAs));
        QCOMPARE(QApplication::focusWidget(), controls::headingBox(saveAs));
        keyboard::type(QStringLiteral("Keys"));
        keyboard::press(Qt::Key_Return);
        QVERIFY(!saveAs.isVisible());
        QVERIFY(QFile::exists(QDir(a.dir.path()).filePath(QStringLiteral("Keys.tst"))));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorrix - Keys"));

        // Opening: File > New Test empties it; File > Open Test lists it with
        // the focus on its entry, none chosen: Enter loads nothing, the arrow
        // key chooses the entry, and Enter then loads it.
        QVERIFY(keyboard::reactivate(window));
        keyboard::menu(Qt::Key_F, Qt::Key_N);
        QCOMPARE(a.app->store().QuestCount, std::int16_t(0));
        keyboard::menu(Qt::Key_F, Qt::Key_O);
        LoadTestDialog& open = a.app->loadTestDialog();
        QVERIFY(keyboard::isActive(open));
        QCOMPARE(QApplication::focusWidget(), controls::testList(open));
        QCOMPARE(controls::testList(open)->currentItem()->text(), QStringLiteral("Keys"));
        QVERIFY(controls::testList(open)->selectedItems().isEmpty());
        keyboard::press(Qt::Key_Return);
        QVERIFY(open.isVisible());
        QCOMPARE(a.app->store().QuestCount, std::int16_t(0));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        keyboard::press(Qt::Key_Down);
        QCOMPARE(controls::testList(open)->selectedItems().size(), 1);
        keyboard::press(Qt::Key_Return);
        QVERIFY(!open.isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("Quorrix - Keys"));
        QCOMPARE(a.app->store().QuestCount, std::int16_t(3));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(a.app->store().Quests[i], written[i]);
        QCOMPARE(controls::panelText(window, PanelStatusBar::Marks), QStringLiteral("Marks: 3"));
    }

    // The desktop's keys for the commands, from the main window and from the
    // editor beside it: each does what its menu item does.
    void shortcuts_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("fromEditor");
        const struct {
            const char* name;
            QKeySequence keys;
            Command command;
        } rows[] = {
            {"new test", QKeySequence(QStringLiteral("Ctrl+N")), NewTest},
            {"open test", QKeySequence(QStringLiteral("Ctrl+O")), OpenTest},
            {"save test", QKeySequence(QStringLiteral("Ctrl+S")), SaveTest},
            {"save test as", QKeySequence(QStringLiteral("Ctrl+Shift+S")), SaveTestAs},
            {"exit", QKeySequence(QStringLiteral("Ctrl+Q")), Exit},
            {"help", QKeySequence(QStringLiteral("F1")), Help},
            {"run test", QKeySequence(QStringLiteral("F5")), RunTest},
        };
        for (const auto& row : rows) {
            QTest::addRow("%s", row.name) << row.keys << int(row.command) << false;
            QTest::addRow("%s, editor", row.name) << row.keys << int(row.command) << true;
        }
    }
    void shortcuts() {
        QFETCH(QKeySequence, keys);
        QFETCH(int, command);
        QFETCH(bool, fromEditor);
        QVERIFY(!keys.isEmpty());
        AppFixture a;
        a.twoQuestions();
        a.store().TestName = "Keys";
        a.mainWindow().showStatus();
        MainWindow& window = a.mainWindow();
        QuestionEditor& editor = a.app->editor();
        QVERIFY(keyboard::isActive(window));
        if (fromEditor) {
            controls::choose(window, "editTestAction");
            QVERIFY(keyboard::reactivate(editor));
            controls::rowBox(editor, 0)->setFocus();
            QCOMPARE(QApplication::focusWidget(), controls::rowBox(editor, 0));
        }
        QTest::keySequence(keyboard::target(), keys);
        switch (command) {
        case NewTest:
            QCOMPARE(a.store().QuestCount, std::int16_t(0));
            QCOMPARE(window.windowTitle(), QStringLiteral("Quorrix - UnNamed"));
            break;
        case OpenTest:
            QVERIFY(a.app->loadTestDialog().isVisible());
            break;
        case SaveTest:
            QVERIFY(a.exists(QStringLiteral("Keys.tst")));
            QVERIFY(!a.app->saveAsDialog().isVisible());
            break;
        case SaveTestAs:
            QVERIFY(a.app->saveAsDialog().isVisible());
            QVERIFY(!a.exists(QStringLiteral("Keys.tst")));
            break;
        case Exit:
            QVERIFY(!window.isVisible());
            QVERIFY(!editor.isVisible());
            break;
        case Help:
            QVERIFY(a.app->helpWindow().isVisible());
            break;
        case RunTest:
            // The same key stops the run again.
            QVERIFY(a.run().Running);
            QVERIFY(!editor.isVisible());
            QVERIFY(keyboard::reactivate(window));
            QTest::keySequence(keyboard::target(), keys);
            QVERIFY(!a.run().Running);
            break;
        }
        QVERIFY(a.prompts.messages.size() == (command == RunTest ? 1 : 0));
    }

    // Edit Test is barred during a run, so it has no key that could reach
    // it then.
    void editTestHasNoKey() {
        AppFixture a;
        QVERIFY(controls::action(a.mainWindow(), "editTestAction")->shortcut().isEmpty());
    }

private:
    enum Command { NewTest, OpenTest, SaveTest, SaveTestAs, Exit, Help, RunTest };

    // Once a window opened from a menu by its keys closes, the keys go back
    // to the main window's content, never to the menu bar: letters typed
    // then open no menu and choose no command.
    void lettersOpenNoMenu_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("the editor closed with Alt+O") << int(EditorAltO);
        QTest::newRow("Save As closed with Enter") << int(SaveAsEnter);
        QTest::newRow("Load Test closed with Escape") << int(LoadTestEscape);
        QTest::newRow("a run ended by its last answer") << int(RunEnded);
    }
    void lettersOpenNoMenu() {
        QFETCH(int, way);
        AppFixture a;
        MainWindow& window = a.app->mainWindow();
        a.twoQuestions();
        QVERIFY(keyboard::isActive(window));
        switch (way) {
        case EditorAltO:
            keyboard::menu(Qt::Key_T, Qt::Key_E);
            QVERIFY(keyboard::reactivate(a.app->editor()));
            keyboard::press(Qt::Key_O, Qt::AltModifier);
            QVERIFY(!a.app->editor().isVisible());
            break;
        case SaveAsEnter:
            keyboard::menu(Qt::Key_F, Qt::Key_A);
            QVERIFY(keyboard::isActive(a.app->saveAsDialog()));
            keyboard::type(QStringLiteral("Two"));
            keyboard::press(Qt::Key_Return);
            QVERIFY(!a.app->saveAsDialog().isVisible());
            break;
        case LoadTestEscape:
            keyboard::menu(Qt::Key_F, Qt::Key_O);
            QVERIFY(keyboard::isActive(a.app->loadTestDialog()));
            keyboard::press(Qt::Key_Escape);
            QVERIFY(!a.app->loadTestDialog().isVisible());
            break;
        case RunEnded:
            keyboard::menu(Qt::Key_T, Qt::Key_R);
            for (int i = 0; i < 2; ++i) {
                keyboard::answerRight(window, a.store(), a.run());
                keyboard::endPause(window);
            }
            QVERIFY(!a.run().Running);
            a.prompts.clear();
            break;
        }
        QVERIFY(keyboard::reactivate(window));
        keyboard::type(QStringLiteral("t"));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        keyboard::type(QStringLiteral("r"));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QVERIFY(!a.run().Running);
        QVERIFY(a.prompts.messages.isEmpty());
        // The menus still open by their access keys.
        keyboard::menu(Qt::Key_T, Qt::Key_R);
        QVERIFY(a.run().Running);
    }

    // Escape closes Help and cancels Save As and Load Test, where the keys
    // opened them.
    void escapeCloses_data() {
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<int>("itemKey");
        QTest::addColumn<QString>("window");
        QTest::newRow("Help") << int(Qt::Key_H) << int(Qt::Key_Q) << "helpWindow";
        QTest::newRow("Save As") << int(Qt::Key_F) << int(Qt::Key_A) << "saveAsDialog";
        QTest::newRow("Load Test") << int(Qt::Key_F) << int(Qt::Key_O) << "loadTestDialog";
    }
    void escapeCloses() {
        QFETCH(int, menuKey);
        QFETCH(int, itemKey);
        QFETCH(QString, window);
        AppFixture a;
        a.twoQuestions();
        QVERIFY(keyboard::isActive(a.mainWindow()));
        keyboard::menu(Qt::Key(menuKey), Qt::Key(itemKey));
        QWidget* opened = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == window)
                opened = w;
        }
        QVERIFY(opened);
        QVERIFY(keyboard::isActive(*opened));
        keyboard::type(QStringLiteral("Ab"));
        keyboard::press(Qt::Key_Escape);
        QVERIFY(!opened->isVisible());
        QVERIFY(a.prompts.messages.isEmpty());
        QCOMPARE(a.mainWindow().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QCOMPARE(QDir(a.folder).entryList(QDir::Files), QStringList());
    }

    // Goto Question... and the option to save the wrong answers have access
    // keys of their own: Alt+G in the editor, Alt+O, A in the main window.
    void accessKeysOfGotoAndAutosave() {
        AppFixture a;
        a.twoQuestions();
        MainWindow& window = a.mainWindow();
        QVERIFY(keyboard::isActive(window));
        QAction* autosave = controls::action(window, "autosaveWrongAction");
        const bool wasChecked = autosave->isChecked();
        keyboard::menu(Qt::Key_O, Qt::Key_A);
        QCOMPARE(autosave->isChecked(), !wasChecked);

        QVERIFY(keyboard::reactivate(window));
        keyboard::menu(Qt::Key_T, Qt::Key_E);
        QuestionEditor& editor = a.app->editor();
        QVERIFY(keyboard::reactivate(editor));
        a.prompts.replies << QStringLiteral("2");
        keyboard::press(Qt::Key_G, Qt::AltModifier);
        QCOMPARE(a.prompts.inputs,
                 (QList<ScriptedPrompts::Shown>{
                     {QStringLiteral("No. of question:"), QStringLiteral("Goto question")}}));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Question 2"));
        QCOMPARE(controls::rowBox(editor, 0)->text(), QStringLiteral("Q2"));
    }

    // A test of all three kinds written with the keys alone, the labels
    // placed with the cross-hair, then saved, run, and its wrongly answered
    // question saved.
    void allThreeKindsByKeys() {
        AppFixture a;
        MainWindow& window = a.app->mainWindow();
        QuestionEditor& editor = a.app->editor();
        const QString picture =
            writePicture(QDir(a.folder), QStringLiteral("plant.bmp"), QSize(80, 60), Qt::green);
        QVERIFY(keyboard::isActive(window));

        keyboard::menu(Qt::Key_T, Qt::Key_E);
        QVERIFY(keyboard::reactivate(editor));
        keyboard::press(Qt::Key_Tab);
        keyboard::type(QStringLiteral("2 + 2?"));
        keyboard::press(Qt::Key_Tab);
        keyboard::type(QStringLiteral("4"));
        keyboard::press(Qt::Key_N, Qt::AltModifier);

        keyboard::press(Qt::Key_Down); // Multiple Choice
        keyboard::press(Qt::Key_Tab);
        for (const QString& text :
             {QStringLiteral("Largest animal?"), QStringLiteral("whale"), QStringLiteral("ant")}) {
            if (text != QStringLiteral("Largest animal?"))
                keyboard::press(Qt::Key_Tab);
            keyboard::type(text);
        }
        keyboard::press(Qt::Key_N, Qt::AltModifier);

        keyboard::press(Qt::Key_Down);
        keyboard::press(Qt::Key_Down); // Labelling, two Downs on
        QCOMPARE(controls::kindList(editor)->currentIndex(), int(QuestionEditor::Labelling));
        keyboard::press(Qt::Key_Tab);
        keyboard::type(picture);
        keyboard::press(Qt::Key_Return); // Labels
        QVERIFY(a.app->labelPlacer().placing());
        QVERIFY(keyboard::isActive(window));
        // Two labels: a point, the box beside it, the name; Tab back to the
        // picture between them, and on to OK at the end.
        const QList<QList<Qt::Key>> moves{{Qt::Key_Left, Qt::Key_Left},
                                          {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}};
        const QStringList names{QStringLiteral("leaf"), QStringLiteral("stem")};
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(QApplication::focusWidget(), &window.display());
            keyboard::press(k == 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ShiftModifier);
            keyboard::press(Qt::Key_Return);
            for (Qt::Key key : moves[k])
                keyboard::press(key, Qt::ShiftModifier);
            keyboard::press(Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), controls::labelBox(window, k));
            keyboard::type(names[k]);
            keyboard::press(Qt::Key_Tab);
        }
        keyboard::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls::bigOk(window));
        keyboard::press(Qt::Key_Return);
        QVERIFY(!a.app->labelPlacer().placing());
        QVERIFY(keyboard::reactivate(editor));
        keyboard::press(Qt::Key_O, Qt::AltModifier);
        QVERIFY(!editor.isVisible());
        const Store& store = a.store();
        QCOMPARE(store.QuestCount, std::int16_t(3));
        QCOMPARE(store.Quests[2].QType, std::string(kinds::Labelling));
        QCOMPARE(store.Quests[2].labelCount(), 2);
        QCOMPARE(store.Quests[2].Labels[1].LabelText, std::string("stem"));

        QVERIFY(keyboard::reactivate(window));
        keyboard::menu(Qt::Key_F, Qt::Key_A);
        QVERIFY(keyboard::isActive(a.app->saveAsDialog()));
        keyboard::type(QStringLiteral("Three"));
        keyboard::press(Qt::Key_Return);
        QVERIFY(a.exists(QStringLiteral("Three.tst")));

        // The run: the first answer wrong, the others right.
        QVERIFY(keyboard::reactivate(window));
        keyboard::menu(Qt::Key_T, Qt::Key_R);
        QVERIFY(a.run().Running);
        keyboard::type(QStringLiteral("5"));
        keyboard::press(Qt::Key_Return);
        keyboard::endPause(window);
        for (int i = 1; i < 3; ++i) {
            keyboard::answerRight(window, store, a.run());
            if (QTest::currentTestFailed())
                return;
            keyboard::endPause(window);
        }
        QVERIFY(!a.run().Running);
        QCOMPARE(a.prompts.lastText(), QStringLiteral("You got 3 out of 4(75%) in 0:0:0"));

        QVERIFY(keyboard::reactivate(window));
        keyboard::menu(Qt::Key_F, Qt::Key_I);
        QVERIFY(keyboard::isActive(a.app->saveAsDialog()));
        keyboard::press(Qt::Key_A, Qt::ControlModifier);
        keyboard::type(QStringLiteral("Wrong"));
        keyboard::press(Qt::Key_Return);
        const QByteArray wrong = a.file(QStringLiteral("Wrong.tst"));
        QVERIFY(wrong.contains("2 + 2?"));
        QVERIFY(!wrong.contains("whale"));
        QVERIFY(!wrong.contains("stem"));
    }

private:
    enum Way { EditorAltO, SaveAsEnter, LoadTestEscape, RunEnded };
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
