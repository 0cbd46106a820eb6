// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwin/mainwindow.h"
#include "model/kinds.h"
#include "model/run.h"
#include "model/store.h"
#include "runner/questionasker.h"
#include "tests/support/controls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <iterator>

// Keys as a user without a mouse presses them: to the menu that is open,
// else to the widget that has the keyboard focus, else to the active window.
namespace keyboard {

inline QWidget* target() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* w = target();
    QVERIFY2(w, "no window is active");
    QTest::keyClick(w, key, modifiers);
}

inline void type(const QString& text) {
    QWidget* w = target();
    QVERIFY2(w, "no window is active");
    // Letters beyond ASCII ("ü", "ł") have no key of Qt's own: they come
    // as a keyboard of their language sends them, as the text of a key.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Whether the window is the one that takes the keys; the platform may settle
// that after the call that asked for it.
inline bool isActive(QWidget& window) {
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

// The window system gives the activation back to the main window when a
// dialog or the editor goes; the offscreen platform leaves that to the
// program, so a test asks for it on the window system's behalf.
inline bool reactivate(QWidget& window) {
    window.activateWindow();
    return isActive(window);
}

// A menu item by its menu's access key and its own, as Alt+F, O.
inline void menu(Qt::Key menuKey, Qt::Key itemKey) {
    press(menuKey, Qt::AltModifier);
    QVERIFY2(qobject_cast<QMenu*>(QApplication::activePopupWidget()), "the menu did not open");
    press(itemKey);
}

// Answers the question on display rightly, from the control that has the
// focus once the question is shown, and presses Enter.
inline void answerRight(MainWindow& window, const Store& store, const Run& run) {
    const QuestRec& q = store.Quests[run.AskPos];
    if (q.QType == kinds::Direct) {
        QCOMPARE(QApplication::focusWidget(), controls::answerBox(window));
        type(QString::fromStdString(q.Answers[0]));
    } else if (q.QType == kinds::Multiple) {
        const QString right = QString::fromStdString(q.RightAnswer);
        int target = -1;
        for (int k = 0; k < QuestRec::MaxListEntries; ++k) {
            if (!controls::choiceButton(window, k)->isHidden() &&
                controls::choiceOf(controls::choiceButton(window, k)) == right)
                target = k;
        }
        QVERIFY2(target >= 0, "no choice button offers the right answer");
        const QList<QRadioButton*> buttons = controls::choiceButtons(window);
        const auto focused = [&buttons] {
            return static_cast<int>(buttons.indexOf(QApplication::focusWidget()));
        };
        QVERIFY2(focused() >= 0, "no choice button has the focus");
        // The arrow keys walk the column to the right choice.
        for (int step = 0; step < QuestRec::MaxListEntries && focused() != target; ++step)
            press(target > focused() ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(focused(), target);
    } else {
        // One box after the other, by Tab.
        for (int k = 0; k < QuestRec::MaxListEntries && !q.Labels[k].LabelText.empty(); ++k) {
            if (k > 0)
                press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), controls::labelBox(window, k));
            type(QString::fromStdString(q.Labels[k].LabelText));
        }
    }
    press(Qt::Key_Return);
}

// The tick of the advance timer that ends the pause after marking, sent at once.
inline void endPause(MainWindow& window) {
    QMetaObject::invokeMethod(controls::timer(window, "advanceTimer"), "timeout");
}

} // namespace keyboard
