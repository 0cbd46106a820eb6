# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for one end-to-end run of Quorrix.

Everything a run needs lives in one temporary folder and one process group:
a virtual X server (Xvfb) with a window manager (openbox), a private session
bus (dbus-run-session), the accessibility bus that a screen reader reads, and
the program itself. The supervisor, outside that group, ends the whole group
when the run ends, fails or runs out of time, so nothing is left behind.

The program is driven only as a user drives it: keys and clicks go through
the X server's test extension (xdotool), so they reach whatever window has
the focus or lies under the pointer, and what is on screen is read through
the accessibility bus (AT-SPI), as a screen reader reads it.
"""

import os
import re
import secrets
import signal
import subprocess
import sys
import threading
import time


class Failure(Exception):
    """What the user should have seen, and what was there instead."""


class Stopped(Exception):
    """The run was stopped from outside, by a signal."""


def wait_until(what, probe, timeout=10.0, interval=0.05):
    """Polls probe() until it gives (True, value) and returns the value.

    probe gives (done, seen); a Failure it raises counts as not done yet.
    On timeout the failure names what was awaited and what was last seen.
    """
    end = time.monotonic() + timeout
    while True:
        try:
            done, seen = probe()
        except Failure as fault:
            done, seen = False, str(fault)
        if done:
            return seen
        if time.monotonic() >= end:
            raise Failure(f"waited {timeout:g} s for {what}; saw {seen!r}")
        time.sleep(interval)


def stop_on_signals():
    """SIGTERM, SIGINT and SIGHUP raise Stopped, so that clean-up runs."""

    def stop(signum, _frame):
        raise Stopped(signal.Signals(signum).name)

    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, stop)


# --- The supervisor, outside the run's process group ------------------------

# dbus-daemon cannot raise its file limit without privileges and says so on
# every start; that is no fault of the run.
_NOISE = re.compile(r"Failed to set fd limit")

# Variables that would lead the run to the user's own display, buses or
# settings.
_OUTSIDE = ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
            "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM",
            "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR")


def private_environment(folder):
    """The environment of a run: nothing of the user's desktop, and a home,
    settings and runtime folder of its own inside folder."""
    env = {k: v for k, v in os.environ.items() if k not in _OUTSIDE}
    home = os.path.join(folder, "home")
    places = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
              "XDG_CACHE_HOME": os.path.join(home, ".cache"),
              "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
              "XDG_RUNTIME_DIR": os.path.join(folder, "runtime")}
    for place in places.values():
        os.makedirs(place, mode=0o700, exist_ok=True)
    env.update(places, LC_ALL="C.UTF-8")
    return env


def _group_members(pgid):
    """The processes of the group that still run (zombies are ended)."""
    members = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                # After the command in brackets: state, parent, group.
                fields = stat.read().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue
        if int(fields[2]) == pgid and fields[0] != "Z":
            members.append(int(entry))
    return members


def _end_group(pgid):
    """Ends every process of the group; gives those that would not end."""
    for sig, grace in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 5.0)):
        if not _group_members(pgid):
            return []
        try:
            os.killpg(pgid, sig)
        except ProcessLookupError:
            return []
        end = time.monotonic() + grace
        while _group_members(pgid) and time.monotonic() < end:
            time.sleep(0.05)
    return _group_members(pgid)


def supervise(command, env, timeout):
    """Runs command under a private session bus in a process group of its
    own, relays its output, and ends the whole group afterwards, also on a
    timeout or a signal. Gives the exit status, 1 for any failure here."""
    stop_on_signals()
    proc = subprocess.Popen(["dbus-run-session", "--"] + command, env=env,
                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, start_new_session=True)

    def relay():
        for raw in proc.stdout:
            line = raw.decode("utf-8", "replace")
            if not _NOISE.search(line):
                sys.stdout.write(line)
                sys.stdout.flush()

    relay_thread = threading.Thread(target=relay, daemon=True)
    relay_thread.start()
    status = 1
    try:
        status = proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        print(f"FAIL: the run took longer than {timeout:g} s and was stopped", flush=True)
    except Stopped as stop:
        print(f"FAIL: the run was stopped by {stop}", flush=True)
    finally:
        left = _end_group(proc.pid)
        proc.wait()
        relay_thread.join(timeout=5)
    if left:
        print(f"FAIL: processes of the run would not end: {left}")
        return 1
    return status


# --- Inside the run's process group ------------------------------------------


# What the program needs to put its widgets on the accessibility bus; and on
# X, the platform named, so that Qt takes no other.
ACCESSIBLE = {"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
ON_X = dict(ACCESSIBLE, QT_QPA_PLATFORM="xcb")


class Desktop:
    """The virtual X server, the window manager, the accessibility bus and
    the program, started in this order and ended in the reverse order."""

    def __init__(self, folder, width=1280, height=1024):
        self.folder = folder
        self.size = (width, height)
        self.env = dict(os.environ)
        self.program_log = os.path.join(folder, "program.log")
        self._procs = []  # in the order of starting
        self._logs = []

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _log(self, name):
        log = open(os.path.join(self.folder, name + ".log"), "wb")
        self._logs.append(log)
        return log

    def _spawn(self, argv, log, env=None, **kw):
        proc = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                                stdout=log, stderr=log, **kw)
        self._procs.append(proc)
        return proc

    def start_x(self):
        """Xvfb on a free display, open only to holders of its cookie."""
        auth = os.path.join(self.folder, "Xauthority")
        cookie = secrets.token_hex(16)
        # The server takes every cookie of its file, whatever the display;
        # the clients' entry follows once the display number is known.
        subprocess.run(["xauth", "-q", "-f", auth, "add", ":0", "MIT-MAGIC-COOKIE-1", cookie],
                       check=True, stderr=subprocess.DEVNULL)
        reader, writer = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(writer), "-auth", auth, "-nolisten", "tcp",
                     "-noreset", "-screen", "0", "%dx%dx24" % self.size],
                    self._log("xvfb"), pass_fds=(writer,))
        os.close(writer)
        number = b""
        end = time.monotonic() + 15
        while not number.endswith(b"\n"):
            if time.monotonic() > end:
                raise Failure("the virtual X server gave no display number in 15 s")
            chunk = os.read(reader, 16)
            if not chunk:
                raise Failure("the virtual X server ended before it gave a display number; "
                              "see xvfb.log")
            number += chunk
        os.close(reader)
        display = ":" + number.decode().strip()
        subprocess.run(["xauth", "-q", "-f", auth, "add", display, "MIT-MAGIC-COOKIE-1", cookie],
                       check=True)
        self.env.update(DISPLAY=display, XAUTHORITY=auth)
        # The screen reader in this process reads the same display's bus.
        os.environ.update(DISPLAY=display, XAUTHORITY=auth)

    def start_window_manager(self):
        """Openbox, so that windows are framed, maximised and focused as on a
        user's desktop: a new window takes the focus, and a window that
        closes gives it back to the one below."""
        config = os.path.join(self.folder, "openbox-rc.xml")
        with open(config, "w") as f:
            f.write(_OPENBOX_RC)
        self._spawn(["openbox", "--sm-disable", "--config-file", config], self._log("openbox"))
        wait_until("the window manager", _window_manager_running, timeout=15)

    def start_accessibility_bus(self):
        """The accessibility bus, on which the program's windows and controls
        announce themselves and a screen reader reads them."""
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    self._log("at-spi"))
        wait_until("the accessibility bus on the session bus", _a11y_bus_address, timeout=15)

    def start_process(self, argv, name):
        """A further process on the desktop, such as a screen reader, its
        output in name.log; it is ended with the rest."""
        return self._spawn(argv, self._log(name))

    def start(self):
        """The whole desktop, ready for the program."""
        self.start_x()
        self.start_window_manager()
        self.start_accessibility_bus()

    def program_environment(self):
        return dict(self.env, **ON_X)

    def start_program(self, program, workdir, *args):
        """The program on the desktop, with its widgets on the accessibility
        bus, working in workdir. Each start adds its output to the log."""
        log = open(self.program_log, "ab")
        self._logs.append(log)
        return self._spawn([program, *args], log, env=self.program_environment(), cwd=workdir)

    def program_output(self):
        # Nothing when the run failed before the program started.
        if not os.path.exists(self.program_log):
            return ""
        with open(self.program_log, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def close(self):
        for proc in reversed(self._procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        self._procs.clear()
        for log in self._logs:
            log.close()
        self._logs.clear()


# Click to focus, new windows focused, focus back to the window below when
# one closes, Alt+F4 to close a window: what a run relies on.
_OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus>
    <focusNew>yes</focusNew>
    <followMouse>no</followMouse>
    <focusLast>yes</focusLast>
  </focus>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
</openbox_config>
"""


def _window_manager_running():
    # Only a window manager counts the desktops.
    found = subprocess.run(["xdotool", "get_num_desktops"], capture_output=True, text=True)
    return found.returncode == 0, found.stdout.strip() or found.stderr.strip()


def _a11y_bus_address():
    from gi.repository import Gio, GLib

    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    try:
        reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START,
                              1000, None)
    except GLib.Error as error:
        return False, error.message
    address = reply.unpack()[0]
    return bool(address), address


class User:
    """The keyboard and the mouse. Keys go to the window that has the focus
    and clicks to what lies under the pointer, as a person's would."""

    def __init__(self, env):
        self.env = env

    def _xdotool(self, *args):
        done = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        if done.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)} failed: {done.stderr.strip()}")
        return done.stdout.strip()

    def key(self, *keys):
        """Presses keys one after another: "alt+f", "Tab", "Return"."""
        self._xdotool("key", "--delay", "30", *keys)

    def type(self, text):
        self._xdotool("type", "--delay", "30", "--", text)

    def click(self, x, y):
        self._xdotool("mousemove", "--sync", str(x), str(y), "click", "1")

    def window_box(self, title):
        """x, y, width and height of the window of that title, frame included,
        as the window manager placed it."""
        wid = self._xdotool("search", "--name", "^" + re.escape(title) + "$")
        out = self._xdotool("getwindowgeometry", "--shell", wid.split()[0])
        values = dict(line.split("=", 1) for line in out.splitlines())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def active_window_title(self):
        """The title on the title bar of the window that has the focus."""
        return self._xdotool("getactivewindow", "getwindowname")


class ScreenReader:
    """What the program shows, read through the accessibility bus as a
    screen reader reads it: its windows by their titles, the controls on
    screen by their roles, names and descriptions, and the keyboard focus."""

    def __init__(self, pid):
        import pyatspi

        self.at = pyatspi
        self.pid = pid
        self._app = None

    def app(self):
        if self._app is None:
            self._app = wait_until("the program on the accessibility bus", self._find_app,
                                   timeout=30)
        # Read afresh each time: nothing cached may hide a change on screen.
        self._app.clear_cache()
        return self._app

    def _find_app(self):
        names = []
        for app in self.at.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return True, app
                names.append(app.name)
            except Exception:  # an application that just went away
                continue
        return False, f"the applications {names}"

    def has(self, acc, state):
        try:
            return acc.getState().contains(getattr(self.at, "STATE_" + state.upper()))
        except Exception:  # a control that just went away
            return False

    def role(self, acc):
        return acc.getRoleName()

    def windows(self):
        """The program's windows on screen."""
        return [w for w in self.app() if w is not None and self.has(w, "showing")]

    def window_titles(self):
        return [w.name for w in self.windows()]

    def window(self, title, timeout=10.0):
        """Waits for the window of that title to be on screen."""

        def probe():
            shown = self.windows()
            found = [w for w in shown if w.name == title]
            return bool(found), found[0] if found else f"the windows {[w.name for w in shown]}"

        return wait_until(f'the window "{title}"', probe, timeout)

    def find_all(self, root, role=None, name=None):
        """The controls on screen under root, in reading order."""
        found = []

        def walk(acc):
            for child in acc:
                if child is None or not self.has(child, "showing"):
                    continue
                if (role is None or self.role(child) == role) and (name is None or
                                                                  child.name == name):
                    found.append(child)
                walk(child)

        walk(root)
        return found

    def find(self, root, role, name):
        found = self.find_all(root, role, name)
        if not found:
            there = [a.name for a in self.find_all(root, role)]
            raise Failure(f'no {role} "{name}" on screen in "{root.name}"; the {role}s there: '
                          f"{there}")
        return found[0]

    def names(self, root, role):
        return [a.name for a in self.find_all(root, role)]

    def _active(self):
        """The program's active window and its control with the keyboard
        focus: (None, None) when no window of the program is active, and
        (window, None) when the active window has no focused control."""
        for w in self.windows():
            if not self.has(w, "active"):
                continue
            # A container may say it has the focus with its control; the
            # control is the last of them in reading order.
            focused = [a for a in self.find_all(w)
                       if self.has(a, "focused") and self.role(a) != "menu bar"]
            return w, focused[-1] if focused else None
        return None, None

    def focus(self):
        """(window title, role, name) of the control with the keyboard focus,
        (window title, None, None) when the active window has none, or None
        when no window of the program is active."""
        window, control = self._active()
        if window is None:
            return None
        if control is None:
            return (window.name, None, None)
        return (window.name, self.role(control), control.name)

    def focused_control(self):
        """The control with the keyboard focus, to read more of it than its
        role and name, or None."""
        return self._active()[1]

    def wait_focus(self, title, role, name=None, timeout=10.0):
        """Waits for the focus on a control of that role, and of that name
        unless name is None, in the active window of that title."""

        def probe():
            seen = self.focus()
            return (seen is not None and seen[:2] == (title, role)
                    and name in (None, seen[2])), seen

        want = (title, role) if name is None else (title, role, name)
        return wait_until(f"the keyboard focus on {want}", probe, timeout)

    def center(self, acc):
        box = acc.queryComponent().getExtents(self.at.DESKTOP_COORDS)
        return box.x + box.width // 2, box.y + box.height // 2

    def panel_labels(self, window):
        """The status panels, from the left."""
        bars = self.find_all(window, "status bar")
        if not bars:
            raise Failure(f'no status bar on screen in "{window.name}"')
        return self.find_all(bars[0], "label")

    def panels(self, window):
        """The texts of the status panels, from the left."""
        return [a.name for a in self.panel_labels(window)]
