"""The accessibility tests' desk: a private accessibility bus, the real
program on it with accessibility on, and a client that does what a screen
reader does: reads the tree, listens for events and uses the actions. Also
the panel's pixels as the X server shows them, and real clicks and keys.

Run on a private X server (tests/support/with-x-server). Import this module before pyatspi:
the bus must exist before the client library looks for it.
"""

import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from rule_oracle import Oracle, from_rows, rows  # noqa: E402,F401  (the tests use them through this module)

# Panel geometry in window pixels.
# Seconds a test waits for what it expects: far longer than a heavily loaded
# machine takes. A wait ends as soon as its condition holds.
PATIENCE = 30.0

KEY_ROWS_Y = (65, 117, 168)


def key_box(k):
    c, r = (k - 1) % 5, (k - 1) // 5
    return (22 + 30 * c, KEY_ROWS_Y[r], 24, 18)


def field_centre(k):
    x, y, _, _ = key_box(k)
    return (x + 12, y + 9)


LOCK_BOX = (106, 203, 62, 20)
COUNTDOWN_BOX = (119, 11, 56, 18)
COVER_BOX = (57, 201, 43, 29)
ICON_BOX = (19, 197, 32, 32)
BANNER_BOX = (17, 49, 155, 15)
LEVEL_BOX_XY = (98, 35)

LIT, DARK = (255, 0, 0), (0, 128, 255)
LOCKED_RED, UNLOCKED_GREEN = (255, 0, 0), (192, 255, 192)
BUTTON_FACE = (128, 128, 192)  # NEXT LEVEL's face, seen through an armed cover

BANNER_TEXT = "ACCESS AUTORIZED"

# Child indexes of the main window.
LEVEL, COUNTDOWN, LOCK, FIRST_KEY, NEXT_LEVEL, ABOUT_ICON, BANNER = 0, 1, 2, 3, 18, 19, 20


def options():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--oracle")
    known, rest = parser.parse_known_args()
    return known, [sys.argv[0]] + rest


def wait_until(what, timeout=PATIENCE, step=0.02):
    """Polls `what` (events flowing meanwhile) until it gives a true value."""
    deadline = time.monotonic() + timeout
    while True:
        value = what()
        if value:
            return value
        if time.monotonic() > deadline:
            return value
        pump(step)


def pump(seconds):
    """Lets the client's main loop deliver the events that came in."""
    from gi.repository import GLib

    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.005)


class Desk:
    """The buses and the program, started in order and ended in reverse."""

    def __init__(self, program, path_dir=None):
        self.tmp = tempfile.TemporaryDirectory(prefix="vantrel-a11y-")
        self.runtime = os.path.join(self.tmp.name, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.processes = []
        self._start_buses()
        env = dict(os.environ)
        env.update(
            XDG_CONFIG_HOME=os.path.join(self.tmp.name, "config"),
            XDG_RUNTIME_DIR=self.runtime,
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
        )
        if path_dir is not None:
            env["PATH"] = path_dir
        self.program = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.processes.append(self.program)

    def _start_buses(self):
        # A session bus of our own, and at-spi's launcher on it, which starts
        # the accessibility bus and announces it (on the bus and on the X
        # server's root window).
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True, start_new_session=True)
        self.processes.append(bus)
        address = bus.stdout.readline().strip()
        bus.stdout.close()
        if not address:
            raise RuntimeError("dbus-daemon gave no address")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL, start_new_session=True)
        self.processes.append(launcher)
        from gi.repository import Gio

        connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def launched():
            reply = connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                         "org.freedesktop.DBus", "NameHasOwner",
                                         GLib_variant("(s)", ("org.a11y.Bus",)), None, 0, 2000, None)
            return reply.unpack()[0]

        if not wait_until(launched):
            raise RuntimeError("the accessibility bus did not start")

    def close(self):
        """Ends what was started, newest first; returns the program's output."""
        output = ("", "")
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    # The launchers were started as groups of their own, with
                    # the accessibility bus and its registry under them.
                    if process is self.program:
                        process.terminate()
                    else:
                        os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            try:
                out, err = process.communicate(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                out, err = process.communicate()
            if process is self.program:
                output = (out.decode(errors="replace"), err.decode(errors="replace"))
        self.tmp.cleanup()
        return output


def GLib_variant(signature, value):
    from gi.repository import GLib

    return GLib.Variant(signature, value)


class Reader:
    """The screen reader's side: the program's tree, fresh from the program."""

    def __init__(self, pid):
        import pyatspi

        self.pyatspi = pyatspi
        # Roles by pyatspi's constant names (ROLE_PUSH_BUTTON -> "PUSH_BUTTON"):
        # the registry's display names for them change between releases.
        self._roles = {int(getattr(pyatspi, n)): n[len("ROLE_"):]
                       for n in dir(pyatspi) if n.startswith("ROLE_") and n != "ROLE_LAST_DEFINED"
                       and isinstance(getattr(pyatspi, n), int)}
        self.pid = pid
        self.events = []
        self._listening = []

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        desktop.clear_cache()  # applications come and go without telling a client that does not listen
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    def role(self, node):
        """The node's role as pyatspi's constant name, e.g. "PUSH_BUTTON"."""
        return self._roles.get(int(node.getRole()), f"unknown role {int(node.getRole())}")

    def windows(self):
        """The program's top-level windows as (role, name, showing, node);
        a window that closes while it is being read is left out."""
        from gi.repository import GLib

        app = self.application()
        if app is None:
            return []
        app.clear_cache()
        found = []
        for i in range(app.childCount):
            try:
                w = app.getChildAtIndex(i)
                if w is not None:
                    found.append((self.role(w), w.name, w.getState().contains(self.pyatspi.STATE_SHOWING), w))
            except GLib.Error:
                pass
        return found

    def window(self, role, name=None, timeout=PATIENCE):
        """The program's window with this role (and name), once it shows."""

        def found():
            return next((w for r, n, showing, w in self.windows()
                         if r == role and (name is None or n == name) and showing), None)

        return wait_until(found, timeout=timeout)

    def gone(self, role, name, timeout=PATIENCE):
        """Whether the window with this role and name has closed."""
        return wait_until(lambda: not any(r == role and n == name for r, n, _, _ in self.windows()),
                          timeout=timeout)

    def children(self, node):
        node.clear_cache()
        return [node.getChildAtIndex(i) for i in range(node.childCount)]

    def states(self, node):
        return {self.pyatspi.stateToString(s) for s in node.getState().getStates()}

    def actions(self, node):
        if "Action" not in self.pyatspi.utils.listInterfaces(node):
            return []
        action = node.queryAction()
        return [action.getName(i) for i in range(action.nActions)]

    def press(self, node):
        """The node's press action, as a screen reader's user triggers it."""
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            raise AssertionError(f"{node.name!r} has no press action: {names}")
        return action.doAction(names.index("Press"))

    def extents(self, node):
        e = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)

    def at_point(self, node, x, y):
        return node.queryComponent().getAccessibleAtPoint(x, y, self.pyatspi.DESKTOP_COORDS)

    def describe(self, node, depth=0):
        """The tree under `node`, one line a node, as the reader sees it."""
        node.clear_cache()
        states = sorted(self.states(node))
        actions = self.actions(node)
        line = "  " * depth + f"[{node.getRoleName()}] {node.name!r}"
        if node.description:
            line += f" ({node.description})"
        line += f" {{{', '.join(states)}}}"
        if actions:
            line += f" actions={actions}"
        lines = [line]
        for child in self.children(node):
            lines += self.describe(child, depth + 1)
        return lines

    def listen(self, *types):
        for t in types:
            self.pyatspi.Registry.registerEventListener(self._heard, t)
            self._listening.append(t)

    def _heard(self, event):
        data = event.any_data
        if hasattr(data, "name"):
            data = data.name
        source = event.source.name if event.source is not None else None
        self.events.append((event.type, source, event.detail1, data))

    def heard(self, clear=True):
        pump(0.05)
        events = list(self.events)
        if clear:
            self.events.clear()
        return events

    def stop(self):
        for t in self._listening:
            self.pyatspi.Registry.deregisterEventListener(self._heard, t)
        self._listening = []


def open_main_window(program, path_dir=None):
    """Starts the program on its own buses and finds its main window there:
    (desk, reader, frame, screen). Fails when the window never shows up."""
    desk = Desk(program, path_dir=path_dir)
    reader = Reader(desk.program.pid)
    frame = reader.window("FRAME", "Vantrel")
    if frame is None:
        desk.close()
        raise AssertionError("the main window never reached the accessibility bus")
    return desk, reader, frame, Screen(desk.program.pid)


class Screen:
    """What the X server shows, and real input through it."""

    def __init__(self, pid, title="^Vantrel$"):
        out = subprocess.run(["xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid",
                              str(pid), "--name", title], capture_output=True, text=True,
                             timeout=PATIENCE).stdout.split()
        self.window = out[0]
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.window],
                                  capture_output=True, text=True, timeout=PATIENCE).stdout
        values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
        self.origin = (int(values["X"]), int(values["Y"]))
        self.size = (int(values["WIDTH"]), int(values["HEIGHT"]))

    def grab(self):
        """The window's pixels as (width, RGB bytes), read from the X server."""
        x, y = self.origin
        w, h = self.size
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "-crop", f"{w}x{h}+{x}+{y}",
                               "rgb:-"], capture_output=True, timeout=PATIENCE).stdout
        if len(data) != w * h * 3:
            raise RuntimeError("could not read the screen")
        return Picture(w, data)

    def click(self, x, y):
        ox, oy = self.origin
        subprocess.run(["xdotool", "mousemove", str(ox + x), str(oy + y), "click", "--delay", "0", "1",
                        "mousemove", "1270", "1010"], check=True, timeout=PATIENCE)

    def key(self, *keys):
        subprocess.run(["xdotool", "mousemove", str(self.origin[0] + 5), str(self.origin[1] + 5),
                        "windowfocus", "--sync", self.window, "key", "--delay", "20", *keys],
                       check=True, timeout=PATIENCE)


class Picture:
    def __init__(self, width, data):
        self.width, self.data = width, data

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def crop(self, box):
        x, y, w, h = box
        return b"".join(self.data[((y + r) * self.width + x) * 3:((y + r) * self.width + x + w) * 3]
                        for r in range(h))

    def board(self):
        """Latch k lit when its field is red, dark when blue; None otherwise."""
        lit = []
        for k in range(1, 16):
            colour = self.pixel(*field_centre(k))
            lit.append(True if colour == LIT else False if colour == DARK else None)
        return lit




def main(test_class):
    known, argv = options()
    test_class.PROGRAM = known.program
    test_class.ORACLE = known.oracle
    # pyatspi still calls parts of libatspi that are marked deprecated.
    unittest.main(argv=argv, verbosity=2, warnings="ignore")
