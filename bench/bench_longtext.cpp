// SPDX-License-Identifier: GPL-3.0-or-later
// A text of millions of characters in the program's one-line box (the one
// every editor row, answer box and label box is) and on the test display:
// a question, an answer or a label is kept whole whatever its length, and a
// user may paste a few megabytes into a box. Goal: every key and every paint
// under a tenth of a second with 10 million characters.
//
// Each figure is one change and the repaint it calls for, drawn at once on
// Qt's raster engine (a figure without its paint is refused): the box's text
// set, End pressed after Home, one character typed at the end, and the text
// pasted into the empty box; on the test display, the question shown and the
// right answer revealed for a wrong answer.
//
// Beside each, a floor: the same on a text of 40 characters, which is what
// the box and the display cost without a long text.
#include "mainwin/testdisplay.h"
#include "qtbenchmain.h"
#include "widgets/textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr qsizetype Short = 40;

// Prose of the given length, and the same with another first letter, so
// that showing one after the other always changes what is drawn.
QString prose(qsizetype length, QChar first = QLatin1Char('t')) {
    static const QString words = QStringLiteral("the quick brown fox jumps over a lazy dog, ");
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += words;
    text.truncate(length);
    text[0] = first;
    return text;
}

// Counts the paints a widget gets, so that a figure is known to include one.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) : QObject(watched) {
        watched->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void key(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

enum class BoxStep { Set, End, Type, Paste };

// The box as the editor has its question box: 449 by 19 pixels, on a shown
// window.
void BM_TextBox(benchmark::State& state, BoxStep step, qsizetype length) {
    QWidget window;
    window.resize(480, 40);
    auto* box = textbox::make(&window);
    box->setGeometry(8, 16, 449, 19);
    const PaintCounter counter(box);
    window.show();
    QApplication::processEvents();
    box->setFocus();

    const QString texts[2] = {prose(length), prose(length, QLatin1Char('T'))};
    box->setText(texts[1]);
    if (step == BoxStep::Paste)
        QApplication::clipboard()->setText(texts[0]);
    if (step == BoxStep::Type)
        key(box, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    int n = 0;
    int paintsWanted = counter.paints;
    for (auto _ : state) {
        switch (step) {
        case BoxStep::Set:
            box->setText(texts[n++ % 2]);
            break;
        case BoxStep::End:
            state.PauseTiming();
            key(box, Qt::Key_Home);
            box->repaint();
            ++paintsWanted;
            state.ResumeTiming();
            key(box, Qt::Key_End);
            break;
        case BoxStep::Type:
            // Each figure types at the end of the same text.
            state.PauseTiming();
            key(box, Qt::Key_Backspace);
            box->repaint();
            ++paintsWanted;
            state.ResumeTiming();
            key(box, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            break;
        case BoxStep::Paste:
            state.PauseTiming();
            box->clear();
            box->repaint();
            ++paintsWanted;
            state.ResumeTiming();
            key(box, Qt::Key_V, Qt::ControlModifier);
            break;
        }
        box->repaint();
        ++paintsWanted;
    }
    if (counter.paints < paintsWanted)
        state.SkipWithError("The box was not drawn");
    else if (step == BoxStep::Paste && box->text().size() != length)
        state.SkipWithError("The paste was not kept whole");
}

enum class DisplayStep { Question, RightAnswer };

// The test display at the size of a window of 640 by 480 pixels; the label
// that shows the text is drawn.
void BM_Display(benchmark::State& state, DisplayStep step, qsizetype length) {
    TestDisplay display;
    display.resize(640, 480);
    display.fitTo(9600, 7200);
    display.show();
    QApplication::processEvents();
    QLabel* shown = display.findChild<QLabel*>(step == DisplayStep::Question
                                                   ? QStringLiteral("questionLabel")
                                                   : QStringLiteral("rightAnswerBar"));
    const PaintCounter counter(shown);

    const QString texts[2] = {prose(length), prose(length, QLatin1Char('T'))};
    display.showDirect(texts[1]);
    display.markDirect(false, texts[1]);
    shown->repaint();
    int n = 0;
    int paintsWanted = counter.paints;
    for (auto _ : state) {
        const QString& text = texts[n++ % 2];
        if (step == DisplayStep::Question)
            display.showDirect(text);
        else
            display.markDirect(false, text);
        shown->repaint();
        ++paintsWanted;
    }
    if (counter.paints < paintsWanted)
        state.SkipWithError("The display was not drawn");
}
} // namespace

// The figures, with 2 and 10 million characters, and their floors.
#define TEXT_BOX(name, step)                                                                       \
    BENCHMARK_CAPTURE(BM_TextBox, name##_short, step, Short)->Unit(benchmark::kMillisecond);       \
    BENCHMARK_CAPTURE(BM_TextBox, name##_2M, step, 2'000'000)->Unit(benchmark::kMillisecond);      \
    BENCHMARK_CAPTURE(BM_TextBox, name##_10M, step, 10'000'000)->Unit(benchmark::kMillisecond)
TEXT_BOX(set, BoxStep::Set);
TEXT_BOX(end, BoxStep::End);
TEXT_BOX(type, BoxStep::Type);
TEXT_BOX(paste, BoxStep::Paste);

#define DISPLAY(name, step)                                                                        \
    BENCHMARK_CAPTURE(BM_Display, name##_short, step, Short)->Unit(benchmark::kMillisecond);       \
    BENCHMARK_CAPTURE(BM_Display, name##_2M, step, 2'000'000)->Unit(benchmark::kMillisecond);      \
    BENCHMARK_CAPTURE(BM_Display, name##_10M, step, 10'000'000)->Unit(benchmark::kMillisecond)
DISPLAY(question, DisplayStep::Question);
DISPLAY(rightAnswer, DisplayStep::RightAnswer);

int main(int argc, char** argv) {
    return qtBenchmarkMain(argc, argv);
}
