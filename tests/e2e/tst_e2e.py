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
import sys
import time

# The helpers beside this file are imported from the sources; no bytecode is
# left among them.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
from desktop import Failure, wait_until  # noqa: E402
from harness import MAIN, clock_seconds, crlf, expect  # noqa: E402

# Start-up to exit takes about half a minute; a sanitizer build is slower.
RUN_TIMEOUT = 150


class EndToEnd(harness.Session):
    """The whole scenario, one user at the program from start-up to File >
    Exit."""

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
        self.window_of_kind("Help", "frame")
        self.active_window("Help")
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
        # The arrow key picks the next kind and the list keeps the focus;
        # Tab leads on to the question.
        self.user.key("Down")
        self.reader.wait_focus("Question 2", "combo box")
        self.user.key("Tab")
        self.reader.wait_focus("Question 2", "text", "Question:")
        self.layout(editor, ["Question:", "Correct Answer:"] +
                    [f"Incorrect Choice {n}:" for n in range(1, 12)])

        self.step("a message asked from the editor gives the editor the focus back")
        self.user.key("shift+Tab")
        self.reader.wait_focus("Question 2", "combo box")
        self.user.key("Down")
        self.layout(editor, ["Picture File Name:"],
                    ["Goto Question...", "Labels", "Browse...", "Previous", "OK", "Next"])
        self.user.key("Tab")
        self.reader.wait_focus("Question 2", "text", "Picture File Name:")
        self.user.type("nowhere.bmp")
        self.user.key("Return")
        self.message_closed("Error", "Image does not exist!")
        self.editor_has_the_keys("Question 2", "text", "Picture File Name:")
        self.user.key("shift+Tab")
        self.reader.wait_focus("Question 2", "combo box")
        self.user.key("Up")
        self.reader.wait_focus("Question 2", "combo box")
        self.user.key("Tab")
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

    def ask_for_incorrect_questions(self):
        self.step("File > Save Incorrect Questions, Cancel: to be offered after the run")
        self.menu("&File", "Save &Incorrect Questions")
        dialog = self.reader.window("Save As")
        # The heading typed last is still there.
        expect("the heading in the Save As window", "My Test",
               self.reader.find_all(dialog, "text")[0].queryText().getText(0, -1))
        self.click(self.reader.find(dialog, "push button", "Cancel"))
        self.closed("Save As")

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
            raise Failure(f"the clock read {self.clock[-1]!r} at the last answer, "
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


def inside(program, folder):
    return harness.run_at_work(program, folder, EndToEnd, "the end-to-end run")


if __name__ == "__main__":
    sys.exit(harness.main(sys.argv, __doc__, inside, RUN_TIMEOUT))
