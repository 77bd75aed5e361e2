#!/usr/bin/env python3
"""The Windows edition under Wine, as a player uses it: started on its own X
server (with openbox, a sound server and a stub browser: tests/windows/with-wine),
its client pixels read with ImageMagick's import and compared with the shared
raster (expected_panel), real clicks and keys through xdotool, each press's
board checked against the rule tables (the rule oracle), and the countdown.

Usage: windows_panel_test.py --exe Vantrel.exe --expected expected_panel --oracle rule_oracle
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import rule_oracle  # noqa: E402
import wine_support as ws  # noqa: E402


def main():
    args = ws.arguments('exe', 'expected', 'oracle')
    oracle = rule_oracle.Oracle(args.oracle)
    ask = oracle.ask

    game = ws.Program(args.exe)
    try:
        window = game.window
        width, height = ws.client_size(window)
        ws.check(abs(width - 197) <= 20 and abs(height - 286) <= 40, f'client area {width}x{height} inside 197x286')

        # The first deal, pixel for pixel the shared raster's.
        board = ws.wait_for(lambda: ws.stable_board(window), 'a dealt board')
        ws.wait_for(lambda: ws.matches(window, args.expected, board, '1', '3:20'), 'the panel as the raster paints it',
                    fail=lambda: ws.describe_mismatch(window, args.expected, board, '1', '3:20'))

        # Clicks against the rule tables at level 1, then on levels of other rule sets.
        for level, presses in ((1, 3), (3, 2), (6, 2), (9, 2), (13, 2)):
            while game.level < level:
                ws.key(window, 'equal')
                game.level += 1
                board = ws.wait_for(lambda: ws.stable_board(window), f'a deal at level {game.level}')
            for press in range(presses):
                key = (board.count('#') * 7 + press * 4 + level) % 15 + 1
                if all(c == '.' for c in board.replace('/', '')):
                    break
                choices = ask(f'any {level} {board} {key}').split()
                ws.check(choices and not choices[0].startswith('error'), f'the oracle answers level {level}')
                ws.click(window, *ws.key_centre(key))
                before = board
                board = ws.wait_for(lambda: changed_board(window, before, choices), f'key {key} at level {level}')
                ws.check(board in choices, f'level {level}, key {key}: {before} -> {board} as the rule tables say')

        # A double click presses once: its second press presses nothing.
        ws.key(window, 'minus')
        game.level -= 1
        board = ws.wait_for(lambda: ws.stable_board(window), 'a deal before the double click')
        once = ask(f'any {game.level} {board} 8').split()
        ws.double_click(window, *ws.key_centre(8))
        after = ws.wait_for(lambda: changed_board(window, board, once), 'the double click')
        time.sleep(0.3)
        after = ws.stable_board(window)
        ws.check(after in once, f'a double click on key 8 presses once: {board} -> {after}')

        # The countdown runs from the first press, a tick a second.
        ws.wait_for(lambda: ws.countdown_moved(window, args.expected), 'the countdown to tick')

    finally:
        game.close()
        oracle.close()
    print('windows panel: all checks passed')


def changed_board(window, before, choices):
    board = ws.stable_board(window)
    if board and board != before:
        return board
    if board == before and before in choices:
        time.sleep(0.5)  # a press that leaves the board as it was
        return board
    return None


if __name__ == '__main__':
    main()
