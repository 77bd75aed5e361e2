#!/usr/bin/env python3
"""The Windows edition's saved place under Wine: the outer corner kept in
twips in the registry (HKCU\\Software\\VB and VBA Program Settings\\Brennow\\Vantrel,
Top and Left as REG_SZ), written at close and read at start through the
shared placement rules; hostile values fall back edge by edge.

Usage: windows_place_test.py --exe Vantrel.exe --probe probe.exe
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_support as ws  # noqa: E402

KEY = r'HKCU\Software\VB and VBA Program Settings\Brennow\Vantrel'
FALLBACK = (3840 // 15, 1350 // 15)  # left, top in pixels
# (Top, Left, type) -> the corner (left, top) the window opens at.
HOSTILE = (
    ('abc', '1500', 'REG_SZ', (100, FALLBACK[1])),
    ('1e30', '-99999', 'REG_SZ', FALLBACK),
    ('1e39', '3000', 'REG_SZ', (200, FALLBACK[1])),
    ('4500', '', 'REG_SZ', (FALLBACK[0], 300)),
    ('4500', '3000', 'REG_DWORD', FALLBACK),
    (' 2250 ', '+1500', 'REG_SZ', (100, 150)),
)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--exe', required=True)
    parser.add_argument('--probe', required=True)
    parser.add_argument('--expected')  # the panel's picture, not needed here
    args = parser.parse_args()

    def corner():
        fields = ws.probe(args.probe, 'rect').split()
        return (int(fields[0]), int(fields[1])) if len(fields) == 4 else None

    def opens_at(want, what):
        game = ws.Program(args.exe)
        try:
            at = ws.wait_for(corner, 'the window rectangle')
            ws.check(at == want, f'{what}: opens at {at}, want {want}')
        finally:
            game.close()

    # Nothing saved: the fallback place.
    ws.reg('delete', KEY, '/f')
    opens_at(FALLBACK, 'nothing saved')

    # A moved window's place is written at close and read at the next start.
    game = ws.Program(args.exe)
    try:
        ws.run('xdotool', 'windowmove', '--sync', game.window, '400', '300')
        moved = ws.wait_for(lambda: (c := corner()) and c != FALLBACK and c, 'the window to move')
    finally:
        game.close()
    saved = {name: query(name) for name in ('Top', 'Left')}
    ws.check(saved == {'Top': ('REG_SZ', str(moved[1] * 15)), 'Left': ('REG_SZ', str(moved[0] * 15))},
          f'the moved corner {moved} saved in twips: {saved}')
    opens_at(moved, 'the saved place')

    for top, left, kind, want in HOSTILE:
        ws.reg('delete', KEY, '/f')
        for name, text in (('Top', top), ('Left', left)):
            if kind == 'REG_DWORD':
                ws.reg('add', KEY, '/v', name, '/t', kind, '/d', text, '/f')
            elif text:
                ws.reg('add', KEY, '/v', name, '/t', kind, '/d', text, '/f')
        opens_at(want, f'Top {top!r}, Left {left!r} as {kind}')
    print('windows place: all checks passed')


def query(name):
    out = ws.reg('query', KEY, '/v', name).stdout
    for line in out.splitlines():
        fields = line.split(None, 2)
        if len(fields) == 3 and fields[0] == name:
            return fields[1], fields[2].strip()
    return None


if __name__ == '__main__':
    main()
