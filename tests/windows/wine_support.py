"""What the Windows tests share: the program under Wine, its window found by
its title, the client area's pixels (import), clicks and keys (xdotool), the
board read from the lights, and the shared raster's picture to compare with."""
import argparse
import os
import subprocess
import sys
import time

KEY_ROWS = (65, 117, 168)
LIT = (255, 0, 0)
DARK = (0, 128, 255)
COUNTDOWN = (119, 11, 56, 18)  # x, y, w, h


def arguments(*names):
    """The test's command line: each name a required --option."""
    parser = argparse.ArgumentParser()
    for name in names:
        parser.add_argument(f'--{name}', required=True)
    return parser.parse_args()


def run(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def find_window(title):
    ids = run('xdotool', 'search', '--onlyvisible', '--name', f'^{title}$').split()
    return ids[0] if ids else None


def window_names():
    return [run('xdotool', 'getwindowname', i).strip() for i in run('xdotool', 'search', '--name', '.').split()]


def other_window(main, title='Vantrel'):
    """A window titled like main but not main: a message box of the program."""
    ids = run('xdotool', 'search', '--onlyvisible', '--name', f'^{title}$').split()
    others = [i for i in ids if i != main]
    return others[0] if others else None


def wait_for(probe, what, timeout=60, fail=None):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = probe()
        if value:
            return value
        time.sleep(0.05)
    detail = fail() if fail else ''
    raise SystemExit(f'FAILED: waited {timeout} s for {what} {detail}')


class Program:
    def __init__(self, exe, *args, env=None):
        self.process = subprocess.Popen(['wine', exe, *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        env=env)
        self.window = wait_for(lambda: find_window('Vantrel'), 'the Vantrel window')
        self.level = 1

    def close(self):
        if self.process.poll() is None:
            # Alt+F4 as a player closes it: the window gets WM_CLOSE. A key
            # that comes while the window manager still moves the focus is
            # lost, so it is pressed again until the program has ended.
            for _ in range(4):
                run('xdotool', 'windowactivate', '--sync', self.window)
                run('xdotool', 'key', 'alt+F4')
                try:
                    self.process.wait(timeout=5)
                    return
                except subprocess.TimeoutExpired:
                    pass
            try:
                self.process.wait(timeout=1)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def client_size(window):
    info = run('xwininfo', '-id', window)
    sizes = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(':')
        sizes[key] = value.strip()
    return int(sizes['Width']), int(sizes['Height'])


def grab(window):
    """The client area as rows of (r, g, b)."""
    data = subprocess.run(['import', '-window', window, '-depth', '8', 'ppm:-'], capture_output=True).stdout
    return parse_ppm(data)


def parse_ppm(data):
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    at += 1
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at:]
    if len(pixels) < width * height * 3:
        return None
    return [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]


def key_centre(k):
    c, r = (k - 1) % 5, (k - 1) // 5
    return 22 + 30 * c + 12, KEY_ROWS[r] + 9


def read_board(image):
    rows = []
    for r in range(3):
        row = ''
        for c in range(5):
            x, y = key_centre(r * 5 + c + 1)
            colour = image[y][x]
            if colour == LIT:
                row += '#'
            elif colour == DARK:
                row += '.'
            else:
                return None
        rows.append(row)
    return '/'.join(rows)


def stable_board(window):
    """The board when two looks a moment apart agree."""
    first = grab(window)
    board = read_board(first) if first else None
    if not board:
        return None
    time.sleep(0.05)
    second = grab(window)
    return board if second and read_board(second) == board else None


def bits_of(board):
    cells = board.replace('/', '')
    return sum(1 << i for i, c in enumerate(cells) if c == '#')


def expected(tool, board, level, countdown):
    data = subprocess.run([tool, str(bits_of(board)), level, countdown], capture_output=True, check=True).stdout
    return parse_ppm(data)


def mismatches(window, tool, board, level, countdown, box=None):
    screen = grab(window)
    want = expected(tool, board, level, countdown)
    if not screen:
        return ['no picture']
    x0, y0, w, h = box or (0, 0, len(screen[0]), len(screen))
    wrong = []
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            if screen[y][x] != want[y][x]:
                wrong.append((x, y, screen[y][x], want[y][x]))
    return wrong


def matches(window, tool, board, level, countdown):
    return not mismatches(window, tool, board, level, countdown)


def describe_mismatch(window, tool, board, level, countdown):
    wrong = mismatches(window, tool, board, level, countdown)
    return f'({len(wrong)} pixels differ, first {wrong[:5]})'


def countdown_moved(window, tool):
    board = stable_board(window)
    if not board:
        return False
    for second in range(19, 9, -1):
        if not mismatches(window, tool, board, '1', f'03:{second:02d}', COUNTDOWN):
            return True
    return False


def click(window, x, y):
    run('xdotool', 'mousemove', '--window', window, str(x), str(y), 'click', '1')


_last_key = {}


def click_key(window, k):
    """A click on key k. A second click on the same spot within the double-click
    time is a double click, which presses once; so a key clicked right after
    itself is clicked 5 px to the side of where it was, as a hand would."""
    x, y = key_centre(k)
    last = _last_key.get(window)
    if last and last[0] == k and last[1] == x:
        x += 5
    _last_key[window] = (k, x)
    click(window, x, y)


def double_click(window, x, y):
    run('xdotool', 'mousemove', '--window', window, str(x), str(y), 'click', '--repeat', '2', '--delay', '60', '1')


def key(window, name):
    run('xdotool', 'windowactivate', '--sync', window)
    run('xdotool', 'key', name)


def browser_log():
    with open(os.environ['WINE_BROWSER_LOG'], encoding='utf-8') as log:
        return log.read()


def probe(tool, *args):
    """What the probe (a Win32 program on the same desktop) answers."""
    return subprocess.run(['wine', tool, *args], capture_output=True, text=True, encoding='utf-8').stdout


def box_icon(tool, title, window):
    """The pixels of the icon the message box titled `title` (the X window
    `window`) shows, as the probe finds its icon control; None without one."""
    where = probe(tool, 'icon', title).split()
    if len(where) != 4:
        return None
    x, y, w, h = map(int, where)
    image = grab(window)
    return [row[x:x + w] for row in image[y:y + h]] if image else None


def yardstick_icons(tool):
    """Each message box style's icon (16, 48, 64) as Wine draws it, from
    boxes the probe shows itself and closes again."""
    icons = {}
    for style in (16, 48, 64):
        title = f'Yardstick {style}'
        shown = subprocess.Popen(['wine', tool, 'show', str(style), title, 'A yardstick'],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = wait_for(lambda: find_window(title), f'the style {style} yardstick box',
                          fail=lambda: f'(windows: {window_names()}; boxes: {probe(tool, "boxes", title)!r})')
        icons[style] = wait_for(lambda: box_icon(tool, title, window), f'the style {style} icon')
        key(window, 'Return')
        shown.wait(timeout=30)
    return icons


def reg(*args):
    return subprocess.run(['wine', 'reg', *args], capture_output=True, text=True)


def check(ok, what):
    if not ok:
        print(f'FAILED: {what}', file=sys.stderr)
        sys.exit(1)
    print(f'ok: {what}')


def passed(what):
    """Says a step passed that a wait_for before it has already checked."""
    print(f'ok: {what}')
