#!/usr/bin/python3
"""The About window and the message boxes through assistive technology, on a
real accessibility bus: the icon's action opens the About window, which reads
in order with its links as links; a link's action opens its target, or fails
with the message a click gives; message boxes read as alerts with their text;
and while a modal window is up, the panel's actions reach it no more than
clicks do."""

import os
import stat
import tempfile
import unittest

import a11y_support as s

ABOUT_TITLE = "   Um programa da Brennow Softworks"
READING_ORDER = [
    ("LABEL", "Vantrel 1.0"),
    ("LABEL", "Criado e escrito por:"),
    ("LABEL", "Brennow Softworks"),
    ("LABEL", "|--- Edição Especial 2026 ---|"),
    ("LABEL", "Contato:"),
    ("LINK", "contato@brennow.example"),
    ("LABEL", "© 2026 Todos os direitos reservados."),
    ("LABEL", "Este programa é gratuito.\nUse quantas cópias quiser. A distribuição é permitida apenas "
              "para fins particulares; distribuí-lo em CDs, revistas ou sites exige permissão expressa da "
              "Brennow Softworks. Para saber mais, leia a documentação que acompanha o programa.\n\n"
              "Visite o nosso site na internet:"),
    ("LINK", "www.brennow.example"),
    ("LINK", "jogos.brennow.example"),
    ("LABEL", "Lá tem outros programas nossos e muito mais!"),
    ("PUSH_BUTTON", "OK"),
]
TARGETS = {
    "contato@brennow.example": "mailto:contato@brennow.example",
    "www.brennow.example": "http://www.brennow.example/",
    "jogos.brennow.example": "http://jogos.brennow.example/",
}
CHEATERS = "This is the maximum level for cheaters.\nFor go beyond this level you need to play."


class Dialogs(unittest.TestCase):
    PROGRAM = ORACLE = None

    @classmethod
    def setUpClass(cls):
        # The program finds no desktop but a stand-in for xdg-open that writes
        # down what it was asked to open; while it cannot be run, opening a
        # link fails as on a desktop without a browser.
        cls.bin = tempfile.TemporaryDirectory(prefix="vantrel-a11y-bin-")
        cls.opened = os.path.join(cls.bin.name, "opened")
        cls.opener = os.path.join(cls.bin.name, "xdg-open")
        with open(cls.opener, "w") as f:
            f.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{cls.opened}'\n")
        for name in ("BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                     "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"):
            os.environ.pop(name, None)
        cls.desk, cls.reader, cls.frame, cls.screen = s.open_main_window(cls.PROGRAM, cls.bin.name)

    @classmethod
    def tearDownClass(cls):
        out, err = cls.desk.close()
        cls.bin.cleanup()
        if out or err:
            print("the program printed:", out, err)

    def board(self):
        keys = self.reader.children(self.frame)[s.FIRST_KEY:s.FIRST_KEY + 15]
        return ["checked" in self.reader.states(key) for key in keys]

    def about(self):
        return self.reader.window("DIALOG", ABOUT_TITLE)

    def alert(self, title):
        """The message box with this title, its text, and its OK button."""
        box = self.reader.window("ALERT", title)
        self.assertIsNotNone(box, f"no alert titled {title!r}")
        print("\n" + "\n".join(self.reader.describe(box)))
        labels = [c.name for c in self.reader.children(box) if self.reader.role(c) == "LABEL"]
        ok = [c for c in self.descendants(box) if self.reader.role(c) == "PUSH_BUTTON" and c.name == "OK"]
        self.assertEqual(len(ok), 1)
        return box, labels, ok[0]

    def descendants(self, node):
        found = []
        for child in self.reader.children(node):
            found += [child] + self.descendants(child)
        return found

    def link(self, about, name):
        return next(c for c in self.reader.children(about) if c.name == name)

    def opened_targets(self):
        if not os.path.exists(self.opened):
            return []
        with open(self.opened) as f:
            return f.read().splitlines()

    def assert_panel_unreachable(self):
        """While a modal window is up, a key's action changes nothing."""
        board = self.board()
        self.assertTrue(self.reader.press(self.reader.children(self.frame)[s.FIRST_KEY]))
        s.pump(0.4)
        self.assertEqual(self.board(), board)

    def test_1_the_icon_opens_the_about_window_which_reads_in_order(self):
        icon = self.reader.children(self.frame)[s.ABOUT_ICON]
        self.assertTrue(self.reader.press(icon))
        about = self.about()
        self.assertIsNotNone(about, "the icon's action opens the About window")
        print("\n" + "\n".join(self.reader.describe(about)))

        children = self.reader.children(about)
        self.assertEqual([(self.reader.role(c), c.name) for c in children], READING_ORDER,
                         "texts in reading order, the maker's name once, no decoration")
        for child in children:
            with self.subTest(child=child.name):
                if self.reader.role(child) == "LINK":
                    self.assertEqual(self.reader.actions(child), ["Press"])
                    self.assertEqual(child.description, TARGETS[child.name])
        ok = children[-1]
        self.assertTrue({"is default", "focused"} <= self.reader.states(ok), "OK is the default button")
        self.assert_panel_unreachable()

    def test_2_a_link_that_fails_shows_the_message_a_click_shows(self):
        about = self.about()
        mail = self.link(about, "contato@brennow.example")
        messages = []
        for by_click in (False, True):
            if by_click:
                x, y, w, h = self.reader.extents(mail)
                self.screen.click(x + w // 2 - self.screen.origin[0], y + h // 2 - self.screen.origin[1])
            else:
                self.assertTrue(self.reader.press(mail))
            box, labels, ok = self.alert("Web Access")
            messages.append(labels)
            self.assertTrue(self.reader.press(ok))
            self.assertTrue(self.reader.gone("ALERT", "Web Access"))
        self.assertEqual(messages[0], ["Unable to open document (31)"])
        self.assertEqual(messages[1], messages[0])
        self.assertIsNotNone(self.about(), "the About window stays open")
        self.assertEqual(self.opened_targets(), [])

    def test_3_a_link_opens_its_target_as_a_click_does(self):
        os.chmod(self.opener, stat.S_IRWXU)
        about = self.about()
        web = self.link(about, "www.brennow.example")
        self.assertTrue(self.reader.press(web))
        self.assertTrue(s.wait_until(lambda: len(self.opened_targets()) == 1))
        x, y, w, h = self.reader.extents(web)
        self.screen.click(x + w // 2 - self.screen.origin[0], y + h // 2 - self.screen.origin[1])
        self.assertTrue(s.wait_until(lambda: len(self.opened_targets()) == 2))
        self.assertTrue(self.reader.press(self.link(about, "contato@brennow.example")))
        self.assertTrue(s.wait_until(lambda: len(self.opened_targets()) == 3))
        self.assertEqual(self.opened_targets(), [TARGETS["www.brennow.example"]] * 2 +
                         [TARGETS["contato@brennow.example"]])

    def test_4_ok_closes_the_about_window(self):
        about = self.about()
        self.assertTrue(self.reader.press(self.reader.children(about)[-1]))
        self.assertTrue(self.reader.gone("DIALOG", ABOUT_TITLE))

    def test_5_the_level_message_reads_as_an_alert(self):
        # Fourteen plus keys step up to 15; the fifteenth brings the message.
        self.screen.key(*["KP_Add"] * 15)
        box, labels, ok = self.alert("Vantrel")
        self.assertEqual(labels, [CHEATERS])
        self.assert_panel_unreachable()
        self.assertTrue(self.reader.press(ok))
        self.assertTrue(self.reader.gone("ALERT", "Vantrel"))
        self.assertTrue(s.wait_until(
            lambda: self.reader.children(self.frame)[s.LEVEL].name == "Security level: 15"))


if __name__ == "__main__":
    s.main(Dialogs)
