#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Quorrix end to end, in a real window, as a user works with it.

    tst_e2e.py <quorrix program> <samples folder>

The program runs on a virtual X server with a window manager, in a fresh
working folder seeded with the sample tests as `make run` seeds work/. The
run opens the help and closes it, writes a test in the editor and saves it,
opens a sample test, takes it with two answers wrong, saves the wrongly
answered questions when the program offers it, opens them and practises
them, walks the choices of the multiple-choice sample with the arrow keys
and stops it, answers the labelling sample box by box, empties the test and
ends the program with File > Exit. Keys come first, as for a user without a
mouse; a few steps click.

On the way it checks what the user sees (titles, questions, status panels,
the score messages, where the keys go) and what a screen reader tells: the
kind of each window, the controls by their names and descriptions, and the
mark told on the control that was answered. It also checks the files the
program leaves in the working folder.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The helper beside this file is imported from the sources; no bytecode is
# left among them.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402
from desktop import Failure, Stopped, wait_until  # noqa: E402

# Start-up to exit takes about half a minute; a sanitizer build is slower.
RUN_TIMEOUT = 150
# The program waits 1.5 s after marking an answer before the next question.
NEXT_QUESTION_TIMEOUT = 15

MAIN = "Quorrix - "

# The tests of the working folder: their questions and marks.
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
    """The seconds on the run clock of panel 1: "00:00:00" at the start,
    then hours:minutes:seconds without leading zeros."""
    m = re.fullmatch(r"00:00:00|(\d+):(\d+):(\d+)", text)
    if not m:
        raise Failure(f"the clock on panel 1: expected h:m:s, saw {text!r}")
    return 0 if m[1] is None else int(m[1]) * 3600 + int(m[2]) * 60 + int(m[3])


class Session:
    """One user at the program. The steps of the scenario run in order and
    share the program, its windows and its working folder."""

    def __init__(self, desk, program, work):
        self.desk = desk
        self.program = program
        self.work = work
        self.user = desktop.User(desk.env)
        self.reader = desktop.ScreenReader(program.pid)
        self.clock = []  # readings of panel 1 during the present run

    # --- Looking and pressing ---------------------------------------------

    def step(self, text):
        print(f"-- {text}", flush=True)

    def main_window(self, title):
        """Waits for the main window under that title to be the active
        window, as its title bar shows, so that the keys go to it."""
        window = self.reader.window(title)
        wait_until(f'the window "{title}" active',
                   lambda: (self.reader.has(window, "active"), self.reader.focus()))
        wait_until(f'the title bar "{title}"',
                   lambda: (self.user.active_window_title() == title,
                            self.user.active_window_title()))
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
        wait_until(f'the title bar "{title}"',
                   lambda: (self.user.active_window_title() == title,
                            self.user.active_window_title()))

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

    # --- The scenario -------------------------------------------------------

    def run(self):
        self.start_up()
        self.read_help()
        self.write_and_save_a_test()
        self.open_test("Arithmetic", by="click")
        self.ask_for_incorrect_questions()
        self.take_arithmetic()
        self.open_test("Arithmetic Mistakes", by="typing")
        self.practise_mistakes()
        self.open_test("General Knowledge", by="Down")
        self.take_general_knowledge()
        self.open_test("Plant Parts", by="End")
        self.take_plant_parts()
        self.new_test()
        self.exit_program()

    def start_up(self):
        self.step("start-up: the main window of an unnamed test")
        main = self.main_window(MAIN + "UnNamed")
        expect("the role of the main window", "frame", self.reader.role(main))
        self.panels(main, {1: "", 2: "", 3: "", 4: "Questions: 0", 5: "Marks: 0"})
        # A screen reader reads a panel by its text, and tells what it is by
        # its description.
        expect("the descriptions of the status panels",
               ["Time taken", "Marks answered right", "Marks answered", "Questions in the test",
                "Marks of the test"],
               [p.description for p in self.reader.panel_labels(main)])

    def read_help(self):
        self.step("Help > Quorrix Help: a window of its own; Alt+F4 closes it")
        self.menu("&Help", "&Quorrix Help")
        help_window = self.window_of_kind("Help", "frame")
        wait_until('the window "Help" active',
                   lambda: (self.reader.has(help_window, "active"), self.reader.focus()))
        self.user.key("alt+F4")
        self.closed("Help")
        self.main_window(MAIN + "UnNamed")

    def write_and_save_a_test(self):
        self.step("Test > Edit Test: a direct question, Next, a multiple-choice one, OK")
        self.menu("&Test", "&Edit Test")
        editor = self.window_of_kind("Question 1", "dialog")
        # The kind list has the focus, and is described by what it chooses;
        # Tab leads on to the question.
        self.reader.wait_focus("Question 1", "combo box")
        expect("the description of the kind list", "Kind of question",
               self.reader.focused_control().description)
        self.layout(editor, ["Question:", "Answer:"],
                    ["Goto Question...", "Previous", "OK", "Next"])
        self.user.key("Tab")
        self.reader.wait_focus("Question 1", "text", "Question:")
        self.user.type("What is the capital of France?")
        self.user.key("Tab")
        self.reader.wait_focus("Question 1", "text", "Answer:")
        self.user.type("Paris")
        self.user.key("alt+n")

        editor = self.reader.window("Question 2")
        self.panels(self.reader.window(MAIN + "UnNamed"), {4: "Questions: 2", 5: "Marks: 2"})
        self.reader.wait_focus("Question 2", "combo box")
        # The arrow key picks the next kind, whose layout puts the focus on
        # the question.
        self.user.key("Down")
        self.reader.wait_focus("Question 2", "text", "Question:")
        self.layout(editor, ["Question:", "Correct Answer:"] +
                    [f"Incorrect Choice {n}:" for n in range(1, 12)])

        self.step("a message asked from the editor gives the editor the focus back")
        self.user.key("shift+Tab")
        self.reader.wait_focus("Question 2", "combo box")
        self.user.key("Down")
        self.reader.wait_focus("Question 2", "text", "Picture File Name:")
        self.layout(editor, ["Picture File Name:"],
                    ["Goto Question...", "Labels", "Previous", "OK", "Next"])
        self.user.type("nowhere.bmp")
        self.user.key("Return")
        self.message_closed("Error", "Image does not exist!")
        self.editor_has_the_keys("Question 2", "text", "Picture File Name:")
        self.user.key("shift+Tab")
        self.reader.wait_focus("Question 2", "combo box")
        self.user.key("Up")
        self.reader.wait_focus("Question 2", "text", "Question:")
        self.user.type("How many legs has a spider?")
        for caption, text in (("Correct Answer:", "eight"), ("Incorrect Choice 1:", "six"),
                              ("Incorrect Choice 2:", "ten")):
            self.user.key("Tab")
            self.reader.wait_focus("Question 2", "text", caption)
            self.user.type(text)
        spider = [("Question:", "How many legs has a spider?"), ("Correct Answer:", "eight"),
                  ("Incorrect Choice 1:", "six"), ("Incorrect Choice 2:", "ten"),
                  ("Incorrect Choice 3:", "")]
        expect("the boxes of question 2", spider, self.boxes(editor)[:5])

        self.step("Goto Question... 1: the input box gives the editor the focus back")
        self.click(self.reader.find(editor, "push button", "Goto Question..."))
        self.reader.window("Goto question")
        self.reader.wait_focus("Goto question", "text")
        self.user.type("1")
        self.user.key("Return")
        self.closed("Goto question")
        # Question 1 brings back its kind's layout, whose question box takes
        # the focus.
        self.editor_has_the_keys("Question 1", "text", "Question:")

        self.step("Enter in a box, now that Next has been pressed, is Next")
        self.user.key("Return")
        editor = self.reader.window("Question 2")
        self.reader.wait_focus("Question 2", "combo box")
        # Goto stored question 2 as typed, and Next brings it back.
        wait_until("question 2 as it was stored",
                   lambda: (self.boxes(editor)[:5] == spider, self.boxes(editor)))
        # Alt+O is the editor's OK, not the main window's Options menu.
        self.user.key("alt+o")
        self.closed("Question 2")

        self.step("File > Save Test As: a heading, OK")
        self.main_window(MAIN + "UnNamed")
        self.menu("&File", "Save Test &As")
        dialog = self.window_of_kind("Save As", "dialog")
        self.reader.wait_focus("Save As", "text", "Give a Heading for your Test:")
        self.user.type("My Test")
        self.click(self.reader.find(dialog, "push button", "OK"))
        main = self.main_window(MAIN + "My Test")
        self.panels(main, {4: "Questions: 2", 5: "Marks: 2"})
        # Two questions, the editor at the second, two marks less one.
        expect('the file "My Test.tst"',
               crlf(" 2", " 1", " 1",
                    "DC", "What is the capital of France?", "Paris",
                    "MC", "How many legs has a spider?", "eight", "six", "ten", "|",
                    "||"),
               self.file_bytes("My Test.tst"))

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

    def ask_for_incorrect_questions(self):
        self.step("File > Save Incorrect Questions, Cancel: to be offered after the run")
        self.menu("&File", "Save &Incorrect Questions")
        dialog = self.reader.window("Save As")
        # The heading typed last is still there.
        expect("the heading in the Save As window", "My Test",
               self.reader.find_all(dialog, "text")[0].queryText().getText(0, -1))
        self.click(self.reader.find(dialog, "push button", "Cancel"))
        self.closed("Save As")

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
            raise Failure(f"the score message gives {found[0][1]} after the clock on panel 1 "
                          f"read {self.clock}")
        self.reader.wait_focus("Marks", "push button", "OK")
        self.user.key("Return")
        self.closed("Marks")
        return seconds

    def take_arithmetic(self):
        self.step("Test > Run Test: Arithmetic, the 2nd and the 5th answers wrong")
        title = MAIN + "Arithmetic"
        started = time.monotonic()
        self.start_run("Arithmetic")
        # The question, the answer typed, the right answer when the typed one
        # is wrong, and panels 2 and 3 after the marking.
        table = [
            ("What is 7 + 8?", "15", None, "Correct 1 (100%)", "Done 1 (12.5%)"),
            ("What is 12 - 5?", "8", "7", "Correct 1 (50%)", "Done 2 (25%)"),
            ("What is 6 x 7?", "42", None, "Correct 2 (66.6%)", "Done 3 (37.5%)"),
            ("What is 81 / 9?", "9", None, "Correct 3 (75%)", "Done 4 (50%)"),
            ("What is 15 + 27?", "32", "42", "Correct 3 (60%)", "Done 5 (62.5%)"),
            ("What is 100 - 36?", "64", None, "Correct 4 (66.6%)", "Done 6 (75%)"),
            ("What is 9 x 8?", "72", None, "Correct 5 (71.4%)", "Done 7 (87.5%)"),
            ("What is half of 50?", "25", None, "Correct 6 (75%)", "Done 8 (100%)"),
        ]
        for question, typed, right_answer, correct, done in table:
            self.answer(title, question, typed, right_answer,
                        {1: re.compile(r"\d+:\d+:\d+"), 2: correct, 3: done,
                         4: "Questions: 8", 5: "Marks: 8"})
        # Seven pauses of 1.5 s lie between the first answer and the last.
        if clock_seconds(self.clock[-1]) < 10:
            raise Failure(f"the clock on panel 1 read {self.clock[-1]!r} at the last answer, "
                          f"{time.monotonic() - started:.0f} s into the run")

        self.step("the score message, then the offer to save the wrongly answered questions")
        seconds = self.score(6, 8, 75)
        if seconds > time.monotonic() - started + 1:
            raise Failure(f"the score message gives {seconds} s for a run of "
                          f"{time.monotonic() - started:.0f} s")
        self.reader.window("Save As")
        # "rots" holds the slots answered wrongly; it is written before the
        # offer.
        expect('the file "rots"', crlf(" 1", " 4"), self.file_bytes("rots"))
        self.reader.wait_focus("Save As", "text")
        self.user.key("ctrl+a")
        self.user.type("Arithmetic Mistakes")
        self.user.key("Return")
        self.closed("Save As")
        # The test keeps its own name.
        main = self.main_window(title)
        self.panels(main, {1: "", 2: "", 3: "", 4: "Questions: 8", 5: "Marks: 8"})
        # Two questions, two marks less one.
        expect('the file "Arithmetic Mistakes.tst"',
               crlf(" 2", " 0", " 1",
                    "DC", "What is 12 - 5?", "7",
                    "DC", "What is 15 + 27?", "42",
                    "||"),
               self.file_bytes("Arithmetic Mistakes.tst"))

    def practise_mistakes(self):
        self.step("Test > Run Test: the mistakes, answered right")
        title = MAIN + "Arithmetic Mistakes"
        self.start_run("Arithmetic Mistakes")
        self.answer(title, "What is 12 - 5?", "7", None,
                    {2: "Correct 1 (100%)", 3: "Done 1 (50%)"})
        self.answer(title, "What is 15 + 27?", "42", None,
                    {2: "Correct 2 (100%)", 3: "Done 2 (100%)"})
        self.score(2, 2, 100)
        # Nothing was answered wrongly: no offer, and "rots" is empty.
        main = self.main_window(title)
        self.panels(main, {1: "", 2: "", 3: "", 4: "Questions: 2", 5: "Marks: 2"})
        expect('the file "rots" after a run without a wrong answer', b"",
               self.file_bytes("rots"))
        expect("the windows after the run", [title], self.reader.window_titles())

    def take_general_knowledge(self):
        self.step("Test > Run Test: General Knowledge by the arrow keys, a right choice and a "
                  "wrong one, then Test > Stop Test")
        title = MAIN + "General Knowledge"
        self.start_run("General Knowledge")
        self.choose(title, "Which planet is closest to the Sun?", "Mercury", None,
                    {2: "Correct 1 (100%)", 3: "Done 1 (16.6%)"})
        self.choose(title, "How many continents are there?", "5", "7",
                    {2: "Correct 1 (50%)", 3: "Done 2 (33.3%)"})
        self.menu("&Test", "&Stop Test")
        self.score(1, 2, 50)
        self.main_window(title)

    def take_plant_parts(self):
        self.step("Test > Run Test: Plant Parts, the label boxes one Tab apart")
        title = MAIN + "Plant Parts"
        self.start_run("Plant Parts")
        main = self.reader.window(title)
        labels = ["petal", "stem", "leaf", "root"]
        for k, label in enumerate(labels, start=1):
            if k > 1:
                self.user.key("Tab")
            # Each box is read by its number.
            self.reader.wait_focus(title, "text", f"Label {k}")
            self.user.type(label)
        self.user.key("Return")
        self.panels(main, {2: "Correct 4 (100%)", 3: "Done 4 (100%)"})
        # Each box tells its own mark.
        want = [(f"Label {k}", "Right") for k in range(1, len(labels) + 1)]

        def described():
            seen = self.descriptions(main, "text")
            return seen == want, seen

        wait_until(f"the label boxes described {want}", described)
        self.score(4, 4, 100)
        self.main_window(title)

    def new_test(self):
        self.step("File > New Test: an unnamed, empty test")
        self.menu("&File", "&New Test")
        main = self.main_window(MAIN + "UnNamed")
        self.panels(main, {1: "", 2: "", 3: "", 4: "Questions: 0", 5: "Marks: 0"})

    def exit_program(self):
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


def inside(program, folder, scenario, screen=(1280, 1024), passed="the end-to-end run"):
    """The run itself, inside the private session bus and process group:
    the desktop of that screen size, the program in it, and the scenario,
    called with the desktop, the program and its working folder."""
    desktop.stop_on_signals()
    work = os.path.join(folder, "work")
    with desktop.Desktop(folder, width=screen[0], height=screen[1]) as desk:
        try:
            desk.start()
            proc = desk.start_program(program, work)
            scenario(desk, proc, work)
        except (Failure, Stopped) as fault:
            print(f"FAIL: {fault}" if isinstance(fault, Failure) else f"FAIL: stopped by {fault}")
            output = desk.program_output().strip()
            if output:
                print("The program's output:\n" + output)
            return 1
    print("PASS: " + passed)
    return 0


def supervised(script, argv, doc, timeout):
    """The outer run of a script of this kind: the samples copied into a
    fresh working folder, and the script started again, --inside, under a
    private session bus that ends with it."""
    if len(argv) != 3:
        print(doc)
        return 2
    program, samples = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    with tempfile.TemporaryDirectory(prefix="quorrix-e2e-") as folder:
        # A first start finds the sample tests, as `make run` gives them.
        shutil.copytree(samples, os.path.join(folder, "work"))
        return desktop.supervise(
            [sys.executable, os.path.abspath(script), "--inside", program, folder],
            desktop.private_environment(folder), timeout)


def main(argv):
    if len(argv) == 4 and argv[1] == "--inside":
        return inside(argv[2], argv[3],
                      lambda desk, proc, work: Session(desk, proc, work).run())
    return supervised(__file__, argv, __doc__, RUN_TIMEOUT)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
