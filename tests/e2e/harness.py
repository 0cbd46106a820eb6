# SPDX-License-Identifier: GPL-3.0-or-later
"""What every end-to-end script of Quorrix does around its own scenario.

A script is started twice. Started by ctest or by hand, main() prepares a
fresh folder (the sample tests copied into it, or what the script needs)
and starts the script again, --inside, under the supervisor of desktop.py.
Inside, run() starts the private desktop, runs the scenario on it, ends the
desktop and prints the one line the run is judged by: "PASS: ..." or
"FAIL: ...", with the program's output after a failure.

Session is one user at the program: the looks and presses that scenarios
share, from waiting for the main window to File > Exit and the program's
exit status.
"""

import inspect
import os
import re
import shutil
import subprocess
import sys
import tempfile

import desktop
from desktop import Failure, Stopped, wait_until

MAIN = "Quorrix - "
SCREEN = (1280, 1024)
# The program waits 1.5 s after marking an answer before the next question.
NEXT_QUESTION_TIMEOUT = 15

# The sample tests: their questions and marks; and the test written from
# the wrongly answered questions of "Arithmetic".
TESTS = {"Arithmetic": (8, 8), "Arithmetic Mistakes": (2, 2), "General Knowledge": (6, 6),
         "Plant Parts": (1, 4)}


def expect(what, expected, seen):
    if seen != expected:
        raise Failure(f"{what}: expected {expected!r}, saw {seen!r}")


def crlf(*lines):
    """The bytes of a file of these lines, each ended by CR LF."""
    return "".join(line + "\r\n" for line in lines).encode("utf-8")


def access_key(caption):
    """The access key of a caption: the letter after its "&"."""
    return caption[caption.index("&") + 1].lower()


def clock_seconds(text):
    """The seconds on the run clock: "00:00:00" at the start,
    then hours:minutes:seconds without leading zeros."""
    m = re.fullmatch(r"00:00:00|(\d+):(\d+):(\d+)", text)
    if not m:
        raise Failure(f"the clock: expected h:m:s, saw {text!r}")
    return 0 if m[1] is None else int(m[1]) * 3600 + int(m[2]) * 60 + int(m[3])


def step(text):
    """Names the step about to run, so that a failure is read in its place."""
    print(f"-- {text}", flush=True)


# --- The two starts of a script -----------------------------------------------


def copy_samples(program, samples, folder):
    """The usual preparation: the sample tests in a working folder of their
    own, as `make run` gives them to a first start."""
    shutil.copytree(os.path.abspath(samples), os.path.join(folder, "work"))
    return [os.path.abspath(program)]


def main(argv, doc, inside, timeout, prepare=copy_samples, prefix="quorrix-e2e-"):
    """The command line of a script: prepare's arguments but the folder.

    prepare(*arguments, folder) readies the fresh folder and gives the
    arguments of inside, which runs in the second start as
    inside(*those, folder). A Failure in prepare fails the run at once.
    Gives the exit status: 2 for a wrong command line."""
    inner = len(inspect.signature(inside).parameters)
    if len(argv) == inner + 2 and argv[1] == "--inside":
        return inside(*argv[2:])
    if len(argv) != len(inspect.signature(prepare).parameters):
        print(doc)
        return 2
    with tempfile.TemporaryDirectory(prefix=prefix) as folder:
        try:
            arguments = prepare(*argv[1:], folder)
        except Failure as fault:
            print(f"FAIL: {fault}")
            return 1
        return desktop.supervise(
            [sys.executable, os.path.abspath(argv[0]), "--inside", *arguments, folder],
            desktop.private_environment(folder), timeout)


def tell_program_output(desk):
    output = desk.program_output().strip()
    if output:
        print("The program's output:\n" + output)


def run(desk, scenario, passed, tell=tell_program_output):
    """The second start: the desktop started, scenario(desk) on it, and the
    desktop ended. passed is the text of the PASS line, or a function of
    what scenario gave that gives the exit status and the line to print.
    After a failure, tell(desk) prints what helps to see why."""
    desktop.stop_on_signals()
    with desk:
        try:
            desk.start()
            outcome = scenario(desk)
        except (Failure, Stopped) as fault:
            print(f"FAIL: {fault}" if isinstance(fault, Failure) else f"FAIL: stopped by {fault}")
            tell(desk)
            return 1
    status, line = passed(outcome) if callable(passed) else (0, "PASS: " + passed)
    print(line)
    return status


def run_at_work(program, folder, scenario, passed, screen=SCREEN):
    """The second start of a script whose scenario begins with the program
    just started on an X desktop of that screen size, in the working folder
    of the samples: scenario is a Session class, and its run() runs."""
    work = os.path.join(folder, "work")
    return run(desktop.Desktop(folder, width=screen[0], height=screen[1]),
               lambda desk: scenario(desk, desk.start_program(program, work), work).run(),
               passed)


# --- One user at the program --------------------------------------------------


class Session:
    """One user at the program, with the keyboard and mouse of user (on X
    by default) and a screen reader. The steps of a scenario share the
    program, its windows and its working folder."""

    def __init__(self, desk, program, work, user=None):
        self.desk = desk
        self.program = program
        self.work = work
        self.user = user or desktop.User(desk.env)
        self.reader = desktop.ScreenReader(program.pid)
        self.clock = []  # readings of the clock during the present run

    step = staticmethod(step)

    # --- Looking and pressing ---------------------------------------------

    def active_window(self, title, timeout=10.0):
        """Waits up to timeout for the window of that title, then for it to
        be the active window, which the window manager or the compositor
        makes a new window and the one below when a window closes."""
        window = self.reader.window(title, timeout)
        wait_until(f'the window "{title}" active',
                   lambda: (self.reader.has(window, "active"), self.reader.focus()))
        return window

    def title_bar(self, title):
        """Waits for the title bar of the window with the focus to read so."""
        wait_until(f'the title bar "{title}"',
                   lambda: (self.user.active_window_title() == title,
                            self.user.active_window_title()))

    def main_window(self, title):
        """Waits for the main window under that title to be the active
        window, as its title bar shows, so that the keys go to it."""
        window = self.active_window(title)
        self.title_bar(title)
        return window

    def window_of_kind(self, title, role):
        """Waits for the window of that title and checks the kind of window
        it tells a screen reader it is: "frame" or "dialog"."""
        window = self.reader.window(title)
        expect(f'the role of the window "{title}"', role, self.reader.role(window))
        return window

    def closed(self, title):
        wait_until(f'the window "{title}" closed',
                   lambda: (title not in self.reader.window_titles(),
                            self.reader.window_titles()))

    def message_closed(self, title, text):
        """Reads the message box of that title and closes it with Enter."""
        box = self.reader.window(title)
        expect(f'the message "{title}"', True, text in self.reader.names(box, "label"))
        self.reader.wait_focus(title, "push button", "OK")
        self.user.key("Return")
        self.closed(title)

    def editor_has_the_keys(self, title, role, name):
        """The editor is the active window again, its control has the focus
        again, and the title bar says so."""
        self.reader.wait_focus(title, role, name)
        self.title_bar(title)

    def panels(self, window, expected, timeout=10.0):
        """Waits until the status panels read as expected: a dict from panel
        number (1 to 5) to its text, or to a pattern for the clock."""

        def probe():
            seen = self.reader.panels(window)
            if len(seen) != 5:
                return False, seen
            for n, want in expected.items():
                text = seen[n - 1]
                if not (want.fullmatch(text) if isinstance(want, re.Pattern) else want == text):
                    return False, seen
            return True, seen

        shown = {n: getattr(want, "pattern", want) for n, want in expected.items()}
        seen = wait_until(f"the status panels {shown}", probe, timeout)
        self.clock.append(seen[0])
        return seen

    def layout(self, editor, boxes, buttons=None):
        """Waits until the editor shows these text boxes, named by their
        captions, and these buttons, in reading order."""

        def probe():
            seen = (self.reader.names(editor, "text"), self.reader.names(editor, "push button"))
            return seen[0] == boxes and buttons in (None, seen[1]), seen

        wait_until(f'the boxes {boxes} and the buttons {buttons} of "{editor.name}"', probe)

    def question_shown(self, window, question):
        wait_until(f'the question "{question}"',
                   lambda: (question in self.reader.names(window, "label"),
                            self.reader.names(window, "label")),
                   NEXT_QUESTION_TIMEOUT)

    def marked(self, title, role, name, right_answer):
        """After marking: the answered control keeps the focus and tells the
        mark in its description, and the one mark shown, the tick or the
        cross, is named by it. right_answer is None when the answer was
        right."""
        main = self.reader.window(title)
        told = "Right" if right_answer is None else "Wrong, the answer is " + right_answer
        mark = "Right" if right_answer is None else "Wrong"

        def probe():
            control = self.reader.focused_control()
            focused = None if control is None else (self.reader.role(control), control.name,
                                                    control.description)
            marks = [a.name for a in self.reader.find_all(main) if a.name in ("Right", "Wrong")]
            return focused == (role, name, told) and marks == [mark], (focused, marks)

        wait_until(f'the {role} "{name}" focused and described "{told}", and the mark "{mark}"',
                   probe)

    def menu(self, menu, item):
        """Chooses a menu item by the access keys of the captions ("&File",
        "&Open Test"), with a look that the menu is open between the keys."""
        self.user.key("alt+" + access_key(menu))
        name = item.replace("&", "")
        wait_until(f'the menu item "{name}" on screen',
                   lambda: (any(self.reader.find_all(w, "menu item", name)
                                for w in self.reader.windows()),
                            self.reader.window_titles()))
        self.user.key(access_key(item))

    def boxes(self, window):
        """(name, text) of each text box on screen, in reading order."""
        return [(b.name, b.queryText().getText(0, -1))
                for b in self.reader.find_all(window, "text")]

    def descriptions(self, window, role):
        """(name, description) of each control of that role on screen."""
        return [(a.name, a.description) for a in self.reader.find_all(window, role)]

    def click(self, acc):
        self.user.click(*self.reader.center(acc))

    def file_bytes(self, name):
        path = os.path.join(self.work, name)
        if not os.path.exists(path):
            raise Failure(f'the file "{name}" is not in the working folder, which holds '
                          f"{sorted(os.listdir(self.work))}")
        with open(path, "rb") as f:
            return f.read()

    # --- Steps that scenarios share -----------------------------------------

    def open_test(self, heading, by):
        """Opens the test with Open Test, choosing it in the list by "click",
        by "typing" its heading, with "Down" one entry at a time from the
        first, or with "End" as the last entry."""
        self.step(f'File > Open Test: "{heading}" chosen by {by}, Enter')
        self.menu("&File", "&Open Test")
        dialog = self.window_of_kind("Load Test", "dialog")
        # An entry for each test in the working folder, by its heading.
        tests = [f[:-4] for f in os.listdir(self.work) if f.endswith(".tst")]
        entries = self.reader.names(dialog, "list item")
        expect("the tests listed", sorted(tests), sorted(entries))

        def chosen(entry):
            def probe():
                picked = [i.name for i in self.reader.find_all(dialog, "list item")
                          if self.reader.has(i, "selected")]
                return picked == [entry], picked

            wait_until(f'"{entry}" alone chosen in the list', probe)

        if by == "click":
            self.click(self.reader.find(dialog, "list item", heading))
        else:
            # The list has the focus on its first entry, none chosen.
            self.reader.wait_focus("Load Test", "list item")
        if by == "typing":
            # Typing a heading picks it, as in any list.
            self.user.type(heading)
        elif by == "Down":
            # Home chooses the entry with the focus, the first; each Down
            # the entry below it.
            self.user.key("Home")
            chosen(entries[0])
            for entry in entries[1:entries.index(heading) + 1]:
                self.user.key("Down")
                chosen(entry)
        elif by == "End":
            expect("the last entry", heading, entries[-1])
            self.user.key("End")
        chosen(heading)
        self.user.key("Return")
        self.closed("Load Test")
        main = self.main_window(MAIN + heading)
        questions, marks = TESTS[heading]
        self.panels(main, {1: "", 2: "", 3: "", 4: f"Questions: {questions}",
                           5: f"Marks: {marks}"})

    def start_run(self, heading):
        self.clock = []
        self.menu("&Test", "&Run Test")
        main = self.reader.window(MAIN + heading)
        questions, marks = TESTS[heading]
        self.panels(main, {1: re.compile(r"00:00:00|0:0:\d+"), 2: "Correct 0 (0%)",
                           3: "Done 0 (0%)", 4: f"Questions: {questions}",
                           5: f"Marks: {marks}"})

    def answer(self, title, question, typed, right_answer, panels):
        """Answers the question on screen with Enter and checks the marking;
        right_answer is None when the typed answer is right."""
        main = self.reader.window(title)
        self.question_shown(main, question)
        # The answer box takes the keys as soon as the question is shown.
        self.reader.wait_focus(title, "text", "Answer")
        self.user.type(typed)
        self.user.key("Return")
        self.panels(main, panels)
        self.marked(title, "text", "Answer", right_answer)
        if right_answer is not None:
            # The right answer is revealed for the moment before the next
            # question, read by its text and described as the right one.
            def revealed():
                told = self.descriptions(main, "label")
                return (right_answer, "Right answer") in told, told

            wait_until(f'the right answer "{right_answer}" revealed', revealed)

    def choose(self, title, question, choice, right_answer, panels):
        """Walks the choices with the arrow keys to choice, marks it with
        Enter and checks the marking; right_answer is None when the choice is
        right."""
        main = self.reader.window(title)
        self.question_shown(main, question)
        # A choice takes the keys as soon as the question is shown; the
        # choices are offered in a mixed order.
        at = self.reader.wait_focus(title, "radio button")[2]
        choices = self.reader.names(main, "radio button")
        if choice not in choices:
            raise Failure(f'no choice "{choice}" on screen; the choices there: {choices}')
        # Down to the last choice, then Up to the one to choose, a choice a
        # key: from the first choice the keys walk the whole column.
        for n in range(choices.index(at) + 1, len(choices)):
            self.user.key("Down")
            self.reader.wait_focus(title, "radio button", choices[n])
        for n in range(len(choices) - 2, choices.index(choice) - 1, -1):
            self.user.key("Up")
            self.reader.wait_focus(title, "radio button", choices[n])
        self.user.key("Return")
        self.panels(main, panels)
        self.marked(title, "radio button", choice, right_answer)

    def score(self, right, done, percent):
        """Reads the score message, checks it against the clock and closes it
        with Enter; gives the seconds it names."""
        box = self.reader.window("Marks", timeout=NEXT_QUESTION_TIMEOUT)
        texts = self.reader.names(box, "label")
        pattern = re.compile(rf"You got {right} out of {done}\({percent}%\) in (\d+:\d+:\d+)")
        found = [m for m in map(pattern.fullmatch, texts) if m]
        if not found:
            raise Failure(f'the score message: expected "{pattern.pattern}", saw {texts}')
        seconds = clock_seconds(found[0][1])
        # Panel 1 counted the same run, second by second.
        readings = [clock_seconds(c) for c in self.clock]
        if readings != sorted(readings) or seconds < readings[-1]:
            raise Failure(f"the score message gives {found[0][1]} after the clock "
                          f"read {self.clock}")
        self.reader.wait_focus("Marks", "push button", "OK")
        self.user.key("Return")
        self.closed("Marks")
        return seconds

    def exit_program(self):
        """File > Exit, and the program ending well within 30 s."""
        self.step("File > Exit")
        self.menu("&File", "E&xit")
        try:
            status = self.program.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("the program still ran 30 s after File > Exit") from None
        output = self.desk.program_output()
        # A sanitizer build reports here what it found.
        if status != 0 or re.search(r"Sanitizer|runtime error", output):
            raise Failure(f"the program ended with status {status}")
