// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/language.h"
#include "app/quorrixapp.h"
#include "dialogs/helpwindow.h"
#include "dialogs/loadtestdialog.h"
#include "dialogs/saveasdialog.h"
#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "mainwin/panelstatusbar.h"
#include "tests/support/appfixture.h"
#include "tests/support/arguments.h"
#include "tests/support/controls.h"
#include "tests/support/picture.h"
#include "tests/support/scriptedprompts.h"
#include "widgets/clicklabel.h"
#include "widgets/filereason.h"
#include "widgets/qtprompts.h"
#include "widgets/shownnumber.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <memory>

// Quorrix in each of its languages: what a student sees in each, the
// access keys of each, and texts that fit their controls. It runs under a
// German locale, so the numbers are seen to follow the language shown, not
// the system's locale: "." in English, the language's own sign elsewhere.
class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    // The rows mix the two spellings a desktop may use, "de-DE" and "de_AT.UTF-8". The list is in
    // order of preference and its first entry that has a language here decides: {"ja-JP", "es-ES"}
    // gives "es".
    void chosenLanguage_data() {
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("language");
        QTest::newRow("German desktop") << QStringList{"de-DE"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de_AT.UTF-8"} << "de";
        QTest::newRow("Canadian French") << QStringList{"fr-CA", "en-CA"} << "fr";
        QTest::newRow("Spanish") << QStringList{"es"} << "es";
        // English counts as a match in its own right, not just as the fallback. Were it skipped as
        // "no translation", this desktop would get German from its second entry.
        QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        QTest::newRow("Italian") << QStringList{"it-IT"} << "it";
        QTest::newRow("Dutch") << QStringList{"nl-BE"} << "nl";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        // The match goes by the language, not the territory: Portugal's desktop gets the Brazilian
        // texts sooner than the English ones.
        QTest::newRow("Portuguese of Portugal") << QStringList{"pt_PT.UTF-8"} << "pt_BR";
        QTest::newRow("Polish") << QStringList{"pl-PL"} << "pl";
        QTest::newRow("none fits") << QStringList{"ja-JP", "ko-KR"} << "en";
        QTest::newRow("a later one fits") << QStringList{"ja-JP", "es-ES"} << "es";
        // An empty list must end in English as well, so the search may not count on a first entry.
        QTest::newRow("nothing said") << QStringList{} << "en";
    }
    void chosenLanguage() {
        QFETCH(QStringList, desktop);
        QFETCH(QString, language);
        QCOMPARE(Language::forDesktop(desktop), language);
    }

    // The first argument of each row is the program's own name, as in argv. An empty expected
    // language means that the command line settled none, which is not the same as an explicit
    // "en".
    void langOption_data() {
        QTest::addColumn<QStringList>("arguments");
        // The action travels as an int, so the enum needs no metatype declaration of its own; the
        // test casts the parsed action the same way before comparing.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("language");
        using A = CommandLine::Action;
        QTest::newRow("none") << QStringList{"quorrix"} << int(A::Start) << "";
        QTest::newRow("German") << QStringList{"quorrix", "--lang", "de"} << int(A::Start) << "de";
        // The option is also taken in its "=" form, with a territory that is dropped ("fr_FR"
        // becomes "fr"), and with a file name after it that does not disturb the result.
        QTest::newRow("with a test")
            << QStringList{"quorrix", "--lang=fr_FR", "Maths.tst"} << int(A::Start) << "fr";
        QTest::newRow("English") << QStringList{"quorrix", "--lang", "en"} << int(A::Start) << "en";
        QTest::newRow("unknown") << QStringList{"quorrix", "--lang", "xx"} << int(A::Refuse) << "";
        // An option without its value is refused like an unknown language, instead of starting
        // with a default.
        QTest::newRow("missing") << QStringList{"quorrix", "--lang"} << int(A::Refuse) << "";
    }
    void langOption() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, language);
        const CommandLine line(argumentBytes(arguments));
        QCOMPARE(int(line.action()), action);
        QCOMPARE(line.language(), language);
        // The exit code is looked at for refused command lines alone, where it has to be 2; the
        // rows that start the program say nothing about it.
        if (line.action() == CommandLine::Action::Refuse)
            QCOMPARE(line.exitCode(), 2);
    }

    // Each row lists its texts in the order of the columns, and menu texts include the "&" of the
    // access key, so moving a key in a translation means changing the row here too. German, French
    // and Spanish have a no-break space before the percent sign; Dutch, Brazilian Portuguese and
    // Polish have none.
    void translatedTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("menuBar");
        QTest::addColumn<QString>("openTest");
        QTest::addColumn<QString>("stopTest");
        QTest::addColumn<QStringList>("multipleChoiceRows"); // the first three captions
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QString>("noQuestions");
        // The order is Right, Done, Questions, Marks. One right answer out of one given is 100 %,
        // and one question done out of eight is 1 / 8 = 12.5 %, written with the language's own
        // decimal sign.
        QTest::addColumn<QStringList>("panels"); // 2 to 5 after one right answer of 8
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("guideTitle");
        QTest::newRow("de") << "de" << QStringList{"&Datei", "&Optionen", "&Test", "&Hilfe"}
                            << "Test &laden"
                            << "Test &beenden"
                            << QStringList{"Frage:", "Richtige Antwort:", "Falsche Antwort 1:"}
                            << "Auswahlfrage"
                            << "Keine Fragen"
                            << QStringList{"Richtig 1 (100\u00a0%)", "Erledigt 1 (12,5\u00a0%)",
                                           "Fragen: 8", "Punkte: 8"}
                            << "Du hast 1 von 1 richtig (100\u00a0%), Zeit: 0:0:0"
                            << "QUORRIX BENUTZERHANDBUCH";
        // French sets a no-break space before a colon and a percent sign.
        QTest::newRow("fr") << "fr" << QStringList{"&Fichier", "&Options", "&Test", "&Aide"}
                            << "&Ouvrir un test"
                            << "&Arrêter le test"
                            << QStringList{"Question\u00a0:", "Bonne réponse\u00a0:",
                                           "Mauvaise réponse 1\u00a0:"}
                            << "Choix multiple"
                            << "Aucune question"
                            << QStringList{"Justes 1 (100\u00a0%)", "Traités 1 (12,5\u00a0%)",
                                           "Questions\u00a0: 8", "Points\u00a0: 8"}
                            << "Tu as 1 sur 1 (100\u00a0%) en 0:0:0"
                            << "GUIDE DE L’UTILISATEUR DE QUORRIX";
        QTest::newRow("es") << "es" << QStringList{"&Archivo", "&Opciones", "&Prueba", "Ay&uda"}
                            << "&Abrir prueba"
                            << "&Detener prueba"
                            << QStringList{"Pregunta:", "Respuesta correcta:",
                                           "Respuesta incorrecta 1:"}
                            << "Opción múltiple"
                            << "No hay preguntas"
                            << QStringList{"Aciertos 1 (100\u00a0%)", "Respondidos 1 (12,5\u00a0%)",
                                           "Preguntas: 8", "Puntos: 8"}
                            << "Has acertado 1 de 1 (100\u00a0%) en 0:0:0"
                            << "GUÍA DEL USUARIO DE QUORRIX";
        QTest::newRow("nl") << "nl" << QStringList{"&Bestand", "&Opties", "&Toets", "&Help"}
                            << "Toets &openen"
                            << "Toets &stoppen"
                            << QStringList{"Vraag:", "Goed antwoord:", "Fout antwoord 1:"}
                            << "Meerkeuzevraag"
                            << "Geen vragen"
                            << QStringList{"Goed 1 (100%)", "Gedaan 1 (12,5%)", "Vragen: 8",
                                           "Punten: 8"}
                            << "Je hebt 1 van de 1 goed (100%) in 0:0:0"
                            << "HANDLEIDING VAN QUORRIX";
        QTest::newRow("pt_BR") << "pt_BR" << QStringList{"&Arquivo", "&Opções", "&Teste", "A&juda"}
                               << "&Abrir teste"
                               << "&Parar teste"
                               << QStringList{"Pergunta:", "Resposta certa:", "Resposta errada 1:"}
                               << "Múltipla escolha"
                               << "Nenhuma pergunta"
                               << QStringList{"Certos 1 (100%)", "Feitos 1 (12,5%)", "Perguntas: 8",
                                              "Pontos: 8"}
                               << "Você acertou 1 de 1 (100%) em 0:0:0"
                               << "GUIA DO USUÁRIO DO QUORRIX";
        QTest::newRow("pl") << "pl" << QStringList{"&Plik", "&Opcje", "&Test", "Pomo&c"}
                            << "&Otwórz test"
                            << "&Zatrzymaj test"
                            << QStringList{"Pytanie:", "Dobra odpowiedź:", "Błędna odpowiedź 1:"}
                            << "Pytanie z wyborem"
                            << "Brak pytań"
                            << QStringList{"Dobrze 1 (100%)", "Zrobione 1 (12,5%)", "Pytania: 8",
                                           "Punkty: 8"}
                            << "Masz 1 z 1 (100%) w czasie 0:0:0"
                            << "INSTRUKCJA PROGRAMU QUORRIX";
    }
    // One walk through the program in a single fixture: menus, a message, the editor, a run, then
    // the guide. The steps depend on their order, as the first message needs an empty store, and
    // each lastText() has to be read before the next step brings another message.
    void translatedTexts() {
        QFETCH(QString, language);
        QFETCH(QStringList, menuBar);
        QFETCH(QString, openTest);
        QFETCH(QString, stopTest);
        QFETCH(QStringList, multipleChoiceRows);
        QFETCH(QString, kindName);
        QFETCH(QString, noQuestions);
        QFETCH(QStringList, panels);
        QFETCH(QString, score);
        QFETCH(QString, guideTitle);
        // Declared ahead of the fixture, so that it is constructed first and destroyed last: the
        // windows are built and taken down while this language is in force. The other tests here
        // keep the same order.
        const Language shown(language);
        QCOMPARE(shown.code(), language);
        AppFixture a;
        MainWindow& window = a.mainWindow();

        QStringList titles;
        for (QAction* menu : window.menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles, menuBar);
        QCOMPARE(controls::action(window, "openTestAction")->text(), openTest);

        // A message: Run Test with no questions.
        controls::action(window, "runTestAction")->trigger();
        QCOMPARE(a.prompts.lastText(), noQuestions);

        // The editor's multiple-choice layout.
        controls::action(window, "editTestAction")->trigger();
        QuestionEditor& editor = a.app->editor();
        // Changing the kind is what brings up the layout whose row captions are read below; the
        // box's own text then gives the translated name of the kind.
        controls::kindList(editor)->setCurrentIndex(QuestionEditor::MultipleChoice);
        QCOMPARE(controls::kindList(editor)->currentText(), kindName);
        // Row 0 is the question, row 1 the right answer and row 2 the first wrong answer. The
        // number of rows checked comes from the test data, so a longer list there checks more
        // rows.
        for (int k = 0; k < multipleChoiceRows.size(); ++k)
            QCOMPARE(rowCaption(editor, k), multipleChoiceRows[k]);
        // The editor is left before the store is filled, so that what eightQuestions writes is
        // what the run below finds.
        QTest::mouseClick(controls::button(editor, "okButton"), Qt::LeftButton);

        // The status bar and the score message of a run.
        eightQuestions(a.store());
        // The same action starts and stops a run, and its text changes with the state. It
        // therefore has to be read between the two triggers to show the Stop text.
        controls::action(window, "runTestAction")->trigger();
        QCOMPARE(controls::action(window, "runTestAction")->text(), stopTest);
        // "a" is the right answer eightQuestions gives to each of its questions, so Return leaves
        // one done and one right.
        QTest::keyClicks(controls::answerBox(window), QStringLiteral("a"));
        QTest::keyClick(controls::answerBox(window), Qt::Key_Return);
        // The extra parentheses keep the commas inside the braces from being taken as further
        // arguments of the macro.
        QCOMPARE((QStringList{a.panel(PanelStatusBar::Right), a.panel(PanelStatusBar::Done),
                              a.panel(PanelStatusBar::Questions), a.panel(PanelStatusBar::Marks)}),
                 panels);
        // Triggered a second time, the action ends the run, and the score message becomes the last
        // text told.
        controls::action(window, "runTestAction")->trigger();
        QCOMPARE(a.prompts.lastText(), score);

        controls::action(window, "helpAction")->trigger();
        // The guide is compared by its first line alone, its title; guideOfEachLanguage looks at
        // the rest.
        QCOMPARE(
            controls::guide(a.app->helpWindow())->toPlainText().section(QLatin1Char('\n'), 0, 0),
            guideTitle);
    }

    // The texts a fluent review of each language mended, and their English
    // sources, read where a student meets them: the kinds, the menu items,
    // the status bar's descriptions, the editor's messages, label placement,
    // the Goto box, Save As and the big OK.
    void reviewedTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("en") << "en"
                            << QStringList{"Direct Question",
                                           "Multiple Choice",
                                           "Labelling",
                                           "&Open Test",
                                           "&Stop Test",
                                           "Save &Incorrect Questions",
                                           "&Autosave incorrect questions",
                                           "Marks answered right",
                                           "Marks answered",
                                           "You have reached the minimum allowed questions.",
                                           "You have reached the maximum allowed questions.",
                                           "Image does not exist!",
                                           "Please place your TextBox!!",
                                           "&Goto Question...",
                                           "Goto question",
                                           "Give a Heading for your Test:",
                                           "OK"};
        QTest::newRow("de") << "de"
                            << QStringList{
                                   "Frage mit Eingabe",
                                   "Auswahlfrage",
                                   "Bild beschriften",
                                   "Test &laden",
                                   "Test &beenden",
                                   "&Falsch beantwortete Fragen speichern",
                                   "Falsch beantwortete Fragen &automatisch speichern",
                                   "Erreichte Punkte",
                                   "Bearbeitete Punkte",
                                   "Das ist schon die erste Frage.",
                                   "Das ist schon die letzte Frage, die ein Test haben kann.",
                                   "Das Bild wurde nicht gefunden.",
                                   "Klicke noch einmal, um das Kästchen festzulegen!",
                                   "Zu &Frage gehen...",
                                   "Zu Frage gehen",
                                   "Gib deinem Test einen Namen:",
                                   "OK"};
        QTest::newRow("fr") << "fr"
                            << QStringList{"Réponse écrite",
                                           "Choix multiple",
                                           "Étiquetage",
                                           "&Ouvrir un test",
                                           "&Arrêter le test",
                                           "Enregistrer les questions &ratées",
                                           "&Enregistrer automatiquement les questions ratées",
                                           "Points justes",
                                           "Points traités",
                                           "C’est déjà la première question.",
                                           "C’est déjà la dernière question qu’un test peut avoir.",
                                           "L’image n’existe pas\u00a0!",
                                           "Clique encore pour poser la case\u00a0!",
                                           "&Aller à la question",
                                           "Aller à la question",
                                           "Donne un nom à ton test\u00a0:",
                                           "OK"};
        QTest::newRow("es") << "es"
                            << QStringList{
                                   "Respuesta escrita",
                                   "Opción múltiple",
                                   "Etiquetado",
                                   "&Abrir prueba",
                                   "&Detener prueba",
                                   "Guardar preguntas &incorrectas",
                                   "&Guardar automáticamente las preguntas incorrectas",
                                   "Puntos acertados",
                                   "Puntos respondidos",
                                   "Ya estás en la primera pregunta.",
                                   "Ya estás en la última pregunta que puede tener una prueba.",
                                   "¡La imagen no existe!",
                                   "¡¡Coloca primero tu cuadro de texto!!",
                                   "&Ir a la pregunta...",
                                   "Ir a la pregunta",
                                   "Escribe un nombre para tu prueba:",
                                   "Aceptar"};
    }
    // Gathers the texts in "seen" while using the program and compares them once at the end, so
    // that a failure names the first index that differs. Each message is picked up right after the
    // click that causes it, before another replaces it.
    void reviewedTexts() {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        const Language shown(language);
        AppFixture a;
        MainWindow& window = a.mainWindow();
        QuestionEditor& editor = a.app->editor();
        QStringList seen;
        // The kind constants serve as indexes of the box's entries, so the names can be read
        // without changing the selected kind or opening the editor.
        for (int kind : {QuestionEditor::DirectQuestion, QuestionEditor::MultipleChoice,
                         QuestionEditor::Labelling})
            seen << controls::kindList(editor)->itemText(kind);

        Store& store = a.store();
        eightQuestions(store);
        seen << controls::action(window, "openTestAction")->text();
        // A run is started just to read the action's Stop text and is ended at once, so that the
        // editor can be used afterwards. It needs the questions stored above, as without any the
        // program answers with a message instead of a run.
        controls::action(window, "runTestAction")->trigger();
        seen << controls::action(window, "runTestAction")->text();
        controls::action(window, "runTestAction")->trigger();
        seen << controls::action(window, "saveWrongAction")->text()
             << controls::action(window, "autosaveWrongAction")->text()
             << controls::panel(window, PanelStatusBar::Right)->accessibleDescription()
             << controls::panel(window, PanelStatusBar::Done)->accessibleDescription();

        // Previous on the first question and Next on the last a test holds.
        for (int i = 8; i < 1000; ++i)
            store.Quests[i] = store.Quests[0];
        store.QuestCount = 1000;
        // Positions count from 0, so the editor opens on the first question and the first click on
        // Previous already meets the lower end.
        store.EditPos = 0;
        controls::action(window, "editTestAction")->trigger();
        QTest::mouseClick(controls::button(editor, "previousButton"), Qt::LeftButton);
        seen << a.prompts.lastText();
        // The reply is given before the click because the scripted prompt answers at once. Goto
        // counts from 1, so "1000" leads to the last place, index 999, from where Next cannot go
        // on.
        a.prompts.replies = {QStringLiteral("1000")};
        QTest::mouseClick(controls::button(editor, "gotoButton"), Qt::LeftButton);
        QTest::mouseClick(controls::button(editor, "nextButton"), Qt::LeftButton);
        seen << a.prompts.lastText();

        // A picture that is not there, then a box that still follows the
        // mouse when the big OK is clicked.
        controls::kindList(editor)->setCurrentIndex(QuestionEditor::Labelling);
        // In the labelling layout the first row takes the picture's file name. This one does not
        // exist in the fixture's folder, so asking for the labels brings the message about a
        // missing image.
        controls::rowBox(editor, 0)->setText(QStringLiteral("missing.bmp"));
        QTest::mouseClick(controls::button(editor, "labelsButton"), Qt::LeftButton);
        seen << a.prompts.lastText();
        const QString picture =
            writePicture(a.dir.path(), QStringLiteral("plant.bmp"), QSize(300, 200));
        // Stops here if the picture could not be written. Otherwise the next click would meet a
        // missing image again, and the wrong message would be collected.
        QVERIFY(!picture.isEmpty());
        controls::rowBox(editor, 0)->setText(picture);
        QTest::mouseClick(controls::button(editor, "labelsButton"), Qt::LeftButton);
        // The display's signal is emitted directly, which stands for a mouse press at that point
        // without working out the pixel it falls on. After this one press the box is not yet
        // fixed, so the big OK has to answer with its message.
        emit window.display().pressed(1500, 1500);
        ClickLabel* bigOk = controls::bigOk(window);
        QTest::mouseClick(bigOk, Qt::LeftButton);
        seen << a.prompts.lastText();
        // Read while the big OK is in use but added to "seen" at the very end, where the rows have
        // it. Its width is checked here as well, because a translation such as "Aceptar" is much
        // longer than "OK".
        const QString bigOkText = bigOk->text();
        QVERIFY2(bigOk->fontMetrics().horizontalAdvance(bigOkText) <= bigOk->contentsRect().width(),
                 qPrintable(bigOkText));
        // The second press sets the box down, and the big OK is clicked again to finish placing
        // labels before the editor's own buttons are used.
        emit window.display().pressed(2500, 1500);
        QTest::mouseClick(bigOk, Qt::LeftButton);

        seen << controls::button(editor, "gotoButton")->text();
        QTest::mouseClick(controls::button(editor, "gotoButton"), Qt::LeftButton);
        // The scripted prompts record what an input box was asked with, so the title can be read
        // without a real box on the screen.
        seen << a.prompts.inputs.last().title;
        QTest::mouseClick(controls::button(editor, "okButton"), Qt::LeftButton);
        controls::action(window, "saveAsAction")->trigger();
        seen << controls::headingCaption(a.app->saveAsDialog())->text();
        // The dialog was opened for its caption alone and is rejected, so no test is saved.
        a.app->saveAsDialog().reject();
        seen << bigOkText;
        QCOMPARE(seen, texts);
    }

    // The status bar and the score message write a share as the language
    // shown writes it, whatever the system's locale; Goto reads the
    // language's decimal sign, and the point as well.
    void numbersAsTheLanguageWrites_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("done"); // 3 of 8 answered, 2 right
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("gotoReply"); // reads as 2.5, which rounds to 2
        QTest::newRow("en") << "en"
                            << "37.5%"
                            << "66.6%"
                            << "2.5";
        QTest::newRow("de") << "de"
                            << "37,5\u00a0%"
                            << "66,6\u00a0%"
                            << "2,5";
        // The point is taken beside the comma in German too, so a student who types "2.5" reaches
        // the same question as with "2,5".
        QTest::newRow("de point") << "de"
                                  << "37,5\u00a0%"
                                  << "66,6\u00a0%"
                                  << "2.5";
        QTest::newRow("fr") << "fr"
                            << "37,5\u00a0%"
                            << "66,6\u00a0%"
                            << "2,5";
        QTest::newRow("es") << "es"
                            << "37,5\u00a0%"
                            << "66,6\u00a0%"
                            << "2,5";
        QTest::newRow("nl") << "nl"
                            << "37,5%"
                            << "66,6%"
                            << "2,5";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "37,5%"
                               << "66,6%"
                               << "2,5";
        QTest::newRow("pl") << "pl"
                            << "37,5%"
                            << "66,6%"
                            << "2,5";
    }
    // Plays a run of three answers, checks both panels, the score message and the file written,
    // then sends two numbers through Goto. The row's language decides how numbers are written and
    // read, while the "rots" file keeps one form in all rows.
    void numbersAsTheLanguageWrites() {
        QFETCH(QString, language);
        QFETCH(QString, done);
        QFETCH(QString, right);
        QFETCH(QString, gotoReply);
        const Language shown(language);
        AppFixture a;
        MainWindow& window = a.mainWindow();
        eightQuestions(a.store());
        controls::action(window, "runTestAction")->trigger();
        // The right answer is "a" throughout, so these count as right, wrong, right.
        for (const char* answer : {"a", "x", "a"}) {
            QTest::keyClicks(controls::answerBox(window), QString::fromLatin1(answer));
            QTest::keyClick(controls::answerBox(window), Qt::Key_Return);
            // The timer's timeout is set off by hand, so that the run moves on to the next
            // question without the test waiting for the delay.
            QMetaObject::invokeMethod(controls::timer(window, "advanceTimer"), "timeout");
        }
        const QString rightPanel = a.panel(PanelStatusBar::Right);
        const QString donePanel = a.panel(PanelStatusBar::Done);
        // Compares the end of the panel's text alone, which leaves out the translated word before
        // it. The space ahead of the 2 keeps a count such as 12 from passing.
        QVERIFY2(rightPanel.endsWith(QStringLiteral(" 2 (") + right + QStringLiteral(")")),
                 qPrintable(rightPanel));
        QVERIFY2(donePanel.endsWith(QStringLiteral(" 3 (") + done + QStringLiteral(")")),
                 qPrintable(donePanel));
        // Ending the run brings the score message and writes the wrong questions to "rots"; both
        // are checked next.
        controls::action(window, "runTestAction")->trigger();
        // 2 of 3 is 66.6, read back and rounded to 67.
        QVERIFY2(a.prompts.lastText().contains(QStringLiteral("67")),
                 qPrintable(a.prompts.lastText()));
        // "rots" holds the one wrong question (the second, 1 counted from 0) as the English program
        // writes it.
        QCOMPARE(a.file(QStringLiteral("rots")), QByteArray(" 1\r\n"));

        controls::action(window, "editTestAction")->trigger();
        // 2.5 has to land on question 2: a half is rounded to the even neighbour, not upwards to
        // 3.
        a.prompts.replies = {gotoReply};
        QTest::mouseClick(controls::button(a.app->editor(), "gotoButton"), Qt::LeftButton);
        // The expected title is looked up in the translation in force, with the editor's own
        // context and source text, so the rows need no column for it.
        QCOMPARE(a.app->editor().windowTitle(),
                 QCoreApplication::translate("QuestionEditor", "Question %1").arg(2));
        // 5.5 is the counterpart of 2.5: its even neighbour is 6, the upper one. Together the two
        // tell rounding to even from cutting (2 and 5) and from rounding halves up (3 and 6). The
        // sign comes from the language shown, so one line serves every row.
        a.prompts.replies = {QStringLiteral("5") + shownnumber::decimalSign() +
                             QStringLiteral("5")};
        QTest::mouseClick(controls::button(a.app->editor(), "gotoButton"), Qt::LeftButton);
        QCOMPARE(a.app->editor().windowTitle(),
                 QCoreApplication::translate("QuestionEditor", "Question %1").arg(6));
    }

    // The Goto box is wide enough for its whole title in every language:
    // Qt sizes an input box by its prompt alone.
    void gotoBoxHoldsItsTitle_data() { languages(); }
    // Works in two steps: the scripted prompts first record the prompt and title the editor asks
    // with, then a real input box is opened with those same texts and measured.
    void gotoBoxHoldsItsTitle() {
        QFETCH(QString, language);
        const Language shown(language);
        AppFixture a;
        eightQuestions(a.store());
        controls::action(a.mainWindow(), "editTestAction")->trigger();
        QTest::mouseClick(controls::button(a.app->editor(), "gotoButton"), Qt::LeftButton);
        const ScriptedPrompts::Shown asked = a.prompts.inputs.last();
        int width = 0;
        int needed = 0;
        QString title;
        // The real box blocks inside input() with an event loop of its own, so the measuring has
        // to be queued beforehand. The zero timer fires once that loop runs. The locals captured
        // by reference are still alive then, because input() has not returned yet.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            // The title bar has a font of its own that the dialog does not tell, so the title is
            // measured in bold, which asks for more room than the dialog's regular font.
            QFont bold = box->font();
            bold.setBold(true);
            needed = QFontMetrics(bold).horizontalAdvance(title);
            width = box->width();
            // Ends the box's event loop. Without this the call below would go on waiting for a
            // user; a rejected box returns an empty string, which is what that line expects.
            box->reject();
        });
        QtPrompts real;
        QCOMPARE(real.input(nullptr, asked.text, asked.title), QString());
        // Also shows that the timer really met the box: had none been active, the title would
        // still be empty and the widths 0.
        QCOMPARE(title, asked.title);
        // The title bar's icon and buttons take about a hundred pixels.
        QVERIFY2(width >= needed + 100,
                 qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    }

    // Each language has its own guide, plain text with LF line ends and tab
    // indented paragraphs, in the nine sections of the English one, of a
    // length one still reads, and naming the commands as its menus do.
    void guideOfEachLanguage_data() { languages(); }
    // Checks the guide's file first, as plain text, and then opens the program to collect the
    // command names the guide has to mention. A renamed menu item or button thus fails here until
    // the guide of that language follows.
    void guideOfEachLanguage() {
        QFETCH(QString, language);
        const Language shown(language);
        // The name of the guide's file is itself a translatable text, so each translation points
        // to its own guide. A language whose translation leaves it out falls back to ":/guide.txt"
        // and fails the next comparison.
        const QString resource = QCoreApplication::translate(
            "HelpWindow", ":/guide.txt", "the resource of the user guide in this language");
        QCOMPARE(resource, QStringLiteral(":/guide_%1.txt").arg(language));
        QFile file(resource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Counts the characters of the decoded text, not the bytes of the file, so accented
        // letters do not make a guide look longer.
        QVERIFY2(text.size() >= 6800 && text.size() <= 11000,
                 qPrintable(QString::number(text.size())));
        QVERIFY(!text.contains(QLatin1Char('\r')));
        QVERIFY(text.endsWith(QLatin1Char('\n')));
        QVERIFY(text.count(QStringLiteral("\n\t")) >= 20);
        // No line may begin with a space; indents are tabs, as the line above counts them.
        QVERIFY(!text.contains(QStringLiteral("\n ")));
        // The multiline option lets "^" match at the start of each line, not just of the text. A
        // paragraph that begins with a number, a point and a space would be taken for a heading as
        // well.
        static const QRegularExpression heading(QStringLiteral("^(\\d+)\\. "),
                                                QRegularExpression::MultilineOption);
        int expected = 1;
        for (const auto& match : heading.globalMatch(text))
            QCOMPARE(match.captured(1).toInt(), expected++);
        // The counter ends one past the last heading, so 10 means nine sections, numbered 1 to 9
        // without gap or repeat.
        QCOMPARE(expected, 10);

        AppFixture a;
        MainWindow& window = a.mainWindow();
        QStringList names;
        for (const char* name :
             {"openTestAction", "saveAsAction", "saveWrongAction", "autosaveWrongAction",
              "runTestAction", "editTestAction", "insertQuestionAction", "deleteQuestionAction"})
            names << controls::action(window, name)->text();
        QuestionEditor& editor = a.app->editor();
        for (const char* name : {"previousButton", "nextButton", "labelsButton", "gotoButton"})
            names << controls::button(editor, name)->text();
        for (int k = 0; k < controls::kindList(editor)->count(); ++k)
            names << controls::kindList(editor)->itemText(k);
        // Taken by value, as the "&" of the access key is removed from the copy. The rest has to
        // be in the guide letter for letter, capitals and any trailing dots included.
        for (QString name : names) {
            name.remove(QLatin1Char('&'));
            QVERIFY2(text.contains(name), qPrintable(name));
        }
    }

    // Access keys are unique within the menu bar, each menu and the editor,
    // in every language, and every command that has one in English has one.
    void accessKeys_data() { languages(); }
    // Keys have to differ just within a group that is on screen together, so each menu, the bar
    // and the editor are checked apart, and the same letter may serve in two menus. Groups that
    // change with the state are built again once the program is in that state.
    void accessKeys() {
        QFETCH(QString, language);
        const Language shown(language);
        AppFixture a;
        MainWindow& window = a.mainWindow();
        QStringList bar;
        for (QAction* title : window.menuBar()->actions()) {
            bar << title->text();
            QStringList items;
            for (QAction* item : title->menu()->actions()) {
                // Separators are actions as well but have no text, and checkKeys would report them
                // as lacking a key.
                if (!item->isSeparator())
                    items << item->text();
            }
            checkKeys(items);
        }
        checkKeys(bar);
        // The Recent Tests submenu numbers its entries.
        for (const char* name : {"Maths", "Sums"}) {
            // Two small tests are written and opened, because opening a test is what puts it into
            // the recent list.
            a.writeFile(QString::fromLatin1(name) + ".tst",
                        " 1\r\n 0\r\n 1\r\nDC\r\nQ\r\nA\r\n|\r\n||\r\n");
            QVERIFY(a.app->openFromOutside(QByteArray(name) + ".tst"));
        }
        QStringList recent;
        for (QAction* item : controls::named<QMenu>(window, "recentMenu")->actions())
            recent << item->text();
        // Without this, an empty submenu would pass, as checkKeys finds nothing wrong in an empty
        // list.
        QCOMPARE(recent.size(), 2);
        checkKeys(recent);
        // During a run the test menu holds Stop Test beside Edit Test.
        eightQuestions(a.store());
        controls::action(window, "runTestAction")->trigger();
        checkKeys({controls::action(window, "runTestAction")->text(),
                   controls::action(window, "editTestAction")->text(),
                   controls::action(window, "insertQuestionAction")->text(),
                   controls::action(window, "deleteQuestionAction")->text()});
        controls::action(window, "runTestAction")->trigger();

        // The bar's buttons share the window with the menu bar.
        checkKeys(bar + QStringList{controls::button(window, "openUnsavedButton")->text(),
                                    controls::button(window, "discardUnsavedButton")->text()});
        // A group apart from the two buttons above, so Close may share a letter with either of
        // them but not with a menu title.
        checkKeys(bar + QStringList{controls::button(window, "closeMessageButton")->text()});

        QuestionEditor& editor = a.app->editor();
        checkKeys({controls::button(editor, "labelsButton")->text(),
                   controls::button(editor, "browseButton")->text(),
                   controls::button(editor, "previousButton")->text(),
                   controls::button(editor, "okButton")->text(),
                   controls::button(editor, "nextButton")->text(),
                   controls::button(editor, "gotoButton")->text()});
    }

    // Every caption and button of the editor's three layouts, Save As, Load
    // Test and the status bar holds its whole text.
    void textsFit_data() { languages(); }
    // Opens each window in turn and leaves it before the next. The texts are measured in the
    // widgets' own fonts, so the result holds for the fonts of the machine the test runs on.
    void textsFit() {
        QFETCH(QString, language);
        const Language shown(language);
        AppFixture a;
        MainWindow& window = a.mainWindow();
        controls::action(window, "editTestAction")->trigger();
        QuestionEditor& editor = a.app->editor();
        for (int kind : {QuestionEditor::DirectQuestion, QuestionEditor::MultipleChoice,
                         QuestionEditor::Labelling}) {
            // Each kind shows other rows, and checkFits passes over what is hidden, so it has to
            // run again after every change of kind.
            controls::kindList(editor)->setCurrentIndex(kind);
            checkFits(editor);
            for (int k = 0; k < controls::kindList(editor)->count(); ++k) {
                const QString name = controls::kindList(editor)->itemText(k);
                // The 30 pixels leave room for the box's arrow and margins, which the width of the
                // text alone does not include.
                QVERIFY2(controls::kindList(editor)->fontMetrics().horizontalAdvance(name) + 30 <=
                             controls::kindList(editor)->width(),
                         qPrintable(name));
            }
        }
        QTest::mouseClick(controls::button(editor, "okButton"), Qt::LeftButton);

        controls::action(window, "saveAsAction")->trigger();
        checkFits(a.app->saveAsDialog());
        a.app->saveAsDialog().reject();
        controls::action(window, "openTestAction")->trigger();
        checkFits(a.app->loadTestDialog());
        a.app->loadTestDialog().close();

        // The widest figures a test of 1000 questions can show.
        Store& store = a.store();
        eightQuestions(store);
        // Just the count is raised; places 8 to 999 are not filled, as the status bar needs the
        // figures and not the questions.
        store.QuestCount = 1000;
        Run& run = a.run();
        // The state of a long run is set by hand instead of answering 999 questions. 999 right of
        // 999 done gives 100 %, and 999 done of 1000 gives 99.9 %, so the counts have three digits
        // and the shares are as wide as they get.
        run.Running = true;
        run.RightCount = 999;
        run.DoneCount = 999;
        window.showStatus();
        checkFits(*window.statusBar());
        // No run was really started, so the flag is taken back before the fixture is destroyed.
        run.Running = false;
    }

    // A test written and saved in German holds the same bytes as one
    // saved in English, and opens and saves again in English unchanged.
    void savedBytesDoNotDependOnLanguage() {
        // Two folders, so that the English save does not meet a file of the same name; the German
        // one outlives its fixture because the last fixture opens the file from it.
        QTemporaryDir german, english;
        // Goes through the Save As dialog as a user would and returns the bytes of the file. The
        // heading has an umlaut, so the file's name is covered as well as its content.
        auto save = [](AppFixture& a) {
            writeTest(a.store());
            controls::action(a.mainWindow(), "saveAsAction")->trigger();
            controls::headingBox(a.app->saveAsDialog())->setText(QStringLiteral("Länder"));
            QTest::mouseClick(a.app->saveAsDialog().okButton(), Qt::LeftButton);
            return a.file(QStringLiteral("Länder.tst"));
        };
        QByteArray inGerman;
        {
            // German is in force inside this block alone. The fixtures after it show English, as
            // "Questions: 2" below confirms.
            const Language shown(QStringLiteral("de"));
            AppFixture a(AppFixture::Shown, german.path());
            inGerman = save(a);
            QVERIFY(a.prompts.messages.isEmpty());
        }
        // Two empty results would compare equal and prove nothing, so the first one has to hold
        // something.
        QVERIFY(!inGerman.isEmpty());
        AppFixture b(AppFixture::Shown, english.path());
        QCOMPARE(save(b), inGerman);

        AppFixture c(AppFixture::Shown, german.path());
        controls::action(c.mainWindow(), "openTestAction")->trigger();
        // The folder holds the one test saved above, so it is in the first row of the list.
        controls::testList(c.app->loadTestDialog())->setCurrentRow(0);
        QTest::mouseClick(controls::button(c.app->loadTestDialog(), "okButton"), Qt::LeftButton);
        QVERIFY(c.prompts.messages.isEmpty());
        QCOMPARE(c.mainWindow().windowTitle(), QStringLiteral("Quorrix - Länder"));
        QCOMPARE(c.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 2"));
        // Saves over the opened file without any edit. A change in its bytes would mean that
        // loading and saving do not mirror each other.
        controls::action(c.mainWindow(), "saveTestAction")->trigger();
        QVERIFY(c.prompts.messages.isEmpty());
        QCOMPARE(c.file(QStringLiteral("Länder.tst")), inGerman);
    }

    // A test that cannot be loaded is told wholly in the language shown,
    // the model's reason with its numbers among it.
    void notLoaded_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray damaged(" 1\r\n 0\r\nx\r\n");
        QTest::newRow("de empty") << "de" << QByteArray()
                                  << "Der Test „Kaputt“ konnte nicht aus „Kaputt.tst“ geladen "
                                     "werden: die Datei ist leer. Es wurde nichts geändert.";
        QTest::newRow("de line") << "de" << damaged
                                 << "Der Test „Kaputt“ konnte nicht aus „Kaputt.tst“ geladen "
                                    "werden: Zeile 3 sollte eine ganze Zahl enthalten. Es wurde "
                                    "nichts geändert.";
        QTest::newRow("fr line") << "fr" << damaged
                                 << "Le test «\u00a0Kaputt\u00a0» n’a pas pu être chargé depuis "
                                    "«\u00a0Kaputt.tst\u00a0»\u00a0: la ligne 3 devrait contenir "
                                    "un nombre entier. Rien n’a été modifié.";
        QTest::newRow("es line") << "es" << damaged
                                 << "No se ha podido cargar la prueba «Kaputt» desde «Kaputt.tst»: "
                                    "la línea 3 debería tener un número entero. No se ha cambiado "
                                    "nada.";
        QTest::newRow("en line") << "en" << damaged
                                 << "The test \"Kaputt\" could not be loaded from \"Kaputt.tst\": "
                                    "line 3 should hold a whole number. Nothing was changed.";
    }
    // The message is compared whole, because it is put together from two texts, the sentence
    // around and the reason within, and the quotation marks differ by language: „ “ in German, « »
    // in French and Spanish.
    void notLoaded() {
        QFETCH(QString, language);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const Language shown(language);
        AppFixture a;
        a.writeFile(QStringLiteral("Kaputt.tst"), bytes);
        controls::action(a.mainWindow(), "openTestAction")->trigger();
        // The damaged file is still offered in the list, as the sole one in the fixture's folder;
        // its content is refused when OK is clicked.
        controls::testList(a.app->loadTestDialog())->setCurrentRow(0);
        QTest::mouseClick(controls::button(a.app->loadTestDialog(), "okButton"), Qt::LeftButton);
        QCOMPARE(a.prompts.lastText(), message);
    }

    // Every reason a file is refused for is told in the language shown,
    // its numbers as plain digits under a German locale too.
    void reasonsTranslated_data() { languages(); }
    // Goes through the reason codes by number, so a reason added to the enum without its
    // translation fails here by itself.
    void reasonsTranslated() {
        QFETCH(QString, language);
        // Gives every reason the same line and the same two numbers, whichever of them its text
        // uses, so the texts of two languages differ by their words and not by their values.
        auto sample = [](int code) {
            return FileResult::failureAt(12345, static_cast<FileReason>(code), {67108865, 64});
        };
        // The English texts have to be collected before the Language below exists, as they are
        // what a missing translation falls back to. Code 0 is left out, so the text of a code
        // stands at index code - 1.
        QStringList english;
        for (int code = 1; code < FileReasonCount; ++code)
            english << filereason::text(sample(code));
        const Language shown(language);
        for (int code = 1; code < FileReasonCount; ++code) {
            const QString text = filereason::text(sample(code));
            // Qt returns the source text where a translation is missing, so a text equal to the
            // English one counts as untranslated.
            QVERIFY2(!text.isEmpty() && text != english[code - 1],
                     codeName(static_cast<FileReason>(code)));
        }
        const QString sized = filereason::text(sample(int(FileReason::SizeOverLimit)));
        // Looks for a decimal point and ungrouped digits in every language: "64,0" or "67.108.865"
        // would fail.
        QVERIFY2(sized.contains(QStringLiteral("64.0")) &&
                     sized.contains(QStringLiteral("67108865")),
                 qPrintable(sized));
        const QString wouldBe = filereason::text(sample(int(FileReason::WouldBeTooLarge)));
        QVERIFY2(wouldBe.contains(QStringLiteral("64.0")) &&
                     wouldBe.contains(QStringLiteral("(64 ")),
                 qPrintable(wouldBe));
        const QString line = filereason::text(sample(int(FileReason::NotWholeNumber)));
        QVERIFY2(line.contains(QStringLiteral("12345")), qPrintable(line));
    }

    // A count takes the plural form of its number in each language: Polish
    // has one for 1, one for 2 to 4 (and 22, 23, 24...) and one for the
    // rest, French counts 0 as one, and English keeps its words as they were.
    void countedBytes_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // The counts and texts of a row belong together by index. Each language brings its own
        // five counts, since the numbers at which the plural form changes differ.
        const struct {
            const char* language;
            std::array<int, 5> counts;
            std::array<const char*, 5> texts;
        } rows[] = {
            {"en",
             {0, 1, 2, 5, 22},
             {"at most 0 bytes", "at most 1 bytes", "at most 2 bytes", "at most 5 bytes",
              "at most 22 bytes"}},
            {"de",
             {0, 1, 2, 5, 22},
             {"höchstens 0 Bytes", "höchstens 1 Byte", "höchstens 2 Bytes", "höchstens 5 Bytes",
              "höchstens 22 Bytes"}},
            {"fr",
             {0, 1, 2, 5, 22},
             {"0 octet au plus", "1 octet au plus", "2 octets au plus", "5 octets au plus",
              "22 octets au plus"}},
            {"es",
             {0, 1, 2, 5, 22},
             {"0 bytes como máximo", "1 byte como máximo", "2 bytes como máximo",
              "5 bytes como máximo", "22 bytes como máximo"}},
            {"it",
             {0, 1, 2, 5, 22},
             {"al massimo 0 byte", "al massimo 1 byte", "al massimo 2 byte", "al massimo 5 byte",
              "al massimo 22 byte"}},
            {"nl",
             {0, 1, 2, 5, 22},
             {"hoogstens 0 bytes", "hoogstens 1 byte", "hoogstens 2 bytes", "hoogstens 5 bytes",
              "hoogstens 22 bytes"}},
            // Brazilian Portuguese counts 0 as one, as French does.
            {"pt_BR",
             {0, 1, 2, 5, 22},
             {"no máximo 0 byte", "no máximo 1 byte", "no máximo 2 bytes", "no máximo 5 bytes",
              "no máximo 22 bytes"}},
            // Polish: 1, then 2 to 4 but not 12 to 14, then the rest.
            {"pl",
             {1, 2, 5, 12, 22},
             {"najwyżej 1 bajt", "najwyżej 2 bajty", "najwyżej 5 bajtów", "najwyżej 12 bajtów",
              "najwyżej 22 bajty"}},
        };
        for (const auto& row : rows) {
            // The row names are built from language and count, such as "pl 12", which keeps them
            // distinct and lets one case be run by its name.
            for (std::size_t k = 0; k < row.counts.size(); ++k)
                QTest::addRow("%s %d", row.language, row.counts[k])
                    << row.language << row.counts[k] << QString::fromUtf8(row.texts[k]);
        }
    }
    void countedBytes() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, text);
        const Language shown(language);
        // This reason ends with the counted phrase, so comparing the end is enough and the words
        // before it are free to change.
        const QString told = filereason::text(
            FileResult::failure(FileReason::NameTooLong, {std::int64_t(count), 0}));
        QVERIFY2(told.endsWith(text), qPrintable(told));
    }

    // The size of a file too large for a test may pass what an int holds,
    // and is still told in full, in the plural form of its own number.
    void countedHugeSize_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        // 4294967297 is 2^32 + 1. Cut down to 32 bits it would be 1 and take the singular, so the
        // plural word shows that the form was chosen from the whole number.
        QTest::newRow("en") << "en" << qint64(4294967297) << "(4294967297 bytes)";
        QTest::newRow("de") << "de" << qint64(4294967297) << "(4294967297 Bytes)";
        QTest::newRow("fr") << "fr" << qint64(4294967297) << "(4294967297 octets)";
        QTest::newRow("pl many") << "pl" << qint64(4294967297) << "(4294967297 bajtów)";
        // 4294967302 ends in 02 and takes the Polish form for 2 to 4. Cut to 32 bits it would be 6
        // and take "bajtów" instead, so this row catches an error the one above cannot.
        QTest::newRow("pl few") << "pl" << qint64(4294967302) << "(4294967302 bajty)";
    }
    void countedHugeSize() {
        QFETCH(QString, language);
        QFETCH(qint64, size);
        QFETCH(QString, text);
        const Language shown(language);
        const QString told =
            filereason::text(FileResult::failure(FileReason::SizeOverLimit, {size, 64}));
        QVERIFY2(told.contains(text), qPrintable(told));
    }

    // A labelling question tells the screen reader how many labels it has.
    void countedLabels_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // The texts follow the order of the counts array below, which all languages share. Twelve
        // is there for Polish: it ends in 2 but takes the form of 5, "etykiet", not that of 2.
        const struct {
            const char* language;
            std::array<const char*, 4> texts; // 1, 2, 5 and 12 labels
        } rows[] = {
            {"en", {"1 label", "2 labels", "5 labels", "12 labels"}},
            {"de", {"1 Beschriftung", "2 Beschriftungen", "5 Beschriftungen", "12 Beschriftungen"}},
            {"fr", {"1 étiquette", "2 étiquettes", "5 étiquettes", "12 étiquettes"}},
            {"es", {"1 etiqueta", "2 etiquetas", "5 etiquetas", "12 etiquetas"}},
            {"it", {"1 etichetta", "2 etichette", "5 etichette", "12 etichette"}},
            {"nl", {"1 label", "2 labels", "5 labels", "12 labels"}},
            {"pt_BR", {"1 rótulo", "2 rótulos", "5 rótulos", "12 rótulos"}},
            {"pl", {"1 etykieta", "2 etykiety", "5 etykiet", "12 etykiet"}},
        };
        const int counts[] = {1, 2, 5, 12};
        for (const auto& row : rows) {
            for (std::size_t k = 0; k < row.texts.size(); ++k)
                QTest::addRow("%s %d", row.language, counts[k])
                    << row.language << counts[k] << QString::fromUtf8(row.texts[k]);
        }
    }
    // Puts one labelling question straight into the store and starts a run, as the description
    // belongs to the display of a running question.
    void countedLabels() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, text);
        const Language shown(language);
        AppFixture a;
        const QString picture =
            writePicture(a.dir.path(), QStringLiteral("plant.bmp"), QSize(300, 200));
        QVERIFY(!picture.isEmpty());
        QuestRec& question = a.store().Quests[0];
        question.QType = "L";
        question.QText = "Name the parts.";
        question.PicFile = picture.toStdString();
        for (int k = 0; k < count; ++k) {
            LabelRec& label = question.Labels[k];
            // The lines stand side by side, 200 apart, each upright because both ends have the
            // same X. With twelve labels the last is at 300 + 200 * 11 = 2500, well inside 16
            // bits. The box of each label begins where its line ends.
            label.X1 = label.X2 = std::int16_t(300 + 200 * k);
            label.Y1 = 300;
            label.Y2 = 1500;
            label.BoxLeft = label.X2;
            label.BoxTop = 1500;
            label.LabelText = "part " + std::to_string(k + 1);
        }
        a.store().QuestCount = 1;
        controls::action(a.mainWindow(), "runTestAction")->trigger();
        const QString told = a.mainWindow().display().accessibleDescription();
        // The picture is named by its file name without the folder, which differs from one run to
        // the next.
        QCOMPARE(told, QStringLiteral("plant.bmp, ") + text);
    }

    // Without a translation the program is the English one.
    void englishIsUnchanged() {
        // Choosing "en" explicitly has to give the source texts, access keys included.
        const Language shown(QStringLiteral("en"));
        AppFixture a;
        QCOMPARE(a.mainWindow().menuBar()->actions().first()->text(), QStringLiteral("&File"));
        QCOMPARE(a.panel(PanelStatusBar::Questions), QStringLiteral("Questions: 0"));
        controls::action(a.mainWindow(), "helpAction")->trigger();
        // The line end after the title makes the match cover the whole first line, not just its
        // beginning.
        QVERIFY(controls::guide(a.app->helpWindow())
                    ->toPlainText()
                    .startsWith(QStringLiteral("QUORRIX USER GUIDE\n")));
    }

private:
    // One row per translated language, named by its code, so a new translation joins the tests
    // built on this without a change here. English may not be among the codes, since
    // reasonsTranslated wants texts that differ from the English ones.
    static void languages() {
        QTest::addColumn<QString>("language");
        for (const QString& code : Language::translated())
            QTest::newRow(qPrintable(code)) << code;
    }

    // The captions are found by object name, "rowCaption0" and so on, so renaming them in the
    // editor breaks the tests here at run time and not when compiling.
    static QString rowCaption(const QuestionEditor& editor, int k) {
        return controls::named<QLabel>(editor, QStringLiteral("rowCaption%1").arg(k))->text();
    }

    // The access keys of a group of texts: one each, none twice.
    static void checkKeys(const QStringList& texts) {
        QList<QChar> keys;
        for (const QString& text : texts) {
            const int at = text.indexOf(QLatin1Char('&'));
            // The "&" needs a letter after it; one at the very end of a text counts as no access
            // key.
            QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text + " has no access key"));
            // Compared in lower case, as a key works without regard to case: "&Test" and "S&top"
            // would clash.
            const QChar key = text.at(at + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(texts.join(" | ") + ": " + key + " twice"));
            keys << key;
        }
    }

    // Every shown label and button of a window holds its text whole.
    static void checkFits(const QWidget& window) {
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            // isVisibleTo asks whether the label would be seen if the window were, so a window
            // that is not open can be checked, while rows hidden by the current layout are passed
            // over. A label that wraps its text has no single line to measure.
            if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->wordWrap())
                continue;
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(needed <= label->contentsRect().width(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 pixels, has %3")
                                    .arg(label->text())
                                    .arg(needed)
                                    .arg(label->contentsRect().width())));
        }
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(&window))
                continue;
            QString text = button->text();
            // The "&" is not drawn as a character, and counting it would make the text seem wider
            // than it is.
            text.remove(QLatin1Char('&'));
            // The button's frame and a little room on each side.
            const int needed = button->fontMetrics().horizontalAdvance(text) + 8;
            QVERIFY2(needed <= button->width(),
                     qPrintable(QStringLiteral("\"%1\" needs %2 pixels, has %3")
                                    .arg(text)
                                    .arg(needed)
                                    .arg(button->width())));
        }
    }

    // Writes over the first eight places and sets the count, leaving other fields and later places
    // as they were. Eight is what makes the expected shares, such as 12.5 % and 37.5 %, come out
    // with a decimal to check.
    static void eightQuestions(Store& store) {
        for (int i = 0; i < 8; ++i) {
            store.Quests[i].QType = "DC";
            store.Quests[i].QText = "Question " + std::to_string(i + 1);
            store.Quests[i].Answers[0] = "a";
        }
        store.QuestCount = 8;
    }

    // A direct question and a multiple choice, with texts of more than one
    // language.
    static void writeTest(Store& store) {
        store.Quests[0].QType = "DC";
        store.Quests[0].QText = "Hauptstadt von Österreich?";
        store.Quests[0].Answers[0] = "Wien";
        store.Quests[1].QType = "MC";
        store.Quests[1].QText = "¿Capital de España?";
        store.Quests[1].Answers[0] = "Madrid";
        store.Quests[1].Answers[1] = "Séville";
        store.Quests[1].Answers[2] = "Barcelona";
        store.QuestCount = 2;
    }
};

// Runs the private slots in the order of their declaration, a slot with a matching _data function
// once for each of its rows. The moc file has to be included below because the class with Q_OBJECT
// is declared in this source file and not in a header.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
