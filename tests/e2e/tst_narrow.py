#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Quorrix on a small screen, 800 by 600 pixels, under a window manager.

    tst_narrow.py <quorrix program> <samples folder>

The main window starts maximised and must fit the screen: its frame lies
within the 800 pixels, the status bar shows its first panels and cuts the
last off at the window's edge rather than making the window wider. A run of
the sample test "Arithmetic" is then marked on that screen, and its panels
read as on a large one.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
from desktop import Failure  # noqa: E402
from harness import MAIN  # noqa: E402

RUN_TIMEOUT = 90
WIDTH, HEIGHT = 800, 600


class Narrow(harness.Session):
    """The main window fitting the small screen, and a question marked on it."""

    def run(self):
        self.step(f"start-up on a {WIDTH} x {HEIGHT} screen: the main window fits it")
        main = self.main_window(MAIN + "UnNamed")
        # xdotool gives the client area's place with the frame counted
        # twice in it, so its size and its left edge are what tell.
        x, _, width, height = self.user.window_box(MAIN + "UnNamed")
        if x < 0 or x + width > WIDTH or height > HEIGHT:
            raise Failure(f"the main window lies at x {x}, {width} x {height}, beyond the "
                          f"{WIDTH} x {HEIGHT} screen")
        bars = self.reader.find_all(main, "status bar")
        if not bars:
            raise Failure("no status bar on screen")
        bar = bars[0].queryComponent().getExtents(self.reader.at.DESKTOP_COORDS)
        if bar.x + bar.width > WIDTH:
            raise Failure(f"the status bar reaches x {bar.x + bar.width}, past the screen")
        self.panels(main, {4: "Questions: 0", 5: "Marks: 0"})

        self.step("Arithmetic, its first question answered on the small screen")
        self.open_test("Arithmetic", by="typing")
        title = MAIN + "Arithmetic"
        self.start_run("Arithmetic")
        self.answer(title, "What is 7 + 8?", "15", None,
                    {2: "Correct 1 (100%)", 3: "Done 1 (12.5%)"})
        self.exit_program()


def inside(program, folder):
    return harness.run_at_work(program, folder, Narrow, "the small screen",
                               screen=(WIDTH, HEIGHT))


if __name__ == "__main__":
    sys.exit(harness.main(sys.argv, __doc__, inside, RUN_TIMEOUT))
