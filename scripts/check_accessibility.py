#!/usr/bin/python3
"""Reads Quorrix the way a screen reader does, over the accessibility bus.

Started by scripts/check-accessibility.sh with Quorrix running in a folder
that holds the sample tests. Every step is taken with the keyboard alone
(xdotool sends the keys, as a user without a mouse presses them), and every
check reads what a screen reader would announce: names, descriptions,
states and the focus. Prints one line per check; the exit status is the
number of failed checks.
"""

import subprocess
import sys
import time

import pyatspi

failures = 0


def check(ok, what):
    global failures
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures += 1
    return ok


def wait_for(condition, seconds=10.0):
    """The first true value of condition() within the time, else None."""
    end = time.monotonic() + seconds
    while True:
        try:
            value = condition()
        except Exception:  # an object went away while it was read
            value = None
        if value or time.monotonic() > end:
            return value
        time.sleep(0.1)


def key(*keys):
    for k in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True)
        time.sleep(0.25)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    time.sleep(0.2)


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def walk(obj):
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)


def find(root, role=None, name=None, only_showing=True):
    for obj in walk(root):
        if role is not None and obj.getRoleName() != role:
            continue
        if name is not None and obj.name != name:
            continue
        if only_showing and not showing(obj):
            continue
        return obj
    return None


def find_all(root, role, only_showing=True):
    return [o for o in walk(root) if o.getRoleName() == role and (showing(o) or not only_showing)]


def window(app, name):
    """A shown top-level window of the program, by its caption."""
    for w in app:
        if w is not None and w.name == name and showing(w):
            return w
    return None


def focused(app):
    for obj in walk(app):
        if obj.getState().contains(pyatspi.STATE_FOCUSED):
            return obj
    return None


def list_focused(app):
    """The Load Test list, or its entry, with the focus."""
    return focused_is(app, "list item") or focused_is(app, "list", "Tests")


def focused_is(app, role, name=None):
    f = focused(app)
    return f if f and f.getRoleName() == role and (name is None or f.name == name) else None


def text_of(obj):
    try:
        t = obj.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return obj.name


def message_box(app, title):
    for w in app:
        if w is not None and w.name == title and showing(w):
            return w
    return None


def message_text(box):
    return " ".join(o.name for o in walk(box) if o.getRoleName() == "label" and o.name)


def main():
    app = wait_for(
        lambda: next(
            (a for a in pyatspi.Registry.getDesktop(0) if a and a.name.lower() == "quorrix"), None
        ),
        30,
    )
    if not check(app is not None, 'the application "quorrix" is on the accessibility bus'):
        return 1

    # The main window and its status panels, named by their texts.
    main_window = wait_for(lambda: window(app, "Quorrix - UnNamed"))
    check(main_window is not None, 'main window "Quorrix - UnNamed"')
    status = find(main_window, role="status bar")
    panels = find_all(status, "label") if status else []
    check(len(panels) == 5, "the status bar has five panels")
    check(all(p.description for p in panels), "every panel has a description: "
          + ", ".join(repr(p.description) for p in panels))
    check([p.name for p in panels[3:]] == ["Questions: 0", "Marks: 0"],
          "panels 4 and 5 read " + ", ".join(repr(p.name) for p in panels[3:]))

    # The editor, opened by Test > Edit Test: its boxes by their captions.
    key("alt+t", "e")
    editor = wait_for(lambda: window(app, "Question 1"))
    check(editor is not None, 'Alt+T, E opens the editor "Question 1"')
    if editor is None:
        return failures
    combo = wait_for(lambda: focused_is(app, "combo box"))
    check(combo is not None and combo.description == "Kind of question",
          "the focus is on the kind list: %r, described %r"
          % (combo and combo.name, combo and combo.description))
    boxes = [o.name for o in find_all(editor, "text")]
    check(boxes == ["Question:", "Answer:"], "Direct Question boxes: %r" % boxes)
    buttons = sorted(o.name for o in find_all(editor, "push button"))
    check(buttons == ["Goto Question...", "Next", "OK", "Previous"], "buttons: %r" % buttons)

    key("Down")
    wait_for(lambda: find(editor, role="text", name="Incorrect Choice 11:"))
    boxes = [o.name for o in find_all(editor, "text")]
    expected = ["Question:", "Correct Answer:"] + ["Incorrect Choice %d:" % k for k in range(1, 12)]
    check(boxes == expected, "Multiple Choice boxes: %r" % boxes)
    check(wait_for(lambda: focused_is(app, "text", "Question:")) is not None,
          'the kind switch puts the focus in "Question:"')
    type_text("What is 2 + 3?")
    for answer in ("5", "4", "6"):
        key("Tab")
        type_text(answer)
    key("Return")
    editor = wait_for(lambda: window(app, "Question 2"))
    check(editor is not None, 'Enter stores the question and shows "Question 2"')
    check(wait_for(lambda: panels[3].name == "Questions: 2"), "panel 4 reads %r" % panels[3].name)
    key("End")
    check(wait_for(lambda: [o.name for o in find_all(editor, "text")] == ["Picture File Name:"]),
          'Labelling box: "Picture File Name:"')
    # Back to the kind list, and to Direct Question, whose empty question
    # OK leaves unstored.
    key("shift+Tab", "Home")
    check(wait_for(lambda: [o.name for o in find_all(editor, "text")] == ["Question:", "Answer:"]),
          "Shift+Tab, Home: Direct Question again")
    key("alt+o")
    check(wait_for(lambda: window(app, "Question 2") is None), "Alt+O, the editor's OK, closes it")

    # A run of that question: the focus is on an option, the arrow keys walk
    # the choices, Enter marks, and the mark is told on the option itself.
    key("alt+t", "r")
    option = wait_for(lambda: focused_is(app, "radio button"))
    check(option is not None, "the run puts the focus on an option: %r" % (option and option.name))
    for _ in range(4):
        f = focused(app)
        if f is None or f.name == "5":
            break
        key("Down")
    check(focused(app).name == "5", "the arrow keys reach the choice 5")
    key("Return")
    marked = wait_for(lambda: focused(app).description)
    check(marked == "Right", "the chosen option is described %r" % marked)
    check(find(main_window, name="Right") is not None, 'the tick is named "Right"')
    check(wait_for(lambda: panels[1].name.startswith("Correct 1")), "panel 2 reads %r" % panels[1].name)
    box = wait_for(lambda: message_box(app, "Marks"))
    check(box is not None and "You got 1 out of 1(100%)" in message_text(box),
          "the score is told: %r" % (box and message_text(box)))
    key("Return")
    wait_for(lambda: message_box(app, "Marks") is None)

    # Saving and opening again.
    key("alt+f", "a")
    heading = wait_for(lambda: focused_is(app, "text", "Give a Heading for your Test:"))
    check(heading is not None, 'Save Test As puts the focus in "Give a Heading for your Test:"')
    type_text("Screen Reader")
    key("Return")
    check(wait_for(lambda: window(app, "Quorrix - Screen Reader")) is not None,
          'Enter saves it: "Quorrix - Screen Reader"')
    key("alt+f", "n")
    check(wait_for(lambda: window(app, "Quorrix - UnNamed")) is not None, "New Test empties it")
    key("alt+f", "o")
    entry = wait_for(lambda: list_focused(app))
    load = window(app, "Load Test")
    names = [o.name for o in find_all(load, "list item")] if load else []
    check(names == ["Arithmetic", "General Knowledge", "Plant Parts", "Screen Reader"],
          "Open Test lists %r, the focus on %r" % (names, entry and entry.name))
    key("End", "Return")
    check(wait_for(lambda: window(app, "Quorrix - Screen Reader")) is not None,
          "End, Enter opens the saved test")
    check(wait_for(lambda: panels[3].name == "Questions: 2"), "panel 4 reads %r" % panels[3].name)

    # A sample of direct questions: one right, one wrong, then Stop Test.
    key("alt+f", "o")
    wait_for(lambda: list_focused(app))
    key("Home", "Return")
    wait_for(lambda: window(app, "Quorrix - Arithmetic"))
    key("alt+t", "r")
    answer = wait_for(lambda: focused_is(app, "text", "Answer"))
    check(answer is not None, 'the run puts the focus in the box "Answer"')
    type_text("15")
    key("Return")
    check(wait_for(lambda: focused(app).description == "Right"), 'a right answer: "Right"')
    wait_for(lambda: find(main_window, role="label", name="What is 12 - 5?"))
    check(wait_for(lambda: focused_is(app, "text", "Answer")) is not None,
          "the next question has the focus in the answer box")
    type_text("8")
    key("Return")
    told = wait_for(lambda: focused(app).description)
    check(told == "Wrong, the answer is 7", "a wrong answer: %r" % told)
    right = find(main_window, role="label", name="7")
    check(right is not None and right.description == "Right answer",
          "the right answer is shown and read: %r" % ((right and (right.name, right.description)),))
    check(find(main_window, name="Wrong") is not None, 'the cross is named "Wrong"')
    key("alt+t", "s")
    box = wait_for(lambda: message_box(app, "Marks"))
    check(box is not None and "You got 1 out of 2(50%)" in message_text(box),
          "Stop Test tells the score: %r" % (box and message_text(box)))
    key("Return")
    wait_for(lambda: message_box(app, "Marks") is None)

    # The labelling sample: the label boxes by number, one Tab apart.
    key("alt+f", "o")
    wait_for(lambda: list_focused(app))
    key("End", "Up", "Return")
    wait_for(lambda: window(app, "Quorrix - Plant Parts"))
    key("alt+t", "r")
    for k, label in enumerate(["petal", "stem", "leaf", "root"], start=1):
        if k > 1:
            key("Tab")
        box = wait_for(lambda: focused_is(app, "text", "Label %d" % k))
        check(box is not None, 'the focus is in "Label %d"' % k)
        type_text(label)
    key("Return")
    boxes = [o for o in find_all(main_window, "text") if o.name.startswith("Label ")]
    check([b.description for b in boxes] == ["Right"] * 4,
          "each label box is described %r" % [b.description for b in boxes])
    box = wait_for(lambda: message_box(app, "Marks"))
    check(box is not None and "You got 4 out of 4(100%)" in message_text(box),
          "the score is told: %r" % (box and message_text(box)))
    key("Return")
    return failures


if __name__ == "__main__":
    result = main()
    print("%d check(s) failed" % result if result else "every check passed")
    sys.exit(min(result, 100))
