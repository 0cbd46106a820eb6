#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Quorrix on a bare virtual X server, with no window manager, as
`xvfb-run make run` starts it.

    tst_no_window_manager.py <quorrix program> <samples folder>

Nothing maximises a window there, so the main window fills the screen
itself: it covers the whole 1280 by 1024 screen, with its status bar along
the screen's bottom edge, and the keys reach it, to the end with File > Exit.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402
import harness  # noqa: E402
from desktop import Failure, wait_until  # noqa: E402
from harness import MAIN, SCREEN  # noqa: E402

RUN_TIMEOUT = 90


class BareX(desktop.Desktop):
    """The virtual X server and the accessibility bus: no window manager."""

    def start(self):
        self.start_x()
        self.start_accessibility_bus()


class NoWindowManager(harness.Session):
    def run(self):
        title = MAIN + "UnNamed"
        self.step("start-up without a window manager: the main window fills the screen")
        main = self.reader.window(title)
        box = (0, 0) + SCREEN
        wait_until(f"the main window at {box}",
                   lambda: (self.user.window_box(title) == box, self.user.window_box(title)))
        self.panels(main, {4: "Questions: 0", 5: "Marks: 0"})
        bar = self.reader.find_all(main, "status bar")[0]
        extents = bar.queryComponent().getExtents(self.reader.at.DESKTOP_COORDS)
        if extents.y + extents.height != SCREEN[1]:
            raise Failure(f"the status bar ends at y {extents.y + extents.height}, not at the "
                          f"screen's bottom edge, {SCREEN[1]}")
        self.exit_program()


def inside(program, folder):
    work = os.path.join(folder, "work")
    return harness.run(BareX(folder),
                       lambda desk: NoWindowManager(desk, desk.start_program(program, work),
                                                    work).run(),
                       "the main window fills a screen without a window manager")


if __name__ == "__main__":
    sys.exit(harness.main(sys.argv, __doc__, inside, RUN_TIMEOUT))
