// SPDX-License-Identifier: GPL-3.0-or-later
// Showing and marking one question of each kind in a run, with the advance:
// a click of OK marks the question on display, and the tick of the advance
// timer clears it and shows the next one. Goal: well under a millisecond each.
//
// The "drawn" forms go on to the frame: the repaint the event loop makes of
// what changed, on Qt's raster engine.
//
// The "as a user meets them" forms are what a student waits for: the answer
// given with an Enter key event on the control that has the focus, the
// event loop run until the mark's frame is drawn, the advance as the
// advance timer brings it, and the event loop run again until the next
// question's frame is drawn. Both frames must come, or the figure is refused. Goals: under
// 2 ms for a labelling question of 12 labels, under 1 ms for the others.
//
// Beside each, a floor: the same widget changes made with plain Qt on a
// main window of the same menus, status bar of five panels, controls and
// big OK label, with no store and no twips; a mark changes two panels of
// its status bar, as a mark changes the program's.
#include "app/quorrixapp.h"
#include "benchprompts.h"
#include "mainwin/mainwindow.h"
#include "mainwin/testdisplay.h"
#include "model/kinds.h"
#include "model/store.h"
#include "qtbenchmain.h"
#include "runner/runner.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace {
enum class Kind { Direct, Multiple, Labelling };
constexpr int LabelCount = 12;
constexpr int WrongChoices = 11; // with the right answer, every option button

const QTemporaryDir& folder() {
    static const QTemporaryDir dir;
    return dir;
}

// A diagram of a common size for a labelling question, as a file, since the
// picture is loaded each time the question is shown.
const QString& picture() {
    static const QString file = [] {
        const QString f = folder().filePath(QStringLiteral("heart.bmp"));
        QImage image(640, 480, QImage::Format_RGB888);
        image.fill(QColor(250, 240, 200));
        if (!image.save(f))
            qFatal("The picture could not be made");
        return f;
    }();
    return file;
}

std::string labelText(int k) {
    return "part number " + std::to_string(k + 1);
}

// Every text is made whole and moved in: GCC 12 takes assignments of short
// literals, inlined here, for overlapping copies (a false -Wrestrict).
QuestRec question(Kind kind) {
    using S = std::string;
    QuestRec q;
    switch (kind) {
    case Kind::Direct:
        q.QType = S(kinds::Direct);
        q.QText = S("What is the capital of France?");
        q.Answers[0] = S("Paris");
        break;
    case Kind::Multiple:
        q.QType = S(kinds::Multiple);
        q.QText = S("Which of these is a prime number?");
        for (int k = 0; k < WrongChoices; ++k)
            q.Answers[k] = std::to_string(4 + 2 * k);
        q.RightAnswer = S("7");
        break;
    case Kind::Labelling:
        q.QType = S(kinds::Labelling);
        q.PicFile = picture().toStdString();
        for (int k = 0; k < LabelCount; ++k) {
            const auto y = static_cast<std::int16_t>(600 + 480 * k);
            q.Labels[k] = {1500, 5200,        y, y, static_cast<std::int16_t>(y - 120),
                           5300, labelText(k)};
        }
        break;
    }
    return q;
}

// Counts the paints of a window and of its controls: a frame drawn is at
// least one of them.
class FrameCounter : public QObject {
public:
    explicit FrameCounter(QWidget* window) : QObject(window), window_(window) {
        qApp->installEventFilter(this);
    }
    int frames = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            ++frames;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
};

// Enter pressed and let go on the control with the focus in the window.
bool pressEnter(QWidget& window) {
    QWidget* focused = window.focusWidget();
    if (!focused)
        return false;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focused, &press);
    QApplication::sendEvent(focused, &release);
    return true;
}

// The event loop run until no paint is pending: pass after pass while a
// pass still paints (a control shown can post its repaint from within a
// pass, and a window can draw a first part of a change before the rest);
// false when no frame came at all.
bool drawFrame(const FrameCounter& counter) {
    const int before = counter.frames;
    for (int pass = 0; pass < 20; ++pass) {
        const int painted = counter.frames;
        QApplication::processEvents();
        if (counter.frames == painted && counter.frames > before)
            break;
    }
    return counter.frames > before;
}

// The whole program in a run of a test of 1000 questions of one kind.
struct Program {
    BenchPrompts prompts;
    QuorrixApp app{prompts, QDir(folder().path())};
    MainWindow& f = app.mainWindow();
    // The runner's advance, as the tick of its pause timer calls it.
    Runner& runner = *f.findChild<Runner*>();
    FrameCounter* frames = new FrameCounter(&f);

    explicit Program(Kind kind) {
        Store& s = app.store();
        for (auto& q : s.Quests)
            q = question(kind);
        s.QuestCount = Store::MaxQuests;
        app.show();
        QApplication::processEvents();
        f.findChild<QAction*>(QStringLiteral("runTestAction"))->trigger();
    }

    // Types the right answer, or chooses or leaves a wrong one.
    void answer(Kind kind, bool right) {
        const QuestRec& q = app.store().Quests[app.run().AskPos];
        switch (kind) {
        case Kind::Direct:
            f.findChild<QLineEdit*>(QStringLiteral("answerBox"))
                ->setText(right ? QStringLiteral("paris") : QStringLiteral("Lyon"));
            break;
        case Kind::Multiple:
            for (QRadioButton* b : f.findChildren<QRadioButton*>()) {
                if ((b->text() == QString::fromStdString(q.RightAnswer)) == right) {
                    b->setChecked(true);
                    b->setFocus();
                    break;
                }
            }
            break;
        case Kind::Labelling:
            for (int k = 0; k < LabelCount; ++k)
                f.findChild<QLineEdit*>(QStringLiteral("labelBox%1").arg(k))
                    ->setText(right ? QString::fromStdString(q.Labels[k].LabelText) : QString());
            break;
        }
    }

    void markAndAdvance() {
        emit f.display().okClicked();
        runner.advance();
    }

    // As a user meets them; false when a key found no control or a frame
    // was not drawn.
    bool markAndAdvanceAsUser() {
        if (!pressEnter(f) || !drawFrame(*frames))
            return false;
        runner.advance();
        return drawFrame(*frames);
    }

    // Slot 999 is never reached, so the run never ends inside the figure;
    // the slots are alike, so going back to slot 0 leaves the display as it
    // is.
    void keepRunning() {
        Run& s = app.run();
        if (s.AskPos >= Store::MaxQuests - 2) {
            s.AskPos = 0;
            s.RightCount = 0;
            s.DoneCount = 0;
            s.WrongCount = 0;
        }
    }
};

void BM_Advance(benchmark::State& state, Kind kind, bool right, bool drawn) {
    Program p(kind);
    for (auto _ : state) {
        state.PauseTiming();
        p.keepRunning();
        p.answer(kind, right);
        state.ResumeTiming();
        p.markAndAdvance();
        if (drawn)
            QApplication::sendPostedEvents();
    }
    if (!p.app.run().Running)
        state.SkipWithError("The run ended");
    if (!p.prompts.firstShown.isEmpty())
        state.SkipWithError(p.prompts.firstShown.toUtf8().constData());
}

void BM_AdvanceAsUser(benchmark::State& state, Kind kind, bool right) {
    Program p(kind);
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        p.keepRunning();
        p.answer(kind, right);
        // The frame of the typing is the user's, not the program's.
        QApplication::processEvents();
        state.ResumeTiming();
        if (!p.markAndAdvanceAsUser()) {
            state.SkipWithError("Enter found no control, or a frame was not drawn");
            break;
        }
    }
    if (!p.app.run().Running)
        state.SkipWithError("The run ended");
    if (!p.prompts.firstShown.isEmpty())
        state.SkipWithError(p.prompts.firstShown.toUtf8().constData());
}

// Enter on any control of the floor's window marks.
class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, std::function<void()> onEnter)
        : QObject(parent), onEnter_(std::move(onEnter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
            onEnter_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onEnter_;
};

void setBase(QWidget* w, const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(w->backgroundRole() == QPalette::Button ? QPalette::Button : QPalette::Base,
                     colour);
    w->setPalette(palette);
}

// The main window of the floor: the program's menus and a status bar of five
// panels, built with plain Qt as the start-up floor builds them.
struct BareWindow : QMainWindow {
    QWidget* area = new QWidget;
    std::array<QLabel*, 5> panels{};

    BareWindow() {
        QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
        for (const char* item : {"&New Test", "&Open Test", "&Save Test", "Save Test &As",
                                 "Save &Incorrect Questions", "E&xit"})
            file->addAction(QString::fromLatin1(item));
        menuBar()
            ->addMenu(QStringLiteral("&Options"))
            ->addAction(QStringLiteral("Autosave incorrect questions"))
            ->setCheckable(true);
        QMenu* test = menuBar()->addMenu(QStringLiteral("&Test"));
        test->addAction(QStringLiteral("&Run Test"));
        test->addAction(QStringLiteral("&Edit Test"));
        menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&Quorrix Help"));
        setCentralWidget(area);
        QStatusBar* status = statusBar();
        status->setSizeGripEnabled(false);
        status->setFixedHeight(18);
        for (QLabel*& panel : panels) {
            panel = new QLabel(status);
            panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            panel->setFixedWidth(160);
            status->addWidget(panel);
        }
        panels[3]->setText(QStringLiteral("Questions: 1000"));
    }
};

// The floor: a main window of the same controls, and what a question's
// display must do to them at the least: texts, places, shows and hides, the
// mark's picture, the colours of right and wrong, the labelling picture
// loaded from its file, and the two panels of the status bar a mark
// changes.
struct Bare {
    BareWindow window;
    QWidget* area = window.area;
    QLabel* text = new QLabel(area);
    QLineEdit* typed = new QLineEdit(area);
    QLabel* expected = new QLabel(area);
    QLabel* mark = new QLabel(area);
    QLabel* background = new QLabel(area);
    QLabel* ok = new QLabel(QStringLiteral("OK"), area);
    int rightCount = 0;
    int doneCount = 0;
    std::array<QRadioButton*, LabelCount> options{};
    std::array<QLineEdit*, LabelCount> boxes{};
    std::array<QLineEdit*, LabelCount> reveals{};
    QPixmap tick{QStringLiteral(":/tick.png")};
    QPixmap cross{QStringLiteral(":/cross.png")};
    QuestRec q;
    QRadioButton* coloured = nullptr;
    FrameCounter* frames = new FrameCounter(&window);

    explicit Bare(Kind kind) : q(question(kind)) {
        background->setGeometry(0, 0, 640, 480);
        ok->setAttribute(Qt::WA_TranslucentBackground);
        QFont okFont(QStringLiteral("Comic Sans MS"));
        okFont.setPointSize(36);
        ok->setFont(okFont);
        ok->setAlignment(Qt::AlignCenter);
        ok->setGeometry(64, 440, 81, 73);
        text->setGeometry(104, 24, 441, 49);
        typed->setGeometry(80, 192, 473, 19);
        expected->setGeometry(80, 216, 473, 17);
        mark->setGeometry(472, 88, 48, 48);
        mark->setScaledContents(true);
        for (int k = 0; k < LabelCount; ++k) {
            options[k] = new QRadioButton(area);
            options[k]->setGeometry(176, 80 + 16 * k, 281, 17);
            boxes[k] = new QLineEdit(area);
            boxes[k]->setGeometry(480, 184 + 16 * k, 161, 19);
            reveals[k] = new QLineEdit(area);
            reveals[k]->setReadOnly(true);
            reveals[k]->setGeometry(0, 0, 161, 19);
        }
        auto* enter = new EnterFilter(&window, [this] { markIt(); });
        for (QWidget* w : area->findChildren<QWidget*>()) {
            w->installEventFilter(enter);
            w->hide();
        }
        ok->show();
        window.showMaximized();
        QApplication::processEvents();
        show();
    }

    void answer(Kind kind, bool right) {
        switch (kind) {
        case Kind::Direct:
            typed->setText(right ? QStringLiteral("paris") : QStringLiteral("Lyon"));
            typed->setFocus();
            break;
        case Kind::Multiple:
            options[right ? WrongChoices : 0]->setChecked(true);
            options[right ? WrongChoices : 0]->setFocus();
            break;
        case Kind::Labelling:
            for (int k = 0; k < LabelCount; ++k)
                boxes[k]->setText(right ? QString::fromStdString(q.Labels[k].LabelText)
                                        : QString());
            boxes[0]->setFocus();
            break;
        }
    }

    void markAndAdvance() {
        markIt();
        clear();
        show();
    }

    bool markAndAdvanceAsUser() {
        if (!pressEnter(window) || !drawFrame(*frames))
            return false;
        clear();
        show();
        return drawFrame(*frames);
    }

    // The two panels a mark changes, with the counts and shares the
    // program shows.
    void count(int rightMarks, int marks) {
        doneCount += marks;
        rightCount += rightMarks;
        window.panels[0]->setText(
            QStringLiteral("Correct %1 (%2%)")
                .arg(rightCount)
                .arg(QString::number(100.0 * rightCount / doneCount, 'g', 3)));
        window.panels[1]->setText(QStringLiteral("Done %1 (%2%)")
                                      .arg(doneCount)
                                      .arg(QString::number(100.0 * doneCount / 12000, 'g', 3)));
    }

    void markIt() {
        if (q.QType == kinds::Direct) {
            const QString answer = QString::fromStdString(q.Answers[0]);
            const bool right = typed->text().toLower() == answer.toLower();
            if (!right) {
                expected->setText(answer);
                expected->show();
            }
            showMark(right);
        } else if (q.QType == kinds::Multiple) {
            const QString answer = QString::fromStdString(q.RightAnswer);
            QRadioButton* chosen = options[0];
            for (QRadioButton* b : options) {
                if (b->isChecked())
                    chosen = b;
            }
            const bool right = chosen->text() == answer;
            if (!right) {
                coloured = options[WrongChoices];
                setBase(coloured, Qt::green);
            }
            showMark(right);
        } else {
            int rightMarks = 0;
            for (int k = 0; k < LabelCount; ++k) {
                const QString answer = QString::fromStdString(q.Labels[k].LabelText);
                const bool right = boxes[k]->text().toLower() == answer.toLower();
                setBase(boxes[k], right ? Qt::green : Qt::red);
                if (!right) {
                    reveals[k]->move(boxes[k]->x() + 7, boxes[k]->y());
                    reveals[k]->setText(answer);
                    reveals[k]->show();
                    reveals[k]->raise();
                }
                rightMarks += right;
            }
            count(rightMarks, LabelCount);
        }
    }

    void showMark(bool markedRight) {
        mark->setPixmap(markedRight ? tick : cross);
        mark->show();
        count(markedRight, 1);
    }

    void clear() {
        mark->hide();
        text->hide();
        typed->clear();
        typed->hide();
        expected->hide();
        if (coloured) {
            setBase(coloured, QApplication::palette().color(QPalette::Button));
            coloured = nullptr;
        }
        for (int k = 0; k < LabelCount; ++k) {
            options[k]->hide();
            if (q.QType == kinds::Labelling) {
                setBase(boxes[k], QApplication::palette().color(QPalette::Base));
                boxes[k]->clear();
                boxes[k]->hide();
                reveals[k]->hide();
            }
        }
        background->clear();
    }

    void show() {
        if (q.QType == kinds::Direct) {
            text->setText(QString::fromStdString(q.QText));
            text->show();
            typed->show();
        } else if (q.QType == kinds::Multiple) {
            text->setText(QString::fromStdString(q.QText));
            text->show();
            for (int k = 0; k < LabelCount; ++k) {
                options[k]->setText(
                    QString::fromStdString(k < WrongChoices ? q.Answers[k] : q.RightAnswer));
                options[k]->show();
            }
        } else {
            background->setPixmap(QPixmap(QString::fromStdString(q.PicFile)));
            background->show();
            for (int k = 0; k < LabelCount; ++k) {
                boxes[k]->move(q.Labels[k].BoxLeft / 15, q.Labels[k].BoxTop / 15);
                boxes[k]->show();
            }
        }
    }
};

void BM_AdvanceFloor(benchmark::State& state, Kind kind, bool right, bool drawn) {
    Bare b(kind);
    for (auto _ : state) {
        state.PauseTiming();
        b.answer(kind, right);
        state.ResumeTiming();
        b.markAndAdvance();
        if (drawn)
            QApplication::sendPostedEvents();
    }
}
void BM_AdvanceAsUserFloor(benchmark::State& state, Kind kind, bool right) {
    Bare b(kind);
    for (auto _ : state) {
        state.PauseTiming();
        b.answer(kind, right);
        QApplication::processEvents();
        state.ResumeTiming();
        if (!b.markAndAdvanceAsUser()) {
            state.SkipWithError("Enter found no control, or a frame was not drawn");
            break;
        }
    }
}
} // namespace

#define RUN_BENCHMARKS(name, kind, right)                                                          \
    BENCHMARK_CAPTURE(BM_Advance, name, kind, right, false)->Unit(benchmark::kMicrosecond);        \
    BENCHMARK_CAPTURE(BM_AdvanceFloor, name, kind, right, false)->Unit(benchmark::kMicrosecond);   \
    BENCHMARK_CAPTURE(BM_Advance, name##_drawn, kind, right, true)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(BM_AdvanceFloor, name##_drawn, kind, right, true)                            \
        ->Unit(benchmark::kMicrosecond);                                                           \
    BENCHMARK_CAPTURE(BM_AdvanceAsUser, name, kind, right)->Unit(benchmark::kMicrosecond);         \
    BENCHMARK_CAPTURE(BM_AdvanceAsUserFloor, name, kind, right)->Unit(benchmark::kMicrosecond)

RUN_BENCHMARKS(DC_right, Kind::Direct, true);
RUN_BENCHMARKS(DC_wrong, Kind::Direct, false);
RUN_BENCHMARKS(MC_right, Kind::Multiple, true);
RUN_BENCHMARKS(MC_wrong, Kind::Multiple, false);
RUN_BENCHMARKS(L_right, Kind::Labelling, true);
RUN_BENCHMARKS(L_wrong, Kind::Labelling, false);

int main(int argc, char** argv) {
    return qtBenchmarkMain(argc, argv);
}
