#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Quorrix started with a test, as a file manager starts it.

    tst_open_file.py <cmake> <build folder> <samples folder> <version>

The build is installed into a temporary prefix, as a user installs it. On
the command line, --help, --version and a wrong option answer without any
display. Then, on a virtual X server with a window manager, the desktop's
own library (GIO, which file managers use) is asked which program opens a
".tst" file and starts it with the file, as a double-click does: the test
opens under its heading, in its own folder. A damaged test opened the same
way is told in a message, and the program goes on with the empty test. A
test named in Latin-1, in a folder named so, opens with its name shown in
its bytes, and saves back to itself.
"""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402
import harness  # noqa: E402
from harness import MAIN, crlf, expect  # noqa: E402

RUN_TIMEOUT = 120
KIND = "application/x-quorrix-test"
# Names as archives and older systems leave them: bytes that are no UTF-8.
LATIN1_FOLDER = b"Le\xe7ons"
LATIN1_TEST = b"caf\xe9.tst"


class Launched:
    """A program started by GIO as a child of this process."""

    def __init__(self, pid):
        self.pid = pid
        self.status = None

    def poll(self):
        if self.status is None:
            done, status = os.waitpid(self.pid, os.WNOHANG)
            if done:
                self.status = os.waitstatus_to_exitcode(status)
        return self.status

    def wait(self, timeout):
        end = time.monotonic() + timeout
        while self.poll() is None:
            if time.monotonic() > end:
                raise subprocess.TimeoutExpired(str(self.pid), timeout)
            time.sleep(0.05)
        return self.status

    def end(self):
        if self.poll() is None:
            os.kill(self.pid, 15)
            self.wait(10)


def command_line(program, version):
    """The answers that need no display."""
    harness.step("quorrix --help, --version, --bogus, two files: no display needed")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}

    def run(*args):
        return subprocess.run([program, *args], env=env, capture_output=True, text=True,
                              timeout=30)

    done = run("--help")
    expect("the status of --help", 0, done.returncode)
    expect("the first line of --help", "Usage: quorrix [options] [FILE.tst]",
           done.stdout.splitlines()[0] if done.stdout else done.stderr)
    done = run("--version")
    expect("--version", (0, "Quorrix " + version + "\n", ""),
           (done.returncode, done.stdout, done.stderr))
    for args, told in ((["--bogus"], "Unknown option 'bogus'."),
                       (["a.tst", "b.tst"], "One test at a time: 2 files were given.")):
        done = run(*args)
        expect(f"quorrix {' '.join(args)}",
               (2, "", f"quorrix: {told} Try 'quorrix --help'.\n"),
               (done.returncode, done.stdout, done.stderr))


def double_click(path, env, log):
    """Opens the file as a file manager does: the default application of
    its type, started with it; its output goes to log."""
    from gi.repository import Gio, GLib

    kind, _ = Gio.content_type_guess(path, None)
    expect(f"the type of {os.path.basename(path)}", KIND, kind)
    app = Gio.AppInfo.get_default_for_type(kind, False)
    expect("the application for it", "quorrix.desktop", app and app.get_id())
    context = Gio.AppLaunchContext()
    for name, value in env.items():
        context.setenv(name, value)
    pids = []
    app.launch_uris_as_manager_with_fds(
        [Gio.File.new_for_path(path).get_uri()], context,
        GLib.SpawnFlags.SEARCH_PATH | GLib.SpawnFlags.DO_NOT_REAP_CHILD, None, None,
        lambda _app, pid, _data: pids.append(pid), None, -1, log, log)
    expect("the programs started", 1, len(pids))
    return Launched(pids[0])


def open_from_the_file_manager(desk, lessons, env):
    harness.step('a double-click on "Fractions.tst": Quorrix opens it, in its folder')
    log = os.open(desk.program_log, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o600)
    program = double_click(os.path.join(lessons, "Fractions.tst"), env, log)
    try:
        session = harness.Session(desk, program, lessons)
        main = session.main_window(MAIN + "Fractions")
        session.panels(main, {1: "", 2: "", 3: "", 4: "Questions: 8", 5: "Marks: 8"})
        # Open Test lists the tests beside it: its folder is the working one.
        session.menu("&File", "&Open Test")
        dialog = session.reader.window("Load Test")
        expect("the tests listed", ["Broken", "Decimals", "Fractions"],
               sorted(session.reader.names(dialog, "list item")))
        session.user.key("Escape")
        session.closed("Load Test")
        session.exit_program()
    finally:
        program.end()

    harness.step('a double-click on the damaged "Broken.tst": the message, then the empty test')
    program = double_click(os.path.join(lessons, "Broken.tst"), env, log)
    try:
        session = harness.Session(desk, program, lessons)
        session.message_closed("Error", 'The test "Broken" could not be loaded from '
                               '"Broken.tst": the file ends at line 5 without its end line '
                               '"||". Nothing was changed.')
        main = session.main_window(MAIN + "UnNamed")
        session.panels(main, {4: "Questions: 0", 5: "Marks: 0"})
        session.exit_program()
    finally:
        program.end()

    harness.step("a double-click on a test named in Latin-1, in a folder named so: shown with "
                 "its bytes, it opens there and saves back to itself")
    folder = os.path.join(os.fsencode(lessons), LATIN1_FOLDER)
    test = os.path.join(folder, LATIN1_TEST)
    before = os.stat(test).st_ino
    program = double_click(os.fsdecode(test), env, log)
    try:
        session = harness.Session(desk, program, os.fsdecode(folder))
        main = session.main_window(MAIN + "caf\\xE9")
        session.panels(main, {4: "Questions: 8", 5: "Marks: 8"})
        session.menu("&File", "&Open Test")
        dialog = session.reader.window("Load Test")
        expect("the tests listed", ["caf\\xE9"], session.reader.names(dialog, "list item"))
        session.user.key("Escape")
        session.closed("Load Test")
        session.menu("&File", "&Save Test")
        session.exit_program()
    finally:
        program.end()
        os.close(log)
    # A save replaces the file whole: the name keeps a new file, and no other
    # name was made.
    expect("the files of the folder", [LATIN1_TEST], os.listdir(folder))
    expect("the file saved again", True, os.stat(test).st_ino != before)


def prepare(cmake, build, samples, version, folder):
    """The build installed into the folder, its command line tried, and the
    folder of tests that the file manager shows."""
    prefix = os.path.join(folder, "prefix")
    subprocess.run([cmake, "--install", os.path.abspath(build), "--prefix", prefix], check=True,
                   stdout=subprocess.DEVNULL)
    command_line(os.path.join(prefix, "bin", "quorrix"), version)
    lessons = os.path.join(folder, "Lessons")
    os.makedirs(lessons)
    with open(os.path.join(os.path.abspath(samples), "Arithmetic.tst"), "rb") as f:
        arithmetic = f.read()
    for name in ("Fractions.tst", "Decimals.tst"):
        with open(os.path.join(lessons, name), "wb") as f:
            f.write(arithmetic)
    with open(os.path.join(lessons, "Broken.tst"), "wb") as f:
        f.write(crlf(" 2", " 0", " 1", "DC", "only the question"))
    latin1 = os.path.join(os.fsencode(lessons), LATIN1_FOLDER)
    os.makedirs(latin1)
    with open(os.path.join(latin1, LATIN1_TEST), "wb") as f:
        f.write(arithmetic)
    return [prefix]


def inside(prefix, folder):
    def scenario(desk):
        # The desktop finds the installed entry and file type, as it finds a
        # package's.
        os.environ["XDG_DATA_DIRS"] = os.path.join(prefix, "share") + ":/usr/share"
        # A file manager starts programs from wherever it runs.
        os.chdir("/")
        open_from_the_file_manager(desk, os.path.join(folder, "Lessons"), desktop.ON_X)

    return harness.run(desktop.Desktop(folder), scenario, "a test opened from outside")


if __name__ == "__main__":
    sys.exit(harness.main(sys.argv, __doc__, inside, RUN_TIMEOUT, prepare=prepare,
                          prefix="quorrix-open-file-"))
