#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Quorrix as a native Wayland client, as a user works with it.

    tst_wayland.py <quorrix program> <virtual input module> <samples folder>

The program runs under weston's headless backend with no X server at all,
so it can only be a Wayland client. Weston has no input devices there; the
module beside this file gives it a seat with a pointer and a keyboard, fed
through a FIFO, so that keys and clicks reach the program through the
compositor and the Wayland protocol as a person's would. What the program
shows is read through the accessibility bus, as on X.

The run opens a sample test from the command line, takes a question, opens
another test with File > Open Test, places a label on its picture with the
pointer, saves the test, and ends with File > Exit; then a damaged file is
given on the command line, which is told in a message while the program goes
on.
"""

import os
import re
import sys
import time

sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))

import desktop  # noqa: E402
import harness  # noqa: E402
from desktop import Failure, Stopped, wait_until  # noqa: E402
from harness import MAIN, crlf, expect  # noqa: E402

RUN_TIMEOUT = 150
SIZE = (1280, 1024)

# Linux input codes of the keys the run presses (linux/input-event-codes.h).
_KEYS = {"Escape": 1, "BackSpace": 14, "Tab": 15, "Return": 28, "ctrl": 29, "shift": 42,
         "alt": 56, "space": 57, "Home": 102, "Up": 103, "Left": 105, "Right": 106,
         "End": 107, "Down": 108}
for _row, _first in (("1234567890", 2), ("qwertyuiop", 16), ("asdfghjkl", 30),
                     ("zxcvbnm", 44)):
    for _i, _c in enumerate(_row):
        _KEYS[_c] = _first + _i
_KEYS.update({"-": 12, "=": 13, ";": 39, "'": 40, ",": 51, ".": 52, "/": 53, " ": 57})
# Characters typed with Shift on a US keyboard.
_SHIFTED = {"+": "=", "?": "/", ":": ";", "_": "-", '"': "'"}
BTN_LEFT = 272


class Compositor(desktop.Desktop):
    """Headless weston with the virtual seat, the accessibility bus and the
    program, on the private session bus of the run."""

    def __init__(self, folder, module):
        super().__init__(folder, *SIZE)
        self.module = module

    def start(self):
        self.start_weston()
        self.start_accessibility_bus()

    def start_weston(self):
        runtime = self.env["XDG_RUNTIME_DIR"]
        self.fifo = os.path.join(self.folder, "input")
        os.mkfifo(self.fifo)
        config = os.path.join(self.folder, "weston.ini")
        with open(config, "w") as f:
            # No panel: a maximised window fills the screen from its corner.
            f.write("[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n"
                    "[keyboard]\nkeymap_layout=us\n")
        socket = "quorrix-wayland"
        env = dict(self.env, QUORRIX_VIRTUAL_INPUT=self.fifo)
        self.weston = self._spawn(
            ["weston", "--backend=headless-backend.so", f"--socket={socket}",
             f"--config={config}", f"--modules={self.module}",
             "--width=%d" % SIZE[0], "--height=%d" % SIZE[1]], self._log("weston"), env=env)

        def ready():
            if self.weston.poll() is not None:
                raise Failure(f"weston ended with status {self.weston.returncode}; see weston.log")
            return os.path.exists(os.path.join(runtime, socket)), sorted(os.listdir(runtime))

        wait_until("weston's socket", ready, timeout=15)
        self.env["WAYLAND_DISPLAY"] = socket
        # Nothing of X: the program can only be a Wayland client.
        self.env.pop("DISPLAY", None)
        self.env.pop("XAUTHORITY", None)
        # The input FIFO, open for the run's length.
        self.input = open(self.fifo, "w", buffering=1)

    def program_environment(self):
        # The compositor draws no window frames, and the program is asked to
        # draw none either, so that a window's surface is its contents and
        # a maximised window's contents start at the screen's corner.
        env = dict(self.env, **desktop.ACCESSIBLE, QT_WAYLAND_DISABLE_WINDOWDECORATION="1")
        env.pop("QT_QPA_PLATFORM", None)
        return env

    def close(self):
        if getattr(self, "input", None):
            self.input.close()
            self.input = None
        super().close()


class User:
    """The keyboard and the pointer of the virtual seat."""

    def __init__(self, fifo):
        self.fifo = fifo

    def _send(self, *lines):
        for line in lines:
            self.fifo.write(line + "\n")
            # As a person types: each event on its own, never a burst.
            time.sleep(0.02)

    def _code(self, name):
        if name not in _KEYS:
            raise Failure(f"no key {name!r} on the virtual keyboard")
        return _KEYS[name]

    def key(self, *keys):
        """Presses keys one after another: "alt+f", "Tab", "Return"."""
        for combo in keys:
            codes = [self._code(k) for k in combo.split("+")]
            self._send(*[f"key {c} 1" for c in codes], *[f"key {c} 0" for c in reversed(codes)])

    def type(self, text):
        for ch in text:
            if ch.isupper():
                self.key("shift+" + ch.lower())
            elif ch in _SHIFTED:
                self.key("shift+" + _SHIFTED[ch])
            else:
                self.key(ch)

    def move(self, x, y):
        self._send(f"motion {x} {y}")

    def click(self, x, y):
        self._send(f"motion {x} {y}", f"button {BTN_LEFT} 1", f"button {BTN_LEFT} 0")


class Wayland(harness.Session):
    """One user at the program on Wayland, with the virtual seat."""

    def __init__(self, desk, program, work):
        super().__init__(desk, program, work, User(desk.input))

    def no_message(self):
        """Fails at once on a message box, and says what it told."""
        def probe():
            titles = self.reader.window_titles()
            for title in ("Error", "Quorrix"):
                if title in titles:
                    told = self.reader.names(self.reader.window(title), "label")
                    raise Stopped(f'the message "{title}": {told}')
            return True, titles
        try:
            wait_until("no message", probe, timeout=1)
        except Stopped as told:
            raise Failure(str(told)) from None

    def inside(self, acc):
        """The place of a control within its window, in pixels."""
        box = acc.queryComponent().getExtents(self.reader.at.WINDOW_COORDS)
        return box.x, box.y, box.width, box.height

    # --- The scenario -------------------------------------------------------

    def run(self):
        self.start_with_a_test()
        self.take_a_question()
        self.open_plant_parts()
        self.place_a_label()
        self.save_the_test()
        self.active_window(MAIN + "Plant Parts")
        self.exit_program()

    def start_with_a_test(self):
        self.step("quorrix .../Arithmetic.tst: the main window, maximised, with its caption")
        main = self.active_window(MAIN + "Arithmetic")
        self.panels(main, {1: "", 4: "Questions: 8", 5: "Marks: 8"})
        # The compositor gave the maximised window the whole screen.
        expect("the main window's size", SIZE, self.inside(main)[2:])

    def take_a_question(self):
        self.step("Test > Run Test: the first question, answered with Enter; Stop Test")
        title = MAIN + "Arithmetic"
        self.menu("&Test", "&Run Test")
        main = self.reader.window(title)
        wait_until('the question "What is 7 + 8?"',
                   lambda: ("What is 7 + 8?" in self.reader.names(main, "label"),
                            self.reader.names(main, "label")))
        self.reader.wait_focus(title, "text", "Answer")
        self.user.type("15")
        self.user.key("Return")
        self.panels(main, {2: "Correct 1 (100%)", 3: "Done 1 (12.5%)"})
        self.menu("&Test", "&Stop Test")
        box = self.active_window("Marks")
        texts = self.reader.names(box, "label")
        if not any(re.fullmatch(r"You got 1 out of 1\(100%\) in \d+:\d+:\d+", t) for t in texts):
            raise Failure(f"the score message: saw {texts}")
        self.user.key("Return")
        self.closed("Marks")
        expect('the file "rots"', b"", self.file_bytes("rots"))

    def open_plant_parts(self):
        self.step('File > Open Test: "Plant Parts", chosen by typing, Enter')
        self.active_window(MAIN + "Arithmetic")
        self.menu("&File", "&Open Test")
        dialog = self.active_window("Load Test")
        expect("the tests listed", ["Arithmetic", "General Knowledge", "Plant Parts"],
               sorted(self.reader.names(dialog, "list item")))
        self.reader.wait_focus("Load Test", "list item")
        self.user.type("Plant Parts")

        def chosen():
            picked = [i.name for i in self.reader.find_all(dialog, "list item")
                      if self.reader.has(i, "selected")]
            return picked == ["Plant Parts"], picked

        wait_until('"Plant Parts" alone chosen', chosen)
        self.user.key("Return")
        self.closed("Load Test")
        main = self.active_window(MAIN + "Plant Parts")
        self.panels(main, {4: "Questions: 1", 5: "Marks: 4"})

    def place_a_label(self):
        self.step("Test > Edit Test, Labels: a fifth label placed with the pointer")
        title = MAIN + "Plant Parts"
        self.menu("&Test", "&Edit Test")
        self.active_window("Question 1")
        self.user.key("alt+l")
        self.closed("Question 1")
        main = self.active_window(title)
        # The four labels of the sample stand on the picture.
        wait_until("the four label boxes",
                   lambda: (len(self.reader.find_all(main, "text")) == 4,
                            [a.name for a in self.reader.find_all(main, "text")]))
        # Mouse positions are measured from the corner below the menu bar;
        # the maximised window's contents start at the screen's corner.
        bar = self.reader.find_all(main, "menu bar")[0]
        x, y, _, height = self.inside(bar)
        left, top = x, y + height
        # Anchor at (120, 60) of the picture; the box follows the pointer,
        # and a click at (200, 40), away from the box, fixes it.
        self.user.click(left + 120, top + 60)
        wait_until("a fifth box",
                   lambda: (len(self.reader.find_all(main, "text")) == 5,
                            [a.name for a in self.reader.find_all(main, "text")]))
        box = self.reader.find(main, "text", "Label 5")
        self.user.move(left + 160, top + 100)
        # Beside the pointer, 500 twips to its right.
        wait_until("the box beside the pointer",
                   lambda: (self.inside(box)[0] == left + 193, self.inside(box)))
        self.user.click(left + 200, top + 40)
        # The box, fixed, takes the typing; Enter in it is the OK of placing.
        self.reader.wait_focus(title, "text", "Label 5")
        self.user.type("sky")
        self.user.key("Return")
        self.no_message()
        self.active_window("Question 1")
        self.user.key("alt+o")
        self.closed("Question 1")

    def save_the_test(self):
        self.step("File > Save Test: the label where the pointer put it")
        main = self.active_window(MAIN + "Plant Parts")
        self.panels(main, {4: "Questions: 1", 5: "Marks: 5"})
        self.menu("&File", "&Save Test")
        # Twips, 15 to a pixel: the anchor (1800, 900); the line's end 500
        # beyond the box's click at (3000, 600), where the box stands, its
        # top half a box above the line.
        wait_until('"Plant Parts.tst" with the fifth label',
                   lambda: (b"sky" in self.file_bytes("Plant Parts.tst"), ""))
        lines = self.file_bytes("Plant Parts.tst").decode().split("\r\n")
        at = lines.index("sky")
        expect("the fifth label", ["sky", " 1800", " 3500", " 900", " 600", " 457", " 3500", "|",
                                   "||"], lines[at:at + 9])


def damaged_file(desk, program, work):
    """A damaged test given on the command line: the message, and the
    program going on with the empty test."""
    harness.step("quorrix Broken.tst: the message, then the empty test")
    with open(os.path.join(work, "Broken.tst"), "wb") as f:
        f.write(crlf(" 2", " 0", " 1", "DC", "only the question"))
    proc = desk.start_program(program, "/", os.path.join(work, "Broken.tst"))
    session = Wayland(desk, proc, work)
    box = session.active_window("Error")
    expect("the message", ['The test "Broken" could not be loaded from "Broken.tst": the file '
                           'ends at line 5 without its end line "||". Nothing was changed.'],
           [t for t in session.reader.names(box, "label") if "Broken" in t])
    session.user.key("Return")
    session.closed("Error")
    main = session.active_window(MAIN + "UnNamed")
    session.panels(main, {4: "Questions: 0", 5: "Marks: 0"})
    session.active_window(MAIN + "UnNamed")
    session.exit_program()


def prepare(program, module, samples, folder):
    return harness.copy_samples(program, samples, folder) + [os.path.abspath(module)]


def inside(program, module, folder):
    work = os.path.join(folder, "work")

    def scenario(desk):
        # Started from another folder: the test's folder becomes the working
        # folder.
        proc = desk.start_program(program, folder, os.path.join(work, "Arithmetic.tst"))
        Wayland(desk, proc, work).run()
        damaged_file(desk, program, work)

    return harness.run(Compositor(folder, module), scenario, "the Wayland run")


if __name__ == "__main__":
    sys.exit(harness.main(sys.argv, __doc__, inside, RUN_TIMEOUT, prepare=prepare,
                          prefix="quorrix-wayland-"))
