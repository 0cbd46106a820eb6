# SPDX-License-Identifier: GPL-3.0-or-later
"""The Orca screen reader on the private desktop of an end-to-end run.

Orca runs without a speech synthesizer and writes every utterance it would
speak to its debug log as a "SPEECH OUTPUT" line; OrcaLog reads those lines
as Orca writes them. PacedKeys are the keys of a user of Orca.
"""

import os
import re
import threading
import time
import tty

import desktop
from desktop import wait_until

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


def start(desk):
    """Orca listening on the desktop, its log in the desktop's folder."""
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
    return orca_log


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
