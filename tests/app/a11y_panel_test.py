#!/usr/bin/python3
"""The main window through assistive technology, on a real accessibility bus:
the tree after a deal against the pixels, key presses through actions
against the rule tables and against real clicks, the unlock as a screen
reader hears it, NEXT LEVEL through its action, and a whole level played
through actions alone. One program, one game, in order."""

import unittest

import a11y_support as s


class Panel(unittest.TestCase):
    PROGRAM = ORACLE = None

    @classmethod
    def setUpClass(cls):
        cls.desk, cls.reader, cls.frame, cls.screen = s.open_main_window(cls.PROGRAM)
        cls.oracle = s.Oracle(cls.ORACLE)
        cls.level = 1
        cls.reader.listen("object:state-changed:checked", "object:state-changed:sensitive",
                          "object:property-change:accessible-name", "object:children-changed")
        # The first picture, once every latch shows lit or dark on the screen.
        s.wait_until(lambda: None not in cls.screen.grab().board())
        cls.start_picture = cls.screen.grab()
        cls.reader.heard()

    @classmethod
    def tearDownClass(cls):
        cls.reader.stop()
        cls.oracle.close()
        out, err = cls.desk.close()
        if out or err:
            print("the program printed:", out, err)

    # ---- reading -------------------------------------------------------------

    def parts(self):
        return self.reader.children(self.frame)

    def part(self, index):
        return self.parts()[index]

    def board(self):
        """The board as the reader finds it: key k checked while latch k is lit."""
        keys = self.parts()[s.FIRST_KEY:s.FIRST_KEY + 15]
        return ["checked" in self.reader.states(key) for key in keys]

    def name(self, index):
        return self.part(index).name

    def assert_pixels_show(self, board, unlocked):
        picture = self.screen.grab()
        self.assertEqual(picture.board(), board, "the pixels show the board the states tell")
        self.assertEqual(picture.pixel(108, 210), s.UNLOCKED_GREEN if unlocked else s.LOCKED_RED)
        self.assertEqual(picture.pixel(59, 214), s.BUTTON_FACE if unlocked else (0, 0, 0))
        banner_as_at_start = picture.crop(s.BANNER_BOX) == self.start_picture.crop(s.BANNER_BOX)
        self.assertEqual(banner_as_at_start, not unlocked, "the banner shows only after the unlock")
        return picture

    def checked_events(self, events):
        return {(name, detail) for kind, name, detail, _ in events if kind == "object:state-changed:checked"}

    def expect_board(self, expected):
        s.wait_until(lambda: self.board() == expected)
        self.assertEqual(self.board(), expected)

    def press_and_check(self, key, by_click):
        """Presses a key by action or by click; the tree, the pixels and the
        events must follow the rule table exactly."""
        before = self.board()
        expected = self.oracle.apply(self.level, before, key)
        self.reader.heard()
        if by_click:
            x, y, w, h = s.key_box(key)
            self.screen.click(x + w // 2, y + h // 2)
        else:
            self.assertTrue(self.reader.press(self.part(s.FIRST_KEY + key - 1)))
        self.expect_board(expected)
        changed = {(f"Key {k}", int(expected[k - 1])) for k in range(1, 16) if expected[k - 1] != before[k - 1]}
        self.assertEqual(self.checked_events(self.reader.heard(clear=False)), changed,
                         "one checked-state event for each latch that changed")
        return expected

    def solve_by_actions(self):
        """Plays the board to all dark through the keys' press actions."""
        presses = 0
        while any(self.board()):
            board = self.board()
            self.assert_pixels_show(board, unlocked=False)
            key = self.oracle.best(self.level, board)
            self.reader.heard()
            self.assertTrue(self.reader.press(self.part(s.FIRST_KEY + key - 1)))
            self.expect_board(self.oracle.apply(self.level, board, key))
            presses += 1
            self.assertLess(presses, 40)
        self.assertTrue(s.wait_until(lambda: self.name(s.LOCK) == "Unlocked"))
        return presses

    def assert_unlocked(self):
        parts = self.parts()
        self.assertEqual(len(parts), 21, "the banner has joined the tree")
        self.assertEqual((self.reader.role(parts[s.BANNER]), parts[s.BANNER].name), ("LABEL", s.BANNER_TEXT))
        self.assertEqual(parts[s.LOCK].name, "Unlocked")
        self.assertTrue({"enabled", "sensitive"} <= self.reader.states(parts[s.NEXT_LEVEL]))
        self.assert_pixels_show([False] * 15, unlocked=True)
        events = self.reader.heard()
        self.assertIn(("object:property-change:accessible-name", "Unlocked"), [(k, d) for k, _, _, d in events],
                      "the lock display's new name is announced")
        self.assertIn(("object:children-changed:add", "Vantrel", s.BANNER_TEXT),
                      [(k, n, d) for k, n, _, d in events], "the banner's arrival is announced")
        self.assertIn(("object:state-changed:sensitive", "NEXT LEVEL", 1), [e[:3] for e in events])

    # ---- the game ------------------------------------------------------------

    def test_1_tree_after_the_deal_matches_the_panel(self):
        print("\n" + "\n".join(self.reader.describe(self.reader.application())))
        self.assertEqual(self.reader.role(self.frame), "FRAME")
        parts = self.parts()
        expected = [("LABEL", "Security level: 1"), ("LABEL", "3:20"), ("LABEL", "Locked")]
        expected += [("CHECK_BOX", f"Key {k}") for k in range(1, 16)]
        expected += [("PUSH_BUTTON", "NEXT LEVEL"), ("PUSH_BUTTON", "About Vantrel")]
        self.assertEqual([(self.reader.role(p), p.name) for p in parts], expected)
        self.assertEqual(parts[s.COUNTDOWN].description, "Time left")

        for i, part in enumerate(parts):
            with self.subTest(part=part.name):
                states = self.reader.states(part)
                buttons = i >= s.FIRST_KEY
                self.assertEqual("focusable" in states, buttons, "the buttons take the keyboard's focus, the texts not")
                self.assertNotIn("focused", states, "nothing has the focus before the first Tab")
                self.assertIn("showing", states)
                self.assertEqual(self.reader.actions(part), ["Press"] if buttons else [])
                self.assertEqual("enabled" in states, i != s.NEXT_LEVEL, "NEXT LEVEL is unavailable")

        board = self.board()
        self.assertTrue(any(board), "a dealt board is never solved")
        self.assert_pixels_show(board, unlocked=False)

        # Where each part is on the screen, and what lies under a point.
        ox, oy = self.screen.origin
        boxes = {s.LEVEL: (*s.LEVEL_BOX_XY, 8, 15), s.COUNTDOWN: s.COUNTDOWN_BOX, s.LOCK: s.LOCK_BOX,
                 s.NEXT_LEVEL: s.COVER_BOX, s.ABOUT_ICON: s.ICON_BOX}
        boxes.update({s.FIRST_KEY + k - 1: s.key_box(k) for k in range(1, 16)})
        for index, (x, y, w, h) in boxes.items():
            with self.subTest(extents=parts[index].name):
                self.assertEqual(self.reader.extents(parts[index]), (ox + x, oy + y, w, h))
                hit = self.reader.at_point(self.frame, ox + x + w // 2, oy + y + h // 2)
                self.assertEqual(hit.name if hit else None, parts[index].name)

    def test_2_next_level_while_covered_changes_nothing(self):
        board = self.board()
        self.assertTrue(self.reader.press(self.part(s.NEXT_LEVEL)))
        s.pump(0.4)
        self.assertEqual(self.name(s.LEVEL), "Security level: 1")
        self.assertEqual(self.board(), board)
        self.assertEqual(self.reader.heard(), [])

    def test_3_a_press_through_the_action_is_a_click(self):
        # A key that does not solve the board, pressed by action, then another
        # by a real click: both must follow the rule table, once each.
        def unsolving_key(board, avoid=0):
            return next(k for k in range(1, 16)
                        if k != avoid and any(self.oracle.apply(self.level, board, k)))

        first = unsolving_key(self.board())
        after = self.press_and_check(first, by_click=False)
        self.assert_pixels_show(after, unlocked=False)

        # The press started the countdown, as a click does; its ticks are
        # announced as new names.
        self.assertTrue(s.wait_until(lambda: self.name(s.COUNTDOWN) == "03:19"))
        self.assertIn(("object:property-change:accessible-name", "03:19"),
                      [(k, d) for k, _, _, d in self.reader.heard()])

        second = unsolving_key(after, avoid=first)
        after = self.press_and_check(second, by_click=True)
        self.assert_pixels_show(after, unlocked=False)

        # A screen reader that clicks a key and then runs its press action for
        # the same command (Orca may) presses it once. The press of another
        # key after it, whose latch alone it toggles, finds the board as the
        # click left it.
        self.assertTrue(self.reader.press(self.part(s.FIRST_KEY + second - 1)))
        third = next(k for k in (5, 8, 12, 15) if k != second and any(self.oracle.apply(self.level, after, k)))
        after = self.oracle.apply(self.level, after, third)
        self.assertTrue(self.reader.press(self.part(s.FIRST_KEY + third - 1)))
        self.expect_board(after)
        self.assert_pixels_show(after, unlocked=False)

    def test_4_level_1_finished_through_actions(self):
        self.solve_by_actions()
        self.assert_unlocked()
        print("\n" + "\n".join(self.reader.describe(self.frame)))

    def test_5_next_level_action_after_the_unlock_goes_to_level_2(self):
        self.assertTrue(self.reader.press(self.part(s.NEXT_LEVEL)))
        self.assertTrue(s.wait_until(lambda: self.name(s.LEVEL) == "Security level: 2"))
        type(self).level = 2
        parts = self.parts()
        self.assertEqual(len(parts), 20, "the banner has left the tree")
        self.assertEqual(parts[s.LOCK].name, "Locked")
        self.assertEqual(parts[s.COUNTDOWN].name, "3:20")
        self.assertNotIn("enabled", self.reader.states(parts[s.NEXT_LEVEL]))
        board = self.board()
        self.assertTrue(any(board))
        picture = self.assert_pixels_show(board, unlocked=False)
        self.assertNotEqual(picture.crop((98, 35, 8, 15)), self.start_picture.crop((98, 35, 8, 15)),
                            "the level digit has changed on the screen")
        events = self.reader.heard()
        kinds = [(k, n) for k, n, _, _ in events]
        self.assertIn(("object:children-changed:remove", "Vantrel"), kinds)
        self.assertIn(("object:property-change:accessible-name", "Security level: 2"),
                      [(k, d) for k, _, _, d in events])
        self.assertIn(("object:state-changed:sensitive", "NEXT LEVEL", 0), [e[:3] for e in events])

    def test_6_a_whole_level_played_through_actions_alone(self):
        presses = self.solve_by_actions()
        self.assertGreaterEqual(presses, 1)
        self.assert_unlocked()
        self.assertEqual(self.name(s.LEVEL), "Security level: 2")


if __name__ == "__main__":
    s.main(Panel)
