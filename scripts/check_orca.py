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
import threading
import time
import tty

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import desktop  # noqa: E402
import harness  # noqa: E402
from desktop import wait_until  # noqa: E402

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

# "SPEECH OUTPUT: 'Save As dialog.'{...}": the words, then the voice.
_SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\})?$")


class OrcaLog:
    """What Orca spoke, read from its debug log as Orca writes it.

    Orca holds what it writes to a debug file in a buffer of several
    kilobytes, so a file lags well behind the words spoken, except a
    terminal, which it writes line by line. Its debug file is therefore a
    pseudo-terminal, whose lines are copied here to a plain file."""

    def __init__(self, path):
        self.path = path
        self._master, self._slave = os.openpty()
        tty.setraw(self._slave)  # the lines as written, no carriage returns added
        self.device = os.ttyname(self._slave)
        threading.Thread(target=self._copy, daemon=True).start()

    def _copy(self):
        with open(self.path, "ab") as log:
            while True:
                try:
                    chunk = os.read(self._master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                log.write(chunk)
                log.flush()

    def size(self):
        try:
            return os.path.getsize(self.path)
        except OSError:
            return 0

    def text(self, start=0):
        try:
            with open(self.path, "rb") as f:
                f.seek(start)
                return f.read().decode("utf-8", "replace")
        except OSError:
            return ""

    def spoken(self, start=0):
        """The utterances since start, in order."""
        return [m[1] for m in map(_SPOKEN.search, self.text(start).splitlines()) if m]

    def hear(self, start, caption, timeout=15.0):
        """Waits until Orca has named the caption, then until it has said
        all it had to say; gives the utterances since start."""
        wait_until(f'Orca saying "{caption}"',
                   lambda: (any(caption in u for u in self.spoken(start)), self.spoken(start)),
                   timeout)
        return self.settle(start)

    def settle(self, start, quiet=1.0, timeout=10.0):
        """Waits until Orca has said nothing new for `quiet` seconds; gives
        the utterances since start."""
        end = time.monotonic() + timeout
        seen, since = self.spoken(start), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = self.spoken(start)
            if now != seen:
                seen, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                break
        return seen


def announces_window(utterances, caption):
    """The utterance that names the caption with a window word after it."""
    pattern = re.compile(re.escape(caption) + r"\W*\s+(" + "|".join(WINDOW_WORDS) + r")\b",
                         re.IGNORECASE)
    return next((u for u in utterances if pattern.search(u)), None)


class PacedKeys(desktop.User):
    """Keys one X event at a time, with a pause after each. Every key goes
    to Orca before the program acts on it, and the program waits only a
    moment for Orca's answer before it goes on: keys sent at typing speed
    reached the program out of order, and the menu Alt+T opened closed
    again at once."""

    PAUSE = 0.3

    def _xdotool(self, *args):
        done = super()._xdotool(*args)
        time.sleep(self.PAUSE)
        return done

    def key(self, *chords):
        """Keys with their modifiers held: "alt+t", "Escape"."""
        for chord in chords:
            *modifiers, key = chord.split("+")
            for m in modifiers:
                self._xdotool("keydown", m)
            self._xdotool("keydown", key)
            self._xdotool("keyup", key)
            for m in reversed(modifiers):
                self._xdotool("keyup", m)


def listen(desk, program, work):
    orca_log = OrcaLog(os.path.join(desk.folder, "orca-debug.log"))
    prefs = os.path.join(desk.folder, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    # No speech synthesizer: the speech service finds no sound device here
    # and will not start, and Orca waits for it. Orca still logs every
    # utterance it makes, which is what is read here.
    desk.start_process(["orca", "--disable", "speech", "--debug-file", orca_log.device,
                        "--user-prefs", prefs], "orca")
    # Orca listens to the accessibility bus once it starts its registry.
    wait_until("Orca started", lambda: ("ORCA: Starting registry" in orca_log.text(),
                                        orca_log.text()[-300:]), timeout=60)

    start = orca_log.size()
    session = harness.Session(desk, desk.start_program(program, work), work,
                              PacedKeys(desk.env))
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


def tell_logs(desk):
    """The program's output, Orca's, and the end of Orca's debug log."""
    for name, lines in (("program.log", None), ("orca.log", None), ("orca-debug.log", 40)):
        path = os.path.join(desk.folder, name)
        if os.path.exists(path):
            with open(path, "rb") as f:
                output = f.read().decode("utf-8", "replace").strip()
            if lines:
                output = "\n".join(output.splitlines()[-lines:])
            if output:
                print(f"--- {name}:\n{output}")


def verdict(unannounced):
    if unannounced:
        return 1, f"{unannounced} window(s) announced without a window word"
    return 0, "every window was announced as a window"


def inside(program, folder):
    work = os.path.join(folder, "work")
    return harness.run(desktop.Desktop(folder), lambda desk: listen(desk, program, work),
                       verdict, tell_logs)


if __name__ == "__main__":
    sys.exit(harness.main(sys.argv, __doc__, inside, RUN_TIMEOUT, prefix="quorrix-orca-"))
