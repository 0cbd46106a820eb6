// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "mainwin/panelstatusbar.h"
#include "mainwin/testdisplay.h"
#include "widgets/clicklabel.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// The test display's controls, found by their object names as a user's
// tools would find them: the program itself reaches them only through the
// display. A control that is not there fails the test where it is asked for.
namespace controls {

template <class W> W* named(const QObject& window, const QString& name) {
    W* w = window.findChild<W*>(name);
    if (!w)
        QTest::qFail(qPrintable(QStringLiteral("no control ") + name), __FILE__, __LINE__);
    return w;
}

// A command of the main window's menus, by its object name
// ("runTestAction"), and choosing it as a user would.
inline QAction* action(const QWidget& w, const char* name) {
    return named<QAction>(w, QString::fromLatin1(name));
}
inline void choose(const QWidget& w, const char* name) {
    action(w, name)->trigger();
}

// A panel of the status bar, by what it shows, and its text.
inline QLabel* panel(const QWidget& w, PanelStatusBar::Panel which) {
    static const char* const names[PanelStatusBar::PanelCount] = {
        "clockPanel", "rightPanel", "donePanel", "questionsPanel", "marksPanel"};
    return named<QLabel>(w, QString::fromLatin1(names[which]));
}
inline QString panelText(const QWidget& w, PanelStatusBar::Panel which) {
    return panel(w, which)->text();
}

// The runner's timers: "advanceTimer", the pause after marking, and
// "clockTimer".
inline QTimer* timer(const QObject& runner, const char* name) {
    return named<QTimer>(runner, QString::fromLatin1(name));
}

inline QLabel* questionLabel(const QWidget& w) {
    return named<QLabel>(w, "questionLabel");
}
inline QLineEdit* answerBox(const QWidget& w) {
    return named<QLineEdit>(w, "answerBox");
}
inline QLabel* rightAnswerBar(const QWidget& w) {
    return named<QLabel>(w, "rightAnswerBar");
}
inline QLabel* markImage(const QWidget& w) {
    return named<QLabel>(w, "markImage");
}
inline ClickLabel* bigOk(const QWidget& w) {
    return named<ClickLabel>(w, "bigOk");
}
inline QRadioButton* choiceButton(const QWidget& w, int k) {
    return named<QRadioButton>(w, QStringLiteral("choiceButton%1").arg(k));
}
inline QLineEdit* labelBox(const QWidget& w, int k) {
    return named<QLineEdit>(w, QStringLiteral("labelBox%1").arg(k));
}
inline QLineEdit* revealLabel(const QWidget& w, int k) {
    return named<QLineEdit>(w, QStringLiteral("revealLabel%1").arg(k));
}

template <class W, class F> QList<W*> all(const QWidget& w, F one) {
    QList<W*> out;
    for (int k = 0; k < QuestRec::MaxListEntries; ++k)
        out << one(w, k);
    return out;
}
inline QList<QRadioButton*> choiceButtons(const QWidget& w) {
    return all<QRadioButton>(w, choiceButton);
}
inline QList<QLineEdit*> labelBoxes(const QWidget& w) {
    return all<QLineEdit>(w, labelBox);
}
inline QList<QLineEdit*> revealLabels(const QWidget& w) {
    return all<QLineEdit>(w, revealLabel);
}

// A button of a window, by its object name ("okButton"), and the one that
// Enter in a box presses, if any.
inline QPushButton* button(const QWidget& w, const char* name) {
    return named<QPushButton>(w, QString::fromLatin1(name));
}
inline QPushButton* defaultButton(const QWidget& w) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->isDefault())
            return b;
    return nullptr;
}

// A window's outer height in twips, as the window system has it.
inline double outerHeight(const QWidget& w) {
    return w.frameGeometry().height() * 15.0;
}

// The Load Test dialog's list, the Save As dialog's heading, the help
// window's guide and logo.
inline QListWidget* testList(const QWidget& w) {
    return named<QListWidget>(w, "testList");
}
inline QLineEdit* headingBox(const QWidget& w) {
    return named<QLineEdit>(w, "headingBox");
}
inline QLabel* headingCaption(const QWidget& w) {
    return named<QLabel>(w, "headingCaption");
}
inline QPlainTextEdit* guide(const QWidget& w) {
    return named<QPlainTextEdit>(w, "guide");
}
inline QLabel* logo(const QWidget& w) {
    return named<QLabel>(w, "logo");
}

// The editor's controls.
inline QComboBox* kindList(const QWidget& e) {
    return named<QComboBox>(e, "kindList");
}
inline QLineEdit* rowBox(const QWidget& e, int k) {
    return named<QLineEdit>(e, QStringLiteral("rowBox%1").arg(k));
}
inline QLabel* rowCaption(const QWidget& e, int k) {
    return named<QLabel>(e, QStringLiteral("rowCaption%1").arg(k));
}
inline QLabel* pictureHolder(const QWidget& e) {
    return named<QLabel>(e, "pictureHolder");
}
inline QFrame* columnDivider(const QWidget& e) {
    return named<QFrame>(e, "columnDivider");
}

// A double-click on the list's entry of that text, as a user opens it.
inline void doubleClick(QListWidget* list, const QString& entry) {
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    const QPoint at = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The choice a button offers: its caption, "&&" read back as "&".
inline QString choiceOf(const QRadioButton* button) {
    QString caption = button->text();
    return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The editor's boxes, row by row.
inline QList<QLineEdit*> rowBoxes(const QWidget& e) {
    QList<QLineEdit*> out;
    for (int k = 0; k < QuestionEditor::RowCount; ++k)
        out << rowBox(e, k);
    return out;
}
inline QList<QLabel*> rowCaptions(const QWidget& e) {
    QList<QLabel*> out;
    for (int k = 0; k < QuestionEditor::RowCount; ++k)
        out << rowCaption(e, k);
    return out;
}

} // namespace controls
