#!/usr/bin/env python3
"""The About window and the message boxes of the Windows edition under Wine:
End opens About centred on the screen, each of its links goes to the desktop's
browser or mailer (stubs that record what they get: tests/windows/with-wine),
OK and Escape close it and the panel takes clicks again; a link that cannot
open (no program for http: links) gives the stop box "Web Access" over About;
the level cap's box ('=' at level 15) is a box of its own with its text, the
exclamation icon and OK, and closing it lets the game go on. A box's icon is
held against the boxes of each style the probe shows itself.

Usage: windows_about_test.py --exe Vantrel.exe --probe probe.exe --expected expected_panel
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_support as ws  # noqa: E402

CAPTION = '   Um programa da Brennow Softworks'
# Each link's design box (twips / 15): a point inside its text, and its target.
LINKS = ((110 + 20, 89 + 6, 'mailto:contato@brennow.example'),
         (107 + 20, 246 + 6, 'http://www.brennow.example/'),
         (107 + 20, 265 + 6, 'http://jogos.brennow.example/'))
OK_BUTTON = (240 + 44, 314 + 12)
LEVEL_BOX = (98, 35, 16, 15)  # design/PanelLayout.h kLevel
CAP_TEXT = 'This is the maximum level for cheaters.\\nFor go beyond this level you need to play.'


def main():
    args = ws.arguments('exe', 'probe', 'expected')

    def level_is(level):
        """The level as the shared raster paints it, in the level's box."""
        board = ws.stable_board(window)
        return board and not ws.mismatches(window, args.expected, board, str(level), '3:20', LEVEL_BOX)

    game = ws.Program(args.exe)
    try:
        window = game.window
        board = ws.wait_for(lambda: ws.stable_board(window), 'a dealt board')

        icons = ws.yardstick_icons(args.probe)
        ws.check(all(icons.values()) and len({str(i) for i in icons.values()}) == 3,
                 'Wine draws three different icons for the styles 16, 48 and 64')

        # End opens About, centred; each link opens its target.
        about = open_about(window)
        x, y, w, h = geometry(about)
        ws.check((w, h) == (335, 343), f'About client area {w}x{h} is 335x343')
        ws.check(abs(x + w / 2 - 640) <= 20 and abs(y + h / 2 - 512) <= 30,
              f'About centred on the 1280x1024 screen (client at {x},{y})')
        opened = []
        for lx, ly, target in LINKS:
            ws.click(about, lx, ly)
            opened.append(target)
            ws.wait_for(lambda: ws.browser_log().split() == opened, f'{target} handed to the browser',
                        fail=lambda: repr(ws.browser_log()))
            ws.passed(f'the link at {lx},{ly} opened {target}')
        # OK closes it.
        ws.click(about, *OK_BUTTON)
        ws.wait_for(lambda: not ws.find_window(CAPTION), 'About to close on OK')
        ws.passed('OK closes About')
        # Escape closes it.
        about = open_about(window)
        ws.key(about, 'Escape')
        ws.wait_for(lambda: not ws.find_window(CAPTION), 'About to close on Escape')
        ws.passed('Escape closes About')

        # With no program for http: links, ShellExecute answers 31 (no
        # association): the stop box over About says so, and About stays.
        ws.check(ws.reg('delete', r'HKCR\http', '/f').returncode == 0, 'the http: association removed')
        about = open_about(window)
        ws.click(about, *LINKS[1][:2])
        failed = ws.wait_for(lambda: ws.find_window('Web Access'), 'the Web Access box')
        text = ws.probe(args.probe, 'boxes', 'Web Access').strip()
        ws.check(text == 'OK | Unable to open document (31)', f'the Web Access box says {text!r}')
        ws.check(ws.box_icon(args.probe, 'Web Access', failed) == icons[16], 'the Web Access box shows the stop icon')
        ws.check(ws.browser_log().split() == opened, 'nothing more reached the browser')
        ws.key(failed, 'Return')
        ws.wait_for(lambda: not ws.find_window('Web Access'), 'the Web Access box to close')
        ws.check(ws.find_window(CAPTION) == about, 'About stays open under the box')
        ws.key(about, 'Escape')
        ws.wait_for(lambda: not ws.find_window(CAPTION), 'About to close after the box')
        ws.passed('a link that cannot open gives its box')

        # The level cap: '=' to 15, then once more.
        for _ in range(14):
            ws.key(window, 'equal')
        ws.wait_for(lambda: level_is(15), 'level 15')
        ws.key(window, 'equal')
        boxes = ws.wait_for(lambda: ws.probe(args.probe, 'boxes', 'Vantrel').strip(), 'the level cap box')
        ws.check(CAP_TEXT in boxes and 'OK' in boxes, f'the level cap box says {boxes!r} with OK')
        box = ws.wait_for(lambda: ws.other_window(window), 'the box on the X display')
        ws.check(ws.box_icon(args.probe, 'Vantrel', box) == icons[48], 'the level cap box shows the exclamation icon')
        board = ws.stable_board(window)
        ws.key(box, 'Return')
        ws.wait_for(lambda: not ws.probe(args.probe, 'boxes', 'Vantrel').strip(), 'the box to close')
        ws.passed('Enter closes the level cap box')
        ws.check(level_is(15), 'the level stays 15')
        # The game goes on: a click presses a key at level 15.
        ws.click(window, *ws.key_centre(3))
        ws.wait_for(lambda: (ws.stable_board(window) or board) != board, 'the board to change after the box')
        ws.passed('a click presses a key after the box')
    finally:
        game.close()
    print('windows about: all checks passed')


def open_about(window):
    ws.key(window, 'End')
    return ws.wait_for(lambda: ws.find_window(CAPTION), 'the About window')


def geometry(window):
    fields = {}
    for line in ws.run('xwininfo', '-id', window).splitlines():
        key, _, value = line.strip().partition(':')
        fields[key] = value.strip()
    return (int(fields['Absolute upper-left X']), int(fields['Absolute upper-left Y']), int(fields['Width']),
            int(fields['Height']))


if __name__ == '__main__':
    main()
