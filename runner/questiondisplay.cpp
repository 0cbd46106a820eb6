/*
 * Puts the question at the store's AskPos on the form and clears it away again. ShowQuest()
 * chooses by question type which widgets to fill and show, then shows OK and sets the focus; a
 * position out of range or an unknown type emits endOfTest() instead. It hides nothing itself, so
 * ClSc() or clearQuestion() has to run between two questions, or widgets of the earlier one stay
 * on the form. The store, form and random source are held by reference and must outlive this
 * object.
 */
#include "runner/questiondisplay.h"

#include "mainwin/clicklabel.h"
#include "mainwin/drawingarea.h"
#include "mainwin/form1.h"
#include "mainwin/lineshape.h"
#include "mainwin/twips.h"
#include "model/kinds.h"
#include "model/randomsource.h"
#include "model/store.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

QuestionDisplay::QuestionDisplay(Store& store, Form1& form, RandomSource& random, QObject* parent)
    : QObject(parent), store_(store), form_(form), random_(random) {
    // Question texts and stored answers are shown as typed, never read as
    // markup.
    form_.Label1->setTextFormat(Qt::PlainText);
    form_.Label2->setTextFormat(Qt::PlainText);
}

// A single & in a button's text marks a shortcut key and is not drawn, so each one is doubled:
// "R&D" is set as "R&&D". The accessible name has the choice as it was given.
void QuestionDisplay::setChoice(QRadioButton* button, const QString& choice) {
    QString caption = choice;
    button->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setAccessibleName(choice);
}

// Undoes the doubling of setChoice(): "R&&D" on the button comes back as "R&D".
QString QuestionDisplay::choiceOf(const QRadioButton* button) {
    QString caption = button->text();
    return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Collects the entries of Answers up to the first empty one, MaxWrongShown at most, and adds the
// right answer, so the list has at least one entry. An entry after a gap is not offered.
QStringList QuestionDisplay::optionList(const QuestRec& quest) {
    int n = 0;
    // The bound is tested first, so Answers is not read at MaxWrongShown.
    while (n < MaxWrongShown && !quest.Answers[n].empty())
        ++n;
    QStringList list;
    for (int k = 0; k < n; ++k)
        list << QString::fromStdString(quest.Answers[k]);
    list << QString::fromStdString(quest.RightAnswer);

    const int size = static_cast<int>(list.size());
    // Mixes by swapping two random places 101 times; p and q may be equal, which changes nothing.
    // next() must give at least 0 and less than 1: with 4 entries 0.99 gives place 3, but 1.0
    // would give 4, past the end.
    for (int swap = 0; swap < 101; ++swap) {
        const int p = static_cast<int>(size * random_.next());
        const int q = static_cast<int>(size * random_.next());
        list.swapItemsAt(p, q);
    }
    return list;
}

void QuestionDisplay::ShowQuest() {
    // Checked before AskPos is used as an index into Quests.
    if (store_.AskPos < 0 || store_.AskPos >= Store::MaxQuests) {
        emit endOfTest();
        return;
    }
    const QuestRec& q = store_.Quests[store_.AskPos];
    if (q.QType == kinds::Direct) {
        form_.Label1->setText(QString::fromStdString(q.QText));
        form_.Label1->show();
        form_.Text1->show();
    } else if (q.QType == kinds::Multiple) {
        form_.Label1->setText(QString::fromStdString(q.QText));
        const QStringList list = optionList(q);
        for (int k = 0; k < list.size() && k < Form1::ArraySize; ++k) {
            setChoice(form_.Option1[k], list[k]);
            form_.Option1[k]->show();
        }
        form_.Label1->show();
    } else if (q.QType == kinds::Labelling) {
        // A picture that cannot be loaded leaves the plain window: the lines
        // and boxes still show and the student can still answer them.
        form_.drawingArea()->setBackgroundPicture(QString::fromStdString(q.PicFile));
        const int count = q.labelCount();
        for (int k = 0; k < count; ++k) {
            const LabelRec& label = q.Labels[k];
            form_.Line1[k]->setStart(label.X1, label.Y1);
            form_.Line1[k]->setEnd(label.X2, label.Y2);
            twips::setTop(form_.Text2[k], label.BoxTop);
            twips::setLeft(form_.Text2[k], label.BoxLeft);
            form_.Line1[k]->show();
            form_.Text2[k]->show();
        }
    } else {
        emit endOfTest();
        return;
    }
    form_.OK->show();
    focusFirstAnswer();
}

void QuestionDisplay::focusFirstAnswer() {
    // The student answers at once, without reaching for the mouse: in the
    // answer box, on the chosen option (the first while none of the shown
    // ones is chosen), or in the first label box.
    QWidget* first = nullptr;
    // isHidden() tells whether the widget itself is hidden, so the test also works while the form
    // is not yet on screen, where isVisible() would be false.
    if (!form_.Text1->isHidden()) {
        first = form_.Text1;
    } else if (!form_.Option1[0]->isHidden()) {
        first = form_.Option1[0];
        // clearQuestion() hides the options without unchecking them, so a button this question
        // does not use may still be checked; it must not take the focus.
        for (QRadioButton* option : form_.Option1) {
            if (!option->isHidden() && option->isChecked())
                first = option;
        }
    } else if (!form_.Text2[0]->isHidden()) {
        first = form_.Text2[0];
    }
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

void QuestionDisplay::ClSc() {
    clearQuestion();
    // clearQuestion() alone leaves OK as it is.
    form_.OK->hide();
}

void QuestionDisplay::clearQuestion() {
    // Goes over all the places, not just those last used, so nothing has to be remembered about
    // the question shown.
    for (int k = 0; k < Form1::ArraySize; ++k) {
        form_.Text2[k]->hide();
        form_.Line1[k]->hide();
        form_.Label3[k]->hide();
        form_.Option1[k]->hide();
        // Emptied as well as hidden, or the typed text would come back with the next labelling
        // question.
        form_.Text2[k]->clear();
    }
    form_.Text1->clear();
    form_.Label2->hide();
    form_.Text1->hide();
    form_.Label1->hide();
    form_.Image3->hide();
    // Otherwise the picture would stay behind the next question, as only labelling questions set
    // one.
    form_.drawingArea()->removeBackgroundPicture();
}
