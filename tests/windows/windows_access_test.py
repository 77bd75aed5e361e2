#!/usr/bin/env python3
"""The Windows edition's parts through MSAA under Wine, read by the probe (a
Win32 program on the same desktop): after a deal the keys' names, roles,
checked states (the board read from the window's pixels), boxes on the
screen and hit tests, NEXT LEVEL unavailable, the texts; a press through
accDoDefaultAction changes the board once as the rule tables say (the rule
oracle), and the spoken line's name is then what the panel said ("Lit: ...");
a text takes no press; Tab's focus is the focused child. The WinEvents the
probe hears: a state change for each key whose light changed, the spoken
line's name and live region changes, the focus on key 1 after Tab. By keys
alone: Right moves the focus, and Space presses the key focused when it is
let go.

Usage: windows_access_test.py --exe Vantrel.exe --probe probe.exe --oracle rule_oracle
"""
import os
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import rule_oracle  # noqa: E402
import wine_support as ws  # noqa: E402

# oleacc.h
ROLE_CHECKBUTTON, ROLE_PUSHBUTTON, ROLE_STATICTEXT = 0x2C, 0x2B, 0x29
UNAVAILABLE, FOCUSED, CHECKED, FOCUSABLE = 0x1, 0x4, 0x10, 0x100000
DISP_E_MEMBERNOTFOUND = '0x80020003'
FOCUS, STATECHANGE, NAMECHANGE, LIVEREGIONCHANGED = '8005', '800a', '800c', '8019'
SPOKEN = 21  # the child after the 20 parts


def parts(probe):
    """child id -> (name, role, state, (x, y, w, h), action)."""
    found = {}
    for i, line in enumerate(ws.probe(probe, 'parts').splitlines(), start=1):
        name, role, state, box, action = line.split('\t')
        found[i] = (name, int(role), int(state), tuple(int(v) for v in box.split(',')), action)
    return found


class Events:
    """The WinEvents of the client that the probe hears, as (event, child)."""

    def __init__(self, probe):
        self.heard = []
        self.process = subprocess.Popen(['wine', probe, 'events', '60000'], stdout=subprocess.PIPE, text=True)
        ready = threading.Event()

        def listen():
            for line in self.process.stdout:
                if line.strip() == 'ready':
                    ready.set()
                elif '\t' in line:
                    event, child = line.split()
                    self.heard.append((event, int(child)))
            ready.set()

        threading.Thread(target=listen, daemon=True).start()
        ready.wait(30)

    def wait(self, wanted, what):
        wanted = set(wanted)
        ws.wait_for(lambda: wanted <= set(self.heard), what, timeout=20,
                    fail=lambda: f'heard {self.heard}')
        self.process.kill()
        self.process.wait()
        ws.passed(what)


def lit_text(board):
    lit = [str(i + 1) for i, c in enumerate(board.replace('/', '')) if c == '#']
    return 'Lit: ' + (', '.join(lit) if lit else 'none')


def origin(window):
    info = dict(line.strip().partition(':')[::2] for line in ws.run('xwininfo', '-id', window).splitlines()
                if ':' in line)
    return int(info['Absolute upper-left X']), int(info['Absolute upper-left Y'])


def check_keys(found, board, left, top):
    """The 15 keys: names, roles, actions, checked as the board, boxes on the screen."""
    cells = board.replace('/', '')
    wrong = []
    for k in range(1, 16):
        name, role, state, box, action = found[k + 3]
        c, r = (k - 1) % 5, (k - 1) // 5
        want = (left + 22 + 30 * c, top + ws.KEY_ROWS[r], 24, 18)
        if (name, role, action, box) != (f'Key {k}', ROLE_CHECKBUTTON, 'Press', want):
            wrong.append(f'key {k}: {name!r} role {role:#x} action {action!r} at {box}, the panel puts it at {want}')
        if bool(state & CHECKED) != (cells[k - 1] == '#') or not state & FOCUSABLE:
            wrong.append(f'key {k}: state {state:#x}')
    ws.check(not wrong, f'"Key 1".."Key 15", check buttons to press, checked as the board {board} shows, '
             f'in the keys\' boxes on the screen {wrong}')


def main():
    args = ws.arguments('exe', 'probe', 'oracle')
    oracle = rule_oracle.Oracle(args.oracle)
    game = ws.Program(args.exe)
    window = game.window
    try:
        board = ws.wait_for(lambda: ws.stable_board(window), 'a dealt board')
        left, top = origin(window)
        found = ws.wait_for(lambda: parts(args.probe), 'the parts through MSAA')
        ws.check(len(found) == SPOKEN, f'{len(found)} children: the 20 parts and the spoken line, no banner')
        check_keys(found, board, left, top)
        name, role, state, box, action = found[19]
        ws.check((name, role, action) == ('NEXT LEVEL', ROLE_PUSHBUTTON, 'Press') and state & UNAVAILABLE,
                 f'NEXT LEVEL: a push button, unavailable while covered (state {state:#x})')
        ws.check(found[20][:2] == ('About Vantrel', ROLE_PUSHBUTTON), f'the icon: {found[20][:2]}')
        texts = [found[i][:2] for i in (1, 3)] + [found[SPOKEN][:2]]
        ws.check(texts == [('Security level: 1', ROLE_STATICTEXT), ('Locked', ROLE_STATICTEXT),
                           (f'Security level: 1. {lit_text(board)}', ROLE_STATICTEXT)],
                 f'the texts, and the spoken line says the first deal: {texts}')
        for k in (1, 9, 15):
            x, y = ws.key_centre(k)
            hit = ws.probe(args.probe, 'hit', str(left + x), str(top + y)).strip()
            ws.check(hit == str(k + 3), f'the hit test at key {k}\'s centre gives child {hit}')

        # A text takes no press.
        result = ws.probe(args.probe, 'press', '1').strip()
        ws.check(result == DISP_E_MEMBERNOTFOUND, f'a press on the level text: {result}')

        # Presses through MSAA against the rule tables, each once.
        for press in range(3):
            key = (board.count('#') * 7 + press * 4) % 15 + 1
            choices = oracle.ask(f'any 1 {board} {key}').split()
            ws.check(choices and not choices[0].startswith('error'), 'the oracle answers')
            events = Events(args.probe)
            result = ws.probe(args.probe, 'press', str(key + 3)).strip()
            ws.check(result == '0x00000000', f'accDoDefaultAction on key {key}: {result}')
            before = board
            board = ws.wait_for(lambda: changed_board(window, before), f'the press of key {key}')
            time.sleep(0.3)
            board = ws.stable_board(window) or board
            ws.check(board in choices, f'key {key} through MSAA: {before} -> {board} as the rule tables say, once')
            flipped = [i + 4 for i, (a, b) in enumerate(zip(before.replace('/', ''), board.replace('/', ''))) if a != b]
            spoken = [(NAMECHANGE, SPOKEN), (LIVEREGIONCHANGED, SPOKEN)]
            events.wait([(STATECHANGE, child) for child in flipped] + spoken,
                        f'state changes of children {flipped}, the spoken line\'s new name and live region change')
            found = ws.wait_for(lambda: parts(args.probe), 'the parts after the press')
            check_keys(found, board, left, top)
            ws.check(found[SPOKEN][0] == lit_text(board), f'the spoken line after the press: {found[SPOKEN][0]!r}')
            if 'Unlocked' in found[3][0]:
                break

        # Tab gives the keys the focus: key 1 first.
        events = Events(args.probe)
        ws.key(window, 'Tab')
        events.wait([(FOCUS, 4)], 'the focus event on key 1')
        focus = ws.wait_for(lambda: ws.probe(args.probe, 'focus').strip() == '4', 'key 1 to be the focused child')
        ws.check(focus and parts(args.probe)[4][2] & FOCUSED, 'key 1 focused after Tab')

        # Keys alone: Right moves the focus on; Space presses when it is let
        # go, the key focused then, once: down on key 2, Right, up on key 3.
        events = Events(args.probe)
        ws.key(window, 'Right')
        events.wait([(FOCUS, 5)], 'the focus event on key 2')
        before = ws.stable_board(window)
        choices = oracle.ask(f'any 1 {before} 3').split()
        events = Events(args.probe)
        ws.run('xdotool', 'keydown', 'space')
        ws.run('xdotool', 'key', 'Right')
        events.wait([(FOCUS, 6)], 'the focus event on key 3 while Space is down')
        ws.run('xdotool', 'keyup', 'space')
        board = ws.wait_for(lambda: changed_board(window, before), 'the press on Space let go')
        time.sleep(0.3)
        board = ws.stable_board(window) or board
        ws.check(board in choices, f'Space let go on key 3 presses key 3 once: {before} -> {board}')
    finally:
        game.close()
        oracle.close()
    print('windows access: all checks passed')


def changed_board(window, before):
    board = ws.stable_board(window)
    return board if board and board != before else None


if __name__ == '__main__':
    main()
