#pragma once

#include <QObject>
#include <QStringList>

class Form1;
class QRadioButton;
class RandomSource;
class Store;
struct QuestRec;

// Lays out the question in slot AskPos on the main window (ShowQuest), or
// finds that the test is at its end, and clears the test display when a run
// stops (ClSc).
class QuestionDisplay : public QObject {
    Q_OBJECT
public:
    // Wrong choices offered at most, so that the right answer always has one
    // of the twelve option buttons. A twelfth, which only a test file can
    // hold, is left out.
    static constexpr int MaxWrongShown = 11;

    QuestionDisplay(Store& store, Form1& form, RandomSource& random, QObject* parent = nullptr);

    // Shows Quests(AskPos), or asks for the end of the run when AskPos has
    // reached the end of the store or the slot holds no question. The
    // question's answer takes the keyboard focus.
    void ShowQuest();
    // Hides every control of the test display and removes the picture.
    void ClSc();
    // Hides and empties what a question showed, all but OK: the clearing
    // that both the end of a run and the advance to the next question make.
    void clearQuestion();

    // The option list of a multiple-choice question: its wrong choices up to
    // the first empty one, then the right answer, shuffled by 101 swaps.
    QStringList optionList(const QuestRec& quest);

    // An option button shows its choice as typed: "&" is no access key here.
    static void setChoice(QRadioButton* button, const QString& choice);
    static QString choiceOf(const QRadioButton* button);

signals:
    // The slot asked holds no question, or slot 999 has been asked.
    void endOfTest();

private:
    void focusFirstAnswer();

    Store& store_;
    Form1& form_;
    RandomSource& random_;
};
