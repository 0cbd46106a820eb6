// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Maximising a window is the window system's work: on X the window
// manager's, on Wayland the compositor's. A bare X server (a virtual one,
// started for a single program) has no window manager, and a window that asks
// to be maximised there keeps its own size in the screen's corner.
namespace maximise {
// Whether a window that asks to be maximised is maximised by the window
// system: false only on X without a window manager that maximises windows.
bool bySystem();

// Shows window maximised, or, where the window system would leave it as it
// is, filling the screen's available area itself.
void show(QWidget* window);
} // namespace maximise
