// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/updatestatus.h"

#include "mainwin/panelstatusbar.h"
#include "model/numbers.h"
#include "model/run.h"
#include "model/store.h"
#include "widgets/shownnumber.h"

#include <QCoreApplication>

namespace {
// b is the divisor and must not be 0, which the caller checks first. percentText cuts rather than
// rounds: 2 of 3 is 66.66667 and reads "66.6".
QString share(int a, int b) {
    return QStringLiteral(" (") +
           shownnumber::percent(shownnumber::decimal(numbers::percentText(a, b))) +
           QStringLiteral(")");
}
} // namespace

void UpdateStatus(const Store& store, const Run& run, PanelStatusBar& bar) {
    // Read once, so that the divisor of the done share and the number in the marks panel agree.
    const int marks = store.marksFigure();
    if (run.Running) {
        // The share right is taken of the marks done so far, the share done of the whole test:
        // with 3 right of 4 done in a test of 10 marks, the panels show 75 and 40 percent.
        const QString right = run.RightCount != 0 && run.DoneCount != 0
                                  ? share(run.RightCount, run.DoneCount)
                                  : QStringLiteral(" (") +
                                        shownnumber::percent(QStringLiteral("0")) +
                                        QStringLiteral(")");
        // A test can be worth no marks at all (a labelling question without
        // labels): then there is no share to show.
        const QString done = store.QuestCount != 0 && run.DoneCount != 0 && marks != 0
                                 ? share(run.DoneCount, marks)
                                 : QStringLiteral(" (") +
                                       shownnumber::percent(QStringLiteral("0")) +
                                       QStringLiteral(")");
        // arg fills in %1 before the share is appended, so a percent sign in the share cannot be
        // taken for a place marker.
        bar.setPanelText(
            PanelStatusBar::Right,
            QCoreApplication::translate("UpdateStatus", "Correct %1").arg(run.RightCount) + right);
        bar.setPanelText(PanelStatusBar::Done,
                         QCoreApplication::translate("UpdateStatus", "Done %1").arg(run.DoneCount) +
                             done);
    } else {
        // Outside a run both panels are emptied, so no figures of an earlier run stay behind.
        bar.setPanelText(PanelStatusBar::Right, QString());
        bar.setPanelText(PanelStatusBar::Done, QString());
    }
    // These two describe the test rather than the run, so they are set in either case.
    bar.setPanelText(
        PanelStatusBar::Questions,
        QCoreApplication::translate("UpdateStatus", "Questions: %1").arg(store.QuestCount));
    bar.setPanelText(PanelStatusBar::Marks,
                     QCoreApplication::translate("UpdateStatus", "Marks: %1").arg(marks));
}
