#pragma once

#include <QObject>

class Form1;
class QuestionDisplay;
class QWidget;
class Store;
struct QuestRec;

// Marks the answer to the question on display when OK is clicked (or Enter
// pressed in an answer box or on an option button), and after the pause of
// Timer1 clears the display and asks the next slot.
class AnswerMarker : public QObject {
    Q_OBJECT
public:
    AnswerMarker(Store& store, Form1& form, QuestionDisplay& display, QObject* parent = nullptr);

    // Marking, the run's part of the Click of OK. Does nothing outside a run
    // or once the question on display has been marked.
    void OKClick();
    // The end of the pause: clears the display and shows the next question.
    void timer1Tick();
    // Called when a run stops: no question follows, and no box or option
    // keeps its red or green into the next run.
    void cancelPendingAdvance();

private:
    void markDirect(const QuestRec& quest);
    void markMultiple(const QuestRec& quest);
    void markLabels(const QuestRec& quest);
    void announceMark(QWidget* answer, bool right, const QString& rightAnswer);
    void showMark(bool right, const QString& rightAnswer);
    void recordWrong();
    void resetColours();

    Store& store_;
    Form1& form_;
    QuestionDisplay& display_;
};
