#include "editor/labelplacer.h"

#include "editor/form2.h"
#include "mainwin/clicklabel.h"
#include "mainwin/drawingarea.h"
#include "mainwin/form1.h"
#include "mainwin/lineshape.h"
#include "mainwin/prompts.h"
#include "mainwin/twips.h"
#include "mainwin/updatestatus.h"
#include "model/kinds.h"
#include "model/numbers.h"
#include "model/store.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
// The box stands this far from the pointer: below it at the anchoring
// click, beside it (centred on the line's end) while it follows the mouse.
constexpr double HalfBox = 143;
constexpr double LineReach = 500;
constexpr double LeftBoxOffset = 2900;

void placeBox(QLineEdit* box, double top, double left) {
    twips::setGeometry(box, left, top, twips::width(box), twips::height(box));
}
} // namespace

LabelPlacer::LabelPlacer(Store& store, Form1& form1, Form2& form2, Prompts& prompts)
    : store_(store), form1_(form1), form2_(form2), prompts_(prompts) {}

void LabelPlacer::SOL() {
    const QuestRec& q = store_.Quests[store_.EditPos];
    const int count = q.labelCount();
    for (int k = 0; k < count; ++k) {
        const LabelRec& l = q.Labels[k];
        QLineEdit* box = form1_.Text2[k];
        box->setText(QString::fromStdString(l.LabelText));
        form1_.Line1[k]->setStart(l.X1, l.Y1);
        form1_.Line1[k]->setEnd(l.X2, l.Y2);
        placeBox(box, l.BoxTop, l.BoxLeft);
        box->show();
        form1_.Line1[k]->show();
    }
    store_.LabelPos = static_cast<std::int16_t>(count);
    store_.AwaitAnchor = true;
    form1_.OK->show();
    form2_.hide();

    // Without a name the labels are placed on the plain window.
    const QString picture = form2_.Text1[0]->text();
    if (picture.isEmpty()) {
        form1_.drawingArea()->removeBackgroundPicture();
    } else if (!form1_.drawingArea()->setBackgroundPicture(picture)) {
        // The file went away since the picture check; placement goes on, on
        // the plain window, and can still be confirmed.
        prompts_.message(&form1_, QStringLiteral("Image does not exist!"), QStringLiteral("Error"));
        return;
    }
    // Activation refits the main window, which puts OK at the bottom centre.
    form1_.activateWindow();
    form1_.setFocus();
}

void LabelPlacer::follow(int k, double x, double y) {
    LineShape* line = form1_.Line1[k];
    // The side is chosen by the line's end as the previous event left it.
    const bool right = line->X2() > line->X1();
    const double end = right ? x + LineReach : x - LineReach;
    const double boxLeft = right ? x + LineReach : x - LeftBoxOffset;
    line->setEnd(end, y);
    placeBox(form1_.Text2[k], y - HalfBox, boxLeft);
}

void LabelPlacer::mousePressed(double x, double y) {
    const int k = store_.LabelPos;
    if (store_.AwaitAnchor && k >= MaxLabels) {
        prompts_.message(&form1_, QStringLiteral("Label limit Exceeded!"), QStringLiteral("Error"));
    } else if (store_.AwaitAnchor) {
        form1_.Line1[k]->setStart(x, y);
        placeBox(form1_.Text2[k], y + HalfBox, x);
        form1_.Line1[k]->show();
        form1_.Text2[k]->show();
        store_.AwaitAnchor = false;
        store_.DragBox = true;
    } else if (store_.DragBox) {
        follow(k, x, y);
        store_.DragBox = false;
        store_.AwaitAnchor = true;
        form1_.Text2[k]->setFocus();
        store_.LabelPos = static_cast<std::int16_t>(k + 1);
    }
}

void LabelPlacer::mouseMoved(double x, double y) {
    if (store_.DragBox)
        follow(store_.LabelPos, x, y);
}

void LabelPlacer::confirm() {
    QuestRec& q = store_.Quests[store_.EditPos];
    store_.LabelsBefore = static_cast<std::int16_t>(q.labelCount());

    if (store_.DragBox) {
        prompts_.message(&form1_, QStringLiteral("Please place your TextBox!!"),
                         QStringLiteral("Error"));
        return;
    }
    if (!store_.AwaitAnchor)
        return;

    // The labels belong to the labelling question shown in the editor: its
    // kind and picture are stored with them, so that a question written this
    // way counts its labels and is saved whole even before the editor's own
    // buttons store it. The marks figure follows from the store; only the
    // count of questions is raised here.
    if (form2_.Combo1->currentIndex() == Form2::Labelling)
        form2_.Memorize();
    if (store_.QuestCount < store_.EditPos + 1)
        store_.QuestCount = static_cast<std::int16_t>(store_.EditPos + 1);
    int stored = 0;
    while (stored < MaxLabels && !form1_.Text2[stored]->isHidden()) {
        QLineEdit* box = form1_.Text2[stored];
        const LineShape* line = form1_.Line1[stored];
        LabelRec& l = q.Labels[stored];
        l.LabelText = box->text().toStdString();
        l.X1 = numbers::toInt16(line->X1());
        l.Y1 = numbers::toInt16(line->Y1());
        l.X2 = numbers::toInt16(line->X2());
        l.Y2 = numbers::toInt16(line->Y2());
        l.BoxTop = numbers::toInt16(twips::top(box));
        l.BoxLeft = numbers::toInt16(twips::left(box));
        box->hide();
        form1_.Line1[stored]->hide();
        box->clear();
        ++stored;
    }
    // Labels beyond the last one stored must never come back.
    for (int k = stored; k < QuestRec::ListSize; ++k)
        q.Labels[k] = LabelRec{};

    store_.AwaitAnchor = false;
    store_.DragBox = false;
    form1_.drawingArea()->removeBackgroundPicture();
    form1_.OK->hide();
    UpdateStatus(store_, *form1_.statusBar1());
    form2_.editTest();
}
