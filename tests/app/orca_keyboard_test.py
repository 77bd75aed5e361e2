"""The desktop edition played by keyboard with a real screen reader: Debian's
Orca, in a session of its own (tests/support/with-screen-reader), follows the
panel's keyboard focus, says the board after every press and deal, the
unlock and the new level, keeps quiet while the countdown runs, and reads
the About window. A level is solved by keys alone, from what Orca says. What
Orca says is read from the file its speech server writes instead of a voice.

Usage: orca_keyboard_test.py --program PATH --oracle PATH
"""

import argparse
import itertools
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

import a11y_support

PATIENCE = 60.0  # seconds for anything on a loaded machine


class Speech:
    """What Orca has said, line by line, as it says it."""

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def lines(self):
        # The speech server hands a module text in the language's own
        # character set, which may be Latin-1 rather than UTF-8.
        with open(self.path, "rb") as f:
            raw = [line.strip() for line in f if line.strip()]
        return [decoded(line) for line in raw]

    def wait_for(self, wanted, patience=PATIENCE):
        """Waits until a line said after the last wait holds `wanted` (a text,
        or a compiled pattern); returns the lines said until then."""
        found = wanted.search if isinstance(wanted, re.Pattern) else (lambda line: wanted in line)
        deadline = time.monotonic() + patience
        while time.monotonic() < deadline:
            lines = self.lines()
            fresh = lines[self.seen:]
            for i, line in enumerate(fresh):
                if found(line):
                    self.seen += i + 1
                    return fresh[: i + 1]
            time.sleep(0.05)
        raise AssertionError(f"Orca did not say {wanted!r}; it said {self.lines()[self.seen:]!r}")

    def quiet(self, for_s=1.0):
        """Waits until nothing more has been said for a while."""
        deadline = time.monotonic() + PATIENCE
        count, since = len(self.lines()), time.monotonic()
        while time.monotonic() - since < for_s:
            if time.monotonic() > deadline:
                raise AssertionError(f"Orca kept talking: {self.lines()[self.seen:]!r}")
            time.sleep(0.05)
            if len(self.lines()) != count:
                count, since = len(self.lines()), time.monotonic()
        self.seen = count

    def fresh(self):
        """What was said after the last wait, taken as heard."""
        lines = self.lines()
        said, self.seen = lines[self.seen:], len(lines)
        return said


def decoded(line):
    try:
        return line.decode("utf-8")
    except UnicodeDecodeError:
        return line.decode("latin-1")


LIT = re.compile(r"Lit: (none|\d+(?:, \d+)*)")
KEY = re.compile(r"Key (\d+) ")


def board_said(line):
    """The board a "Lit: ..." line names, latch 1 first."""
    numbers = LIT.search(line).group(1)
    lit = set() if numbers == "none" else {int(n) for n in numbers.split(", ")}
    return [k in lit for k in range(1, 16)]


def windows_of(pid, role):
    """The program's top-level windows of this role ("frame", "dialog")."""
    import pyatspi
    return [w for app in pyatspi.Registry.getDesktop(0) if app is not None and app.get_process_id() == pid
            for w in app if w is not None and w.getRoleName() == role]


def countdown_shown(pid):
    """The countdown's text as the accessibility tree has it now."""
    import pyatspi  # the session's accessibility bus, which Orca reads too
    seen = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        for frame in app:
            for part in frame:
                seen.append((part.getRoleName(), part.name))
                if re.fullmatch(r"\d+:\d\d", part.name or ""):
                    return part.name
    raise AssertionError(f"the countdown is not in the accessibility tree: {seen!r}")


def key(*keysyms):
    subprocess.run(["xdotool", "key", "--delay", "50", *keysyms], check=True)


class KeyboardWithOrca(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.speech = Speech(os.environ["VANTREL_SPEECH"])
        cls.config = tempfile.TemporaryDirectory(prefix="vantrel-orca-")
        env = dict(os.environ, XDG_CONFIG_HOME=cls.config.name, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # The window shown, then activated as a window manager does when a
        # player picks it; Orca names it when it follows it. An Orca still
        # busy starting up can miss the activation, and activating the active
        # window again tells it nothing: the program is then started anew.
        for attempt in range(3):
            cls.program = subprocess.Popen([OPTIONS.program], env=env, stdin=subprocess.DEVNULL)
            window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(cls.program.pid),
                                     "--name", "^Vantrel$"], check=True, capture_output=True, text=True,
                                    timeout=PATIENCE).stdout.split()[0]
            subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=PATIENCE)
            try:
                cls.speech.wait_for("Vantrel", PATIENCE / 3)
                break
            except AssertionError:
                cls.program.terminate()
                cls.program.wait(PATIENCE)
                if attempt == 2:
                    raise

        cls.oracle = a11y_support.Oracle(OPTIONS.oracle)
        cls.quotes = {}

    @classmethod
    def tearDownClass(cls):
        cls.oracle.close()
        for what, said in cls.quotes.items():
            print(f"{what}: {said!r}")
        cls.program.terminate()
        cls.program.wait(PATIENCE)
        cls.config.cleanup()

    def quote(self, what, said):
        self.quotes.setdefault(what, said)
        return said

    def test_2_a_level_solved_with_orca_alone(self):
        # Onto the grid; Orca names the key that has the focus.
        key("Tab")
        at = int(KEY.search(self.speech.wait_for(KEY)[-1]).group(1))
        while at is None or not 1 <= at <= 15:
            key("Tab")
            at = int(KEY.search(self.speech.wait_for(KEY)[-1]).group(1))

        # Level 1 dealt again: the board is heard, and from then on each press
        # is heard as the board the rules give.
        key("minus")
        board = board_said(self.speech.wait_for(LIT)[-1])

        def go_to(k):
            nonlocal at
            while at != k:
                row, col, row_k, col_k = (at - 1) // 5, (at - 1) % 5, (k - 1) // 5, (k - 1) % 5
                key("Down" if row_k > row else "Up" if row_k < row else "Right" if col_k > col else "Left")
                at = int(KEY.search(self.speech.wait_for(KEY)[-1]).group(1))

        # Key 4 toggles three latches at this level; then the shortest way out.
        k = 4
        while True:
            go_to(k)
            expected = self.oracle.apply(1, board, k)
            key("space")
            if not any(expected):
                said = self.speech.wait_for("ACCESS AUTORIZED")
                self.quote("the unlock", said)
                self.assertTrue([line for line in said if "Unlocked" in line], f"the unlock: {said!r}")
                self.assertFalse([line for line in said if LIT.search(line)], "the unlock is said instead of the board")
                break
            said = self.speech.wait_for(LIT)
            if k == 4:
                self.quote("a press of key 4, which toggles three latches", said)
            self.assertEqual(board_said(said[-1]), expected, f"what Orca said after key {k}: {said!r}")
            board = expected
            k = self.oracle.best(1, board)

        # NEXT LEVEL is a tab stop now; pressed, it deals level 2.
        key("Tab")
        self.quote("Tab after the unlock", self.speech.wait_for("NEXT LEVEL"))
        key("space")
        said = self.quote("NEXT LEVEL pressed", self.speech.wait_for(LIT))
        self.assertIn("Security level: 2", " ".join(said))
        # A press starts the countdown; while it runs, nothing is said.
        key("space")
        self.speech.wait_for(LIT)
        self.speech.quiet()
        before = countdown_shown(self.program.pid)
        time.sleep(8)  # what is tested is 8 s of silence
        after = countdown_shown(self.program.pid)
        heard = self.quote("8 s of running countdown", self.speech.fresh())
        self.assertNotEqual(before, after, "the countdown ran")
        self.assertEqual(heard, [], "nothing is said while the countdown runs")

        # Asked for, it is read as it is now: flat review, entered on the
        # focused key's row and moved up line by line to the countdown's.
        key("KP_Up")
        self.speech.wait_for("Key ")
        shown_before = countdown_shown(self.program.pid)
        said = []
        for _ in range(4):
            key("KP_Home")
            said = self.speech.wait_for(re.compile(r"\S"))
            if re.search(r"\d\d:\d\d", said[-1]):
                break
        shown_after = countdown_shown(self.program.pid)
        key("KP_Subtract")
        self.speech.wait_for("flat review")
        self.quote("the countdown in flat review", said)
        read = re.search(r"\d\d:\d\d", said[-1])
        self.assertIsNotNone(read, f"flat review did not reach the countdown: {said!r}")
        self.assertIn(read.group(0), {shown_before, shown_after}, "flat review reads the countdown as it is now")

        # About, read whole on opening; Escape closes it.
        key("Tab")
        self.speech.wait_for("About Vantrel")
        # Space presses when it is let go: it is let go once Orca has said
        # the key, as a player's finger comes up after the echo. The window
        # it opens is then read whole, its OK after it.
        subprocess.run(["xdotool", "keydown", "space"], check=True)
        said = self.speech.wait_for("space")
        subprocess.run(["xdotool", "keyup", "space"], check=True)
        said += self.speech.wait_for("OK")
        self.quote("About opened", said)
        text = " ".join(said)
        for part in ("Um programa da Brennow Softworks", "Vantrel 1.0", "Criado e escrito por:", "Brennow Softworks",
                     "Este programa é gratuito.", "www.brennow.example", "Lá tem outros programas nossos"):
            self.assertIn(part, text)
        self.assertTrue(windows_of(self.program.pid, "dialog"))
        # Escape closes it (Orca names the main window again, Orca 48 not
        # always), and the keyboard's focus is where it was.
        key("Escape")
        deadline = time.monotonic() + PATIENCE
        while windows_of(self.program.pid, "dialog"):
            self.assertLess(time.monotonic(), deadline, "About did not close")
            time.sleep(0.05)
        self.speech.quiet()
        self.quote("About closed", self.speech.lines()[-2:])
        key("shift+Tab")
        self.speech.wait_for(KEY)

    def test_1_orca_follows_the_focus_through_the_panel(self):
        # The first Tab puts the focus on the grid's first key, the arrows
        # walk the grid, Tab goes on to the icon and round to the grid's key.
        # (Orca 48 takes the first focus inside a window it follows without
        # a word when a key is pressed there, so the first Tab itself is
        # heard only from Orca 43; every later move is heard from both.)
        key("Tab")
        tab = self.speech.wait_for("tab")
        key("Right")
        said = self.speech.wait_for("Key 2 ")
        self.quote("the first Tab", tab + list(itertools.takewhile(lambda line: line != "right" and "Key 2 " not in line, said)))
        key("Down")
        self.speech.wait_for("Key 7 ")
        key("Tab")
        self.speech.wait_for("About Vantrel")
        key("Tab")
        said = self.speech.wait_for("Key 7 ")
        self.assertFalse([line for line in said if "NEXT LEVEL" in line], "a covered NEXT LEVEL is no tab stop")
        key("shift+Tab")
        self.speech.wait_for("About Vantrel")


OPTIONS = None

if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--oracle", required=True)
    OPTIONS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
