// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "mainwin/panelstatusbar.h"
#include "mainwin/testdisplay.h"
#include "widgets/clicklabel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QList>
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

// The choice a button offers: its caption, "&&" read back as "&".
inline QString choiceOf(const QRadioButton* button) {
    QString caption = button->text();
    return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The editor's boxes, row by row.
inline QList<QLineEdit*> rowBoxes(const QuestionEditor& e) {
    QList<QLineEdit*> out;
    for (int k = 0; k < QuestionEditor::RowCount; ++k)
        out << e.rowBox(k);
    return out;
}
inline QList<QLabel*> rowCaptions(const QuestionEditor& e) {
    QList<QLabel*> out;
    for (int k = 0; k < QuestionEditor::RowCount; ++k)
        out << e.rowCaption(k);
    return out;
}

} // namespace controls
