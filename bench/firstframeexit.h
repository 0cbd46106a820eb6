// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Ends the process as soon as the first window has been drawn, so that a
// whole-process timer measures a start-up to its first shown window and
// nothing after it. Linked only into the start-up benchmarks, where it
// installs itself when the application object is made; the program itself
// never contains it.
class FirstFrameExit : public QObject {
    Q_OBJECT
public:
    explicit FirstFrameExit(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool seen_ = false;
};
