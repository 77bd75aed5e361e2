"""The web edition played by keyboard alone in Debian's Firefox ESR with
Debian's Orca in its default settings, in a session of its own
(tests/support/with-screen-reader). What Orca says is read from the file its
speech server writes instead of a voice; the keys are real X key presses
(xdotool). The site is served on a port this test picks; Firefox runs headed
on the test's X server with a fresh profile.

Usage: orca_firefox_test.py --site DIR --oracle PATH [--firefox PATH]
"""

import argparse
import functools
import http.server
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from rule_oracle import Oracle  # noqa: E402

PATIENCE = 60.0  # seconds for anything on a loaded machine
QUIET_COUNTDOWN = 8.0  # seconds of running countdown that must pass unspoken

# A fresh profile that asks nothing and fetches nothing at start-up.
PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "browser.aboutwelcome.enabled": False,
    "browser.newtab.preload": False,
    "browser.sessionstore.resume_from_crash": False,
    "browser.tabs.warnOnClose": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.normandy.enabled": False,
    "app.update.enabled": False,
    "extensions.update.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
}

LIT = re.compile(r"Lit: (none|\d+(?:, \d+)*)\.?$", re.M)
TIME = re.compile(r"\b(\d\d):(\d\d)\b")


class Speech:
    """What Orca has said, as one text that grows, read from where the last wait ended."""

    def __init__(self, path):
        self.path = path
        self.at = 0

    def text(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            return "\n".join(" ".join(line.split()) for line in f if line.strip())

    def wait_for(self, pattern, patience=PATIENCE):
        """Waits until what was said since the last wait matches `pattern`;
        returns what was said up to the end of the match, and the match."""
        wanted = re.compile(pattern, re.M) if isinstance(pattern, str) else pattern
        deadline = time.monotonic() + patience
        while True:
            text = self.text()
            found = wanted.search(text, self.at)
            if found:
                said = text[self.at:found.end()]
                self.at = found.end()
                return said, found
            if time.monotonic() > deadline:
                raise AssertionError(f"Orca did not say /{wanted.pattern}/; it said {text[self.at:]!r}")
            time.sleep(0.05)

    def wait_for_all(self, *patterns):
        """Waits until what was said since the last wait matches every one of
        `patterns`, in any order; returns what was said up to the last match, and the matches."""
        start, found, end = self.at, [], self.at
        for pattern in patterns:
            self.at = start
            said, match = self.wait_for(pattern)
            found.append(match)
            end = max(end, match.end())
        self.at = end
        return self.text()[start:end], found

    def until_quiet(self, pattern, quiet_s=3.0, patience=PATIENCE):
        """Waits until what was said since the last wait matches `pattern`, or
        nothing more has been said for `quiet_s`; returns what was said."""
        deadline = time.monotonic() + patience
        text, since = self.text(), time.monotonic()
        while not pattern.search(text, self.at) and time.monotonic() - since < quiet_s:
            if time.monotonic() > deadline:
                raise AssertionError(f"Orca kept talking: {text[self.at:]!r}")
            time.sleep(0.05)
            if (now := self.text()) != text:
                text, since = now, time.monotonic()
        said, self.at = text[self.at:], len(text)
        return said

    def rest(self):
        """What was said since the last wait, taken."""
        text = self.text()
        said, self.at = text[self.at:], len(text)
        return said


def key(*keysyms):
    subprocess.run(["xdotool", "key", "--delay", "80", *keysyms], check=True, timeout=PATIENCE)


def lit_of(found):
    """The lit latches a "Lit: ..." text names."""
    return frozenset() if found.group(1) == "none" else frozenset(int(n) for n in found.group(1).split(", "))


def orca_major():
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True, timeout=PATIENCE).stdout
    found = re.search(r"(\d+)\.", version)
    return int(found.group(1)) if found else 0


def quoted(what, said):
    print(f"--- Orca, {what}:\n{said.strip()}\n", flush=True)


class FirefoxWithOrca(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.speech = Speech(os.environ["VANTREL_SPEECH"])
        cls.oracle = Oracle(OPTIONS.oracle)
        site = os.path.realpath(OPTIONS.site)

        class Files(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Files, directory=site))
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        url = f"http://127.0.0.1:{cls.server.server_address[1]}/"

        cls.profile = tempfile.mkdtemp(prefix="vantrel-firefox-")
        with open(os.path.join(cls.profile, "user.js"), "w", encoding="utf-8") as f:
            for name, value in PREFERENCES.items():
                text = ("true" if value else "false") if isinstance(value, bool) else \
                    (str(value) if isinstance(value, int) else f'"{value}"')
                f.write(f'user_pref("{name}", {text});\n')
        # Firefox offers its accessibility tree on AT-SPI only when told an AT may be there.
        env = dict(os.environ, GNOME_ACCESSIBILITY="1", MOZ_CRASHREPORTER_DISABLE="1")
        cls.firefox = subprocess.Popen([OPTIONS.firefox, "--no-remote", "--new-instance", "--profile", cls.profile, url],
                                       env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, start_new_session=True)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(cls.firefox.pid),
                                 "--name", "^Vantrel"], check=True, capture_output=True, text=True,
                                timeout=PATIENCE).stdout.split()[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, timeout=PATIENCE)
        # The page is loaded (its module started with it: the keys are there)
        # when Orca says so; it then reads the whole page, to the log of what
        # was said last, and is let finish: a focus that comes while it reads
        # is said without Orca's focus mode, so the arrows would stay Orca's.
        # The reading is over when Orca has said the panel's last part and the
        # log, or when it has stopped short (it sometimes does) and says no more.
        said, _ = cls.speech.wait_for(r"Finished loading Vantrel")
        more = cls.speech.until_quiet(re.compile(r"About Vantrel\s+(push )?button\.?\s+leaving \w+\.?\s+"
                                                 r"(Security level: 1\.?\s+)?" + LIT.pattern, re.M))
        quoted("the page loaded", said + more)

    @classmethod
    def tearDownClass(cls):
        os.killpg(cls.firefox.pid, signal.SIGTERM)
        try:
            cls.firefox.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            os.killpg(cls.firefox.pid, signal.SIGKILL)
            cls.firefox.wait(PATIENCE)
        cls.server.shutdown()
        cls.oracle.close()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def focus_on(self, k, lit):
        """Waits for Orca to say key k as focused, pressed as the board has it; returns what it said."""
        said, found = self.speech.wait_for(rf"\bKey {k} toggle button (not pressed|pressed)")
        self.assertEqual(found.group(1) == "pressed", k in lit, f"Key {k} read as {found.group(1)} on {sorted(lit)}")
        return said

    def walk(self, at, to, lit):
        """Moves the focus over the grid with the arrow keys, hearing each key it reaches."""
        while at != to:
            r, c, tr, tc = (at - 1) // 5, (at - 1) % 5, (to - 1) // 5, (to - 1) % 5
            arrow, at = (("Down", at + 5) if r < tr else ("Up", at - 5) if r > tr
                         else ("Right", at + 1) if c < tc else ("Left", at - 1))
            key(arrow)
            self.focus_on(at, lit)
        return at

    def press(self, keysym, level, lit, k):
        """Presses the focused key k; checks the one text said against the rule table; returns the new board."""
        want = self.oracle.apply(level, lit, k)
        key(keysym)
        if want:
            said, found = self.speech.wait_for(LIT)
            self.assertEqual(lit_of(found), want, f"key {k} at level {level} on {sorted(lit)}")
        else:
            said, _ = self.speech.wait_for(r"Unlocked\.?\s+ACCESS AUTORIZED")
            self.assertNotIn("Lit:", said)
        # The focused key's own state, when Orca says it, is the board's.
        state = re.search(r"\b(not pressed|pressed)\b", said)
        if state:
            self.assertEqual(state.group(1) == "pressed", k in want, f"key {k} said {state.group(1)}")
        self.assertEqual(len(LIT.findall(said)), 1 if want else 0, f"one text for one press: {said!r}")
        return want, said

    def test_a_level_and_about_by_keys_alone(self):
        speech = self.speech
        # The first Tab: the grid's first key. Orca 48 takes the first focus
        # in a window silently when a key is pressed there.
        key("Tab")
        speech.wait_for(r"(?=\btab\b)")  # what the reading of the page still said, left out
        said, _ = speech.wait_for(r"\btab\b")
        if orca_major() <= 47:
            said += self.speech.wait_for(r"\bKey 1 toggle button (not pressed|pressed)")[0]
        quoted("the first Tab", said)

        # At level 1 the minus key deals again: the board from its text.
        key("minus")
        said, _ = speech.wait_for(r"\bdash\b|^-$")
        more, found = speech.wait_for(LIT)
        said += more
        self.assertNotIn("Security level", said, "no new level below 1")
        lit = lit_of(found)
        quoted("minus at level 1", said)
        # The focus is on the grid: the arrows move it (heard in either Orca).
        key("Right")
        self.focus_on(2, lit)
        at = 2

        # A press that toggles three latches, then level 1 solved with the rule oracle's keys.
        three = [k for k in range(1, 16) if len(self.oracle.apply(1, lit, k) ^ lit) == 3]
        self.assertTrue(three, "some key at level 1 toggles three latches")
        at = self.walk(at, three[0], lit)
        before = lit
        lit, said = self.press("space", 1, lit, at)
        self.assertEqual(len(before ^ lit), 3)
        quoted(f"a press of Key {at} that toggles three latches", said)
        started = time.monotonic()  # the countdown runs from the first press
        presses = 1
        while lit:
            self.assertLess(presses, 40, "level 1 solved within 40 presses")
            at = self.walk(at, self.oracle.best(1, lit), lit)
            lit, said = self.press("Return" if presses % 2 else "space", 1, lit, at)
            presses += 1
        quoted("the unlock", said)
        print(f"# level 1 solved in {presses} presses", flush=True)

        # NEXT LEVEL, now a tab stop after the grid, pressed with Enter: level 2, focus back on the keys.
        key("Tab")
        said, _ = speech.wait_for(r"NEXT LEVEL (push )?button")
        key("Return")
        more, (found, focused) = speech.wait_for_all(re.compile(r"Security level: 2\.?\s+" + LIT.pattern, re.M),
                                                     r"\bKey (\d+) toggle button (not pressed|pressed)")
        lit = lit_of(found)
        said += more
        at = int(focused.group(1))
        self.assertEqual(focused.group(2) == "pressed", at in lit)
        quoted("NEXT LEVEL reached by Tab and pressed", said)

        # A press at level 2 starts the countdown; then nothing is said about it.
        lit, said = self.press("space", 2, lit, at)
        started = time.monotonic()
        heard = speech.text()
        while time.monotonic() < started + QUIET_COUNTDOWN and speech.text() == heard:
            time.sleep(0.1)
        said = speech.rest()
        quoted(f"{QUIET_COUNTDOWN:.0f} s of running countdown", said or "(nothing)")
        self.assertEqual(said, "", "the running countdown says nothing")

        # About: End opens it and Orca reads its title and text; Tab goes down its links to OK.
        key("End")
        said, _ = speech.wait_for(r"OK (push )?button")
        for text in ("dialog", "Vantrel 1.0", "Brennow Softworks", "Todos os direitos reservados",
                     "www.brennow.example jogos.brennow.example"):
            self.assertIn(text, said)
        stops = []
        for _ in range(4):
            key("Tab")
            more, found = speech.wait_for(r"([\w@.]+) link|OK (push )?button")
            stops.append(found.group(0).replace("push button", "button"))  # Orca 48 says "button"
            said += more
        self.assertEqual(stops, ["contato@brennow.example link", "www.brennow.example link",
                                 "jogos.brennow.example link", "OK button"])
        # Escape: the focus is back on the key, which Orca says again.
        key("Escape")
        more = self.focus_on(at, lit)
        quoted("About opened, its links and OK tabbed through, closed with Escape", said + more)
        # OK closes it too.
        key("End")
        said, _ = speech.wait_for(r"OK (push )?button")
        key("Return")
        more = self.focus_on(at, lit)
        quoted("About opened and closed with OK", said + more)

        # The countdown reads when asked: in browse mode, from the top of the page.
        key("Insert+a")
        said, _ = speech.wait_for(r"Browse mode")
        # From the top of the page down a line at a time, each line heard to
        # its end (a key pressed meanwhile would cut it short).
        key("ctrl+Home")
        for _ in range(8):
            key("Down")
            said += speech.until_quiet(TIME, quiet_s=1.0)
            found = TIME.search(said)
            if found:
                break
        self.assertTrue(found, f"the countdown's line read: {said!r}")
        left = 60 * int(found.group(1)) + int(found.group(2))
        ran = time.monotonic() - started
        quoted("the countdown read in browse mode", said)
        self.assertGreaterEqual(200 - left, QUIET_COUNTDOWN, "the countdown ran")
        self.assertLessEqual(abs((200 - left) - ran), 3, f"{200 - left} s counted in {ran:.1f} s")


OPTIONS = None

if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--oracle", required=True)
    parser.add_argument("--firefox", default="/usr/bin/firefox-esr")
    OPTIONS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
