// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/updatestatus.h"

#include "mainwin/panelstatusbar.h"
#include "model/numbers.h"
#include "model/store.h"

#include <QCoreApplication>

namespace {
QString share(int a, int b) {
    return QStringLiteral(" (") + QString::fromStdString(numbers::percentText(a, b)) +
           QStringLiteral("%)");
}
} // namespace

void UpdateStatus(const Store& store, PanelStatusBar& bar) {
    const int marks = store.marksFigure();
    if (store.Running) {
        const QString right = store.RightCount != 0 && store.DoneCount != 0
                                  ? share(store.RightCount, store.DoneCount)
                                  : QStringLiteral(" (0%)");
        // A test can be worth no marks at all (a labelling question without
        // labels): then there is no share to show.
        const QString done = store.QuestCount != 0 && store.DoneCount != 0 && marks != 0
                                 ? share(store.DoneCount, marks)
                                 : QStringLiteral(" (0%)");
        bar.setPanelText(
            2, QCoreApplication::translate("UpdateStatus", "Correct %1").arg(store.RightCount) +
                   right);
        bar.setPanelText(
            3, QCoreApplication::translate("UpdateStatus", "Done %1").arg(store.DoneCount) + done);
    } else {
        bar.setPanelText(2, QString());
        bar.setPanelText(3, QString());
    }
    bar.setPanelText(
        4, QCoreApplication::translate("UpdateStatus", "Questions: %1").arg(store.QuestCount));
    bar.setPanelText(5, QCoreApplication::translate("UpdateStatus", "Marks: %1").arg(marks));
}
