"""The desktop edition played by keyboard with a real screen reader: Debian's
Orca, in a session of its own (tests/support/with-screen-reader), follows the
panel's keyboard focus. What Orca says is read from the file its speech
server writes instead of a voice.

Usage: orca_keyboard_test.py --program PATH
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time
import unittest

PATIENCE = 60.0  # seconds for anything on a loaded machine


class Speech:
    """What Orca has said, line by line, as it says it."""

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            return [line.strip() for line in f if line.strip()]

    def wait_for(self, wanted, patience=PATIENCE):
        """Waits until a line said after the last wait holds `wanted`; returns the lines said until then."""
        deadline = time.monotonic() + patience
        while time.monotonic() < deadline:
            lines = self.lines()
            fresh = lines[self.seen:]
            for i, line in enumerate(fresh):
                if wanted in line:
                    self.seen += i + 1
                    return fresh[: i + 1]
            time.sleep(0.05)
        raise AssertionError(f"Orca did not say {wanted!r}; it said {self.lines()[self.seen:]!r}")


def key(*keysyms):
    subprocess.run(["xdotool", "key", "--delay", "50", *keysyms], check=True)


class KeyboardWithOrca(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.speech = Speech(os.environ["VANTREL_SPEECH"])
        cls.config = tempfile.TemporaryDirectory(prefix="vantrel-orca-")
        env = dict(os.environ, XDG_CONFIG_HOME=cls.config.name, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        cls.program = subprocess.Popen([OPTIONS.program], env=env, stdin=subprocess.DEVNULL)
        # The window shown, then activated as a window manager does when a
        # player picks it; Orca names it when it follows it. An Orca still
        # busy starting up can miss the first activation: it is made again.
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(cls.program.pid),
                                 "--name", "^Vantrel$"], check=True, capture_output=True, text=True,
                                timeout=PATIENCE).stdout.split()[0]
        for attempt in range(3):
            subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=PATIENCE)
            try:
                cls.speech.wait_for("Vantrel", PATIENCE / 3)
                break
            except AssertionError:
                if attempt == 2:
                    raise

    @classmethod
    def tearDownClass(cls):
        cls.program.terminate()
        cls.program.wait(PATIENCE)
        cls.config.cleanup()

    def test_orca_follows_the_focus_through_the_panel(self):
        # The first Tab puts the focus on the grid's first key, the arrows
        # walk the grid, Tab goes on to the icon and round to the grid's key.
        # (Orca 48 takes the first focus inside a window it follows without
        # a word when a key is pressed there, so the first Tab itself is
        # heard only from Orca 43; every later move is heard from both.)
        key("Tab")
        self.speech.wait_for("tab")
        key("Right")
        self.speech.wait_for("Key 2 ")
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
    OPTIONS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
