#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Quorrix through the Orca screen reader: what a student who cannot see the
screen hears.

    tst_orca.py <quorrix program> <samples folder>

Orca listens on the private desktop of the end-to-end tests and writes what
it speaks to its debug log (tests/e2e/orca.py). The run opens each sample
test with the keyboard and takes it: the direct questions of "Arithmetic",
the choices of "General Knowledge" and the labels of "Plant Parts". In Orca's
log it checks that Load Test speaks the entry with the focus, that each
question is spoken with its number and the count, each mark with the right
answer, and the score. Without Orca installed it says SKIP and passes.
"""

import os
import shutil
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402
import harness  # noqa: E402
import orca  # noqa: E402
from harness import MAIN  # noqa: E402

# Orca's start and three runs with their pauses take about two minutes.
RUN_TIMEOUT = 300
# Orca may lag well behind the program on a loaded machine.
HEAR_TIMEOUT = 30

ARITHMETIC = [("What is 7 + 8?", "15", "15"), ("What is 12 - 5?", "8", "7"),
              ("What is 6 x 7?", "42", "42"), ("What is 81 / 9?", "9", "9"),
              ("What is 15 + 27?", "32", "42"), ("What is 100 - 36?", "64", "64"),
              ("What is 9 x 8?", "72", "72"), ("What is half of 50?", "25", "25")]
GENERAL_KNOWLEDGE = [("Which planet is closest to the Sun?", "Mercury"),
                     ("How many continents are there?", "7"),
                     ("What is the largest ocean on Earth?", "Pacific"),
                     ("Which gas do plants take in from the air?", "carbon dioxide"),
                     ("How many sides has a hexagon?", "6"),
                     ("Which is the longest river in Africa?", "Nile")]
# What each box is told, what is typed in it, and its right answer.
PLANT_PARTS = [("upper centre", "petal", "petal"), ("centre", "stem", "stem"),
               ("centre", "stalk", "leaf"), ("lower centre", "root", "root")]


def mark(typed, right):
    return "Right." if typed == right else f"Wrong. The answer is {right}."


class Listening(harness.Session):
    def __init__(self, desk, program, work, log):
        super().__init__(desk, program, work, orca.PacedKeys(desk.env))
        self.log = log
        self.said = []

    def hear(self, start, text):
        """Waits for Orca to say the text since start, and keeps it."""
        said = self.log.hear(start, text, timeout=HEAR_TIMEOUT)
        self.said.append(next(u for u in said if text in u))
        return said

    def run(self):
        self.active_window(MAIN + "UnNamed", timeout=30)
        self.log.settle(0)
        self.take("Arithmetic", "Home", self.arithmetic, "You got 6 out of 8(75%)")
        self.take("General Knowledge", "Down", self.general_knowledge, None)
        self.take("Plant Parts", "End", self.plant_parts, "You got 3 out of 4(75%)")
        return self.said

    def take(self, heading, key, questions, score):
        self.step(f'File > Open Test: the first entry spoken; "{heading}" chosen by {key}')
        start = self.log.size()
        self.menu("&File", "&Open Test")
        self.active_window("Load Test")
        # The list opens with the focus on its first entry, which is spoken.
        self.hear(start, "Arithmetic.")
        self.user.key(key, "Return")
        self.closed("Load Test")
        self.main_window(MAIN + heading)
        self.log.settle(self.log.size(), quiet=0.5)

        self.step(f"Test > Run Test: {heading}")
        start = self.log.size()
        self.menu("&Test", "&Run Test")
        start = questions(start)
        box = self.reader.window("Marks", timeout=harness.NEXT_QUESTION_TIMEOUT)
        if score is None:
            texts = self.reader.names(box, "label")
            score = next((t.split(" in ")[0] for t in texts if t.startswith("You got")), "?")
        self.hear(start, score)
        self.user.key("Return")
        self.closed("Marks")
        self.main_window(MAIN + heading)

    def arithmetic(self, start):
        for n, (question, typed, right) in enumerate(ARITHMETIC, start=1):
            # The first question with the focus on the answer box, the
            # others in the same box.
            self.hear(start, f"Question {n} of 8: {question}")
            start = self.log.size()
            self.user.type(typed)
            self.user.key("Return")
            self.hear(start, mark(typed, right))
        return start

    def general_knowledge(self, start):
        for n, (question, right) in enumerate(GENERAL_KNOWLEDGE, start=1):
            self.hear(start, f"Question {n} of 6: {question}")
            # The choice with the focus is marked: right or wrong as it falls.
            chosen = self.reader.wait_focus(MAIN + "General Knowledge", "radio button")[2]
            start = self.log.size()
            self.user.key("Return")
            self.hear(start, mark(chosen, right))
        return start

    def plant_parts(self, start):
        told = [f"Label {k} of 4: {place} of the picture"
                for k, (place, _, _) in enumerate(PLANT_PARTS, start=1)]
        self.hear(start, f"Question 1 of 1: plant.bmp, 4 labels. {told[0]}")
        for k, (_, typed, _) in enumerate(PLANT_PARTS, start=1):
            if k > 1:
                start = self.log.size()
                self.user.key("Tab")
                self.hear(start, told[k - 1])
            self.user.type(typed)
        start = self.log.size()
        self.user.key("Return")
        marks = " ".join(f"Label {k}: {mark(typed, right).lower().replace('. the', '. The')}"
                         for k, (_, typed, right) in enumerate(PLANT_PARTS, start=1))
        self.hear(start, marks)
        return start


def passed(said):
    return 0, "PASS: Orca spoke " + " | ".join(said)


def inside(program, folder):
    work = os.path.join(folder, "work")

    def scenario(desk):
        log = orca.start(desk)
        return Listening(desk, desk.start_program(program, work), work, log).run()

    return harness.run(desktop.Desktop(folder), scenario, passed, orca.tell_logs)


if __name__ == "__main__":
    if "--inside" not in sys.argv and not shutil.which("orca"):
        print("SKIP: Orca is not installed (scripts/install-deps.sh installs it)")
        sys.exit(0)
    sys.exit(harness.main(sys.argv, __doc__, inside, RUN_TIMEOUT, prefix="quorrix-orca-"))
