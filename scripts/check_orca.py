#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens to Quorrix through the Orca screen reader.

    check_orca.py <quorrix program> <samples folder>

Started by scripts/check-orca.sh. The program runs on the private desktop of
the end-to-end tests (tests/e2e/desktop.py: a virtual X server, openbox, a
private session bus and the accessibility bus), started as they start it
and worked by their session (tests/e2e/harness.py), with Orca listening, which
writes what it speaks to a debug log. The editor, Load Test and Help are
opened with the keyboard, as a user of Orca opens them, and for each the
log's "SPEECH OUTPUT" lines are read: the window must be announced by its
caption with a word that says a window opened ("dialog", "frame" or
"window"). Prints what Orca said; the exit status is 0 when every window was
announced so, else 1.
"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import desktop  # noqa: E402
import harness  # noqa: E402
import orca  # noqa: E402

# Orca's start, the program's and three windows take well under a minute.
RUN_TIMEOUT = 180
MAIN = harness.MAIN + "UnNamed"
WINDOW_WORDS = ("dialog", "frame", "window")

# The windows, the menu that opens each (menu caption, item caption) and the
# keys that close it again.
WINDOWS = [
    ("Question 1", ("&Test", "&Edit Test"), ["alt+o"]),
    ("Load Test", ("&File", "&Open Test"), ["Escape"]),
    ("Help", ("&Help", "&Quorrix Help"), ["alt+F4"]),
]

def announces_window(utterances, caption):
    """The utterance that names the caption with a window word after it."""
    pattern = re.compile(re.escape(caption) + r"\W*\s+(" + "|".join(WINDOW_WORDS) + r")\b",
                         re.IGNORECASE)
    return next((u for u in utterances if pattern.search(u)), None)


def listen(desk, program, work):
    orca_log = orca.start(desk)

    start = orca_log.size()
    session = harness.Session(desk, desk.start_program(program, work), work,
                              orca.PacedKeys(desk.env))
    reader = session.reader
    session.active_window(MAIN, timeout=30)
    print(f"The main window: Orca said {orca_log.hear(start, MAIN)}", flush=True)

    unannounced = 0
    for caption, (menu, item), close in WINDOWS:
        start = orca_log.size()
        session.menu(menu, item)
        window = session.active_window(caption)
        said = orca_log.hear(start, caption)
        found = announces_window(said, caption)
        if found:
            print(f'ok   "{caption}" ({reader.role(window)}) announced as {found!r}; '
                  f"Orca said {said}", flush=True)
        else:
            unannounced += 1
            print(f'FAIL "{caption}" ({reader.role(window)}) announced with no word of '
                  f"{WINDOW_WORDS}; Orca said {said}", flush=True)
        session.user.key(*close)
        session.closed(caption)
        session.active_window(MAIN)
        orca_log.settle(orca_log.size(), quiet=0.5)
    return unannounced


def verdict(unannounced):
    if unannounced:
        return 1, f"{unannounced} window(s) announced without a window word"
    return 0, "every window was announced as a window"


def inside(program, folder):
    work = os.path.join(folder, "work")
    return harness.run(desktop.Desktop(folder), lambda desk: listen(desk, program, work),
                       verdict, orca.tell_logs)


if __name__ == "__main__":
    sys.exit(harness.main(sys.argv, __doc__, inside, RUN_TIMEOUT, prefix="quorrix-orca-"))
