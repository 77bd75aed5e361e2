#!/usr/bin/env python3
"""Every rule set of the Windows edition under Wine, up to the congratulation,
by clicks as a player plays: the program seeds its game with the time of day
in milliseconds, so the clock readings between just before its start and its
first board on the screen, put to a twin of its game (the same core:
tests/support/session_twin.cpp), give the seed -- narrowed by later boards
when more than one reading deals the same first board. Then '=' climbs to 15,
each deal checked against the twin; from 15 to 25 each level is solved by
clicks on the keys the twin plans (random steps included; where a rule set
begins every key is clicked once first), every board on the screen checked
after every click, then NEXT LEVEL. Level 25's unlock
brings the congratulation's box; after it the level still reads 25 and NEXT
LEVEL deals level 21.

Usage: windows_levels_test.py --exe Vantrel.exe --probe probe.exe --expected expected_panel --twin session_twin
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import session_twin  # noqa: E402
import wine_support as ws  # noqa: E402

DAY_MS = 24 * 60 * 60 * 1000
# A zone of its own for the program and the test alike, far from UTC and not
# a whole number of hours from it: a seed from the wrong clock is found out.
ZONE = 'VTL-5:45'
LEVEL_BOX = (98, 35, 16, 15)  # design/PanelLayout.h kLevel
NEXT_LEVEL = (57 + 21, 201 + 13)  # inside kNextLevelButton
COUNTDOWN_S = 200  # a board not solved in time is dealt again
DARK = '...../...../.....'
# Every key once at the last level of NiVeL05 and the first of NiVeL06, 07 and
# 08, so that every row of the upper rule sets is clicked and checked.
SWEPT = (15, 16, 20, 23)
CONGRATULATION = ('Congratulations, You are the GREAT WINNER !\\n'
                  'Is fantastic ! Your inteligence and acumen are magnificent.\\n'
                  'You are a very special person with a big mind.\\n'
                  'Be happy !  You deserve.')


def time_of_day_ms():
    """The local time of day in ms, as GetLocalTime gives it under Wine in the same zone."""
    now = time.time()
    local = time.localtime(now)
    return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + int(now * 1000) % 1000


def within(ms, start, end):
    """start <= ms <= end on the day's clock, past midnight when end < start."""
    return (ms - start) % DAY_MS <= (end - start) % DAY_MS


class Candidates:
    """One twin per clock reading that fits what the screen has shown so far."""

    def __init__(self, path, readings):
        self.twins = {}
        for ms in readings:
            self.twins[ms] = session_twin.Twin(path)
        self.answers = {ms: twin.event(f'start {ms}') for ms, twin in self.twins.items()}

    def ask(self, event):
        self.answers = {ms: twin.event(event) for ms, twin in self.twins.items()}
        return self.answers

    def keep(self, board):
        """Drops the twins whose last answer is not the board on the screen."""
        for ms in [ms for ms, answer in self.answers.items() if answer[1] != board]:
            self.twins.pop(ms).close()
            del self.answers[ms]
        return bool(self.twins)

    def only(self):
        return next(iter(self.twins.values())), next(iter(self.answers.values()))

    def close(self):
        for twin in self.twins.values():
            twin.close()


def main():
    args = ws.arguments('exe', 'probe', 'expected', 'twin')
    # Wine takes the local time from TZ, as Python's clock is read here.
    os.environ['TZ'] = ZONE
    time.tzset()
    before = time_of_day_ms()
    wine_clock = int(ws.probe(args.probe, 'clock'))
    after = time_of_day_ms()
    ws.check(within(wine_clock, before, after),
             f'GetLocalTime under Wine ({wine_clock} ms) lies between the readings around it ({before}..{after})')

    def level_is(board, level):
        return not ws.mismatches(window, args.expected, board, str(level), '3:20', LEVEL_BOX)

    icons = ws.yardstick_icons(args.probe)
    started = time_of_day_ms()
    game = ws.Program(args.exe)
    candidates = None
    try:
        window = game.window
        board = ws.wait_for(lambda: ws.stable_board(window), 'a dealt board')
        seen = time_of_day_ms()
        finder = session_twin.Twin(args.twin)
        readings = finder.seeds(started, seen, board)
        finder.close()
        ws.check(readings, f'{len(readings)} clock readings in {started}..{seen} '
                 f'({(seen - started) % DAY_MS} ms) deal the first board {board}: {readings[:8]}')
        candidates = Candidates(args.twin, readings)
        ws.check(level_is(board, 1), 'the level reads 1')

        def shown(event, what, level=None):
            """The event's board on the screen, as one of the twins says (and a deal's
            level, a deal being no other than the board before now and then); the
            other twins go."""
            wanted = {answer[1] for answer in candidates.answers.values()}

            def looks():
                board = ws.stable_board(window)
                return board if board in wanted and (level is None or level_is(board, level)) else None
            board = ws.wait_for(looks, what, timeout=20, fail=lambda: f'(the screen shows {ws.stable_board(window)}, '
                                f'the twin {sorted(wanted)} after {event}, the level to read {level})')
            candidates.keep(board)
            return board

        def twin_level():
            return next(iter(candidates.answers.values()))[0]

        # '=' to 15, each deal a twin's.
        for level in range(2, 16):
            candidates.ask('up')
            ws.key(window, 'equal')
            board = shown('up', f'the deal at level {level}', level)
            ws.passed(f"'=' deals level {level} as the twin: {board} ({len(candidates.twins)} reading(s) left)")
        ws.check(len(candidates.twins) == 1, f'one clock reading fits every deal: {list(candidates.twins)}')
        twin, (level, board, _) = candidates.only()

        # 15 to 25 by the keys the twin plans; each key once first where a rule
        # set begins, and a key more (in turn) where no plan opens the safe.
        solved = []
        presses = 0

        def press(key):
            candidates.ask(f'press {key}')
            ws.click_key(window, key)
            board = shown(f'press {key}', f'key {key} at level {level}')
            ws.passed(f'level {level}, key {key}: {board} as the twin')
            return board

        while True:
            first_press = time.monotonic()
            clicked = []
            for key in range(1, 16) if level in SWEPT else ():
                board = press(key)
                clicked.append(key)
            while board != DARK and (plan := twin.plan()) is None:
                board = press(len(clicked) % 15 + 1)
                clicked.append(len(clicked) % 15 + 1)
            for key in plan if board != DARK else ():
                board = press(key)
                clicked.append(key)
            presses += len(clicked)
            locked = next(iter(candidates.answers.values()))[2]
            ws.check(not locked and board == DARK, f'level {level} unlocked by {clicked}')
            ws.check(time.monotonic() - first_press < COUNTDOWN_S - 30,
                     f'level {level} solved well inside the countdown')
            solved.append(level)
            if level == 25:
                break
            candidates.ask('next')
            ws.click(window, *NEXT_LEVEL)
            level += 1
            board = shown('next', f'NEXT LEVEL to deal level {level}', level)
            ws.check(twin_level() == level, f'NEXT LEVEL deals level {level} as the twin: {board}')

        # Level 25's unlock: the congratulation, a box of its own with OK.
        boxes = ws.wait_for(lambda: ws.probe(args.probe, 'boxes', 'Vantrel').strip(), 'the congratulation box')
        ws.check(sorted(boxes.split(' | ')) == sorted([CONGRATULATION, 'OK']),
                 f'the box titled Vantrel says {boxes!r} with OK alone')
        box = ws.wait_for(lambda: ws.other_window(window), 'the box on the X display')
        ws.check(ws.box_icon(args.probe, 'Vantrel', box) == icons[64], 'the box shows the information icon')
        ws.key(box, 'Return')
        ws.wait_for(lambda: not ws.probe(args.probe, 'boxes', 'Vantrel').strip(), 'the box to close')
        ws.passed('Enter closes the congratulation')
        ws.check(level_is(board, 25), 'the level still reads 25 after the congratulation')
        ws.check(twin_level() == 20, 'the twin has gone back to level 20')
        candidates.ask('next')
        ws.click(window, *NEXT_LEVEL)
        board = shown('next', 'NEXT LEVEL after the congratulation to deal level 21', 21)
        ws.check(twin_level() == 21, f'NEXT LEVEL after the congratulation deals level 21 as the twin: {board}')
        ws.check(solved == list(range(15, 26)), f'levels {solved} solved by {presses} clicks')
    finally:
        game.close()
        if candidates:
            candidates.close()
    print('windows levels: all checks passed')


if __name__ == '__main__':
    main()
