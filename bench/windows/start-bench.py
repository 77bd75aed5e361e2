#!/usr/bin/env python3
"""Start-up of the Windows edition under Wine next to a bare Win32 window of
the same size and frame (bare_window.cpp), both under the one wineserver that
tests/windows/with-wine keeps running: from just before `wine PROGRAM` until
the X server maps its window (a MapNotify on the root window, seen by xev;
under openbox the frame's, after which the client is viewable), in rounds that
alternate which goes first, after one warm-up round. Prints each run, the
medians and their ratio, the same for the CPU each had used by its map, and the
program's size; fails if the judged ratio (--judge: the wall-clock medians', the
default, or the lower of the CPU's from the medians and from the least of each)
is above MAX_RATIO or the program is 1 MB (1,000,000 bytes) or more.

Usage: start-bench.py --exe Vantrel.exe --bare bare_window.exe [--runs N] [--judge wall|cpu]
"""
import argparse
import os
import queue
import statistics
import subprocess
import sys
import threading
import time

MAX_RATIO = 1.3
MAX_BYTES = 1_000_000


class RootEvents:
    """xev's lines for the root window's children, each with when it came
    and, for a map, the CPU the watched program had used by then (read as
    the line comes: what the program does while the script looks at the
    window is not counted)."""

    def __init__(self):
        self.process = subprocess.Popen(['stdbuf', '-oL', 'xev', '-root', '-event', 'substructure', '-event',
                                         'property'], stdout=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        self.watched = None
        threading.Thread(target=self.read, daemon=True).start()
        self.marker = 0

    def read(self):
        for line in self.process.stdout:
            when = time.monotonic()
            pid = self.watched
            self.lines.put((when, line, cpu_ms(pid) if pid and line.startswith('MapNotify') else None))

    def next(self, timeout):
        try:
            return self.lines.get(timeout=timeout)
        except queue.Empty:
            raise SystemExit(f'FAILED: no X event in {timeout} s') from None

    def sync(self):
        """Empties the queue up to a root property this call sets."""
        for _ in range(50):
            self.marker += 1
            subprocess.run(['xprop', '-root', '-f', 'VANTREL_BENCH', '32c', '-set', 'VANTREL_BENCH', str(self.marker)],
                           check=True)
            end = time.monotonic() + 0.2
            while time.monotonic() < end:
                try:
                    _, line, _ = self.lines.get(timeout=max(0.0, end - time.monotonic()))
                except queue.Empty:
                    break
                if '(VANTREL_BENCH)' in line:
                    return
        raise SystemExit('FAILED: xev reports no events')

    def stop(self):
        self.process.kill()
        self.process.wait()


def visible(title):
    out = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', f'^{title}$'], capture_output=True,
                         text=True).stdout
    return out.split()


def cpu_ms(pid):
    """CPU the process's threads have run so far (schedstat, nanoseconds)."""
    total = 0
    for task in os.listdir(f'/proc/{pid}/task'):
        try:
            with open(f'/proc/{pid}/task/{task}/schedstat') as stat:
                total += int(stat.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total / 1e6


def start_ms(events, exe, title):
    """Milliseconds from the start to the map that makes `title` viewable,
    and the CPU the program had used by then."""
    events.sync()
    t0 = time.monotonic()
    program = subprocess.Popen(['wine', exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    events.watched = program.pid
    try:
        end = t0 + 60
        while True:
            when, line, used = events.next(max(0.1, end - time.monotonic()))
            if line.startswith('MapNotify') and visible(title):
                return (when - t0) * 1000, used
            if time.monotonic() > end:
                raise SystemExit(f'FAILED: {exe} showed no window "{title}" in 60 s')
    finally:
        events.watched = None
        program.kill()
        program.wait()
        # Its X connection is gone with it, and its windows with that.
        end = time.monotonic() + 30
        while visible(title):
            if time.monotonic() > end:
                raise SystemExit(f'FAILED: the window "{title}" outlived its program')
            time.sleep(0.02)


def spread(values):
    return f'{statistics.median(values):.2f}x ({min(values):.2f}x to {max(values):.2f}x)'


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--exe', required=True)
    parser.add_argument('--bare', required=True)
    parser.add_argument('--runs', type=int, default=10)
    parser.add_argument('--judge', choices=('wall', 'cpu'), default='wall',
                        help='the ratio held to MAX_RATIO: of the medians of the wall-clock time to the map '
                        '(by hand, on a quiet machine) or the lower of the CPU the programs had used by then, '
                        'from the medians and from the least of each (steady on a busy machine, which only '
                        'ever adds to it: a slower program raises both)')
    args = parser.parse_args()
    programs = (('Vantrel', args.exe, 'Vantrel'), ('bare', args.bare, 'Bare'))
    events = RootEvents()
    times = {name: [] for name, _, _ in programs}
    cpu = {name: [] for name, _, _ in programs}
    ratios = {'wall': [], 'cpu': []}
    try:
        for round_ in range(args.runs + 1):
            order = programs if round_ % 2 else programs[::-1]
            both = {name: start_ms(events, exe, title) for name, exe, title in order}
            wall = {name: both[name][0] for name in both}
            used = {name: both[name][1] for name in both}
            if round_ == 0:
                print(f'warm-up: Vantrel {wall["Vantrel"]:.1f} ms, bare {wall["bare"]:.1f} ms')
                continue
            for name in both:
                times[name].append(wall[name])
                cpu[name].append(used[name])
            ratios['wall'].append(wall['Vantrel'] / wall['bare'])
            ratios['cpu'].append(used['Vantrel'] / used['bare'])
            print(f'round {round_}: Vantrel {wall["Vantrel"]:.1f} ms, bare {wall["bare"]:.1f} ms, '
                  f'{ratios["wall"][-1]:.2f}x; CPU {used["Vantrel"]:.1f} ms against {used["bare"]:.1f} ms, '
                  f'{ratios["cpu"][-1]:.2f}x')
    finally:
        events.stop()
    medians = {figure: (statistics.median(values['Vantrel']), statistics.median(values['bare']))
               for figure, values in (('wall', times), ('cpu', cpu))}
    ratio = {figure: vantrel / bare for figure, (vantrel, bare) in medians.items()}
    least = (min(cpu['Vantrel']), min(cpu['bare']))
    ratio['least'] = least[0] / least[1]
    ratio['lower'] = min(ratio['cpu'], ratio['least'])
    judged = 'wall' if args.judge == 'wall' else 'lower'
    size = os.path.getsize(args.exe)
    mark = {figure: f' (at most {MAX_RATIO}x)' if figure == judged else '' for figure in ratio}
    print(f'start-up to the mapped window, median of {args.runs}: Vantrel {medians["wall"][0]:.1f} ms, '
          f'bare window {medians["wall"][1]:.1f} ms, {ratio["wall"]:.2f}x{mark["wall"]}; '
          f'round by round {spread(ratios["wall"])}')
    print(f'CPU by then, median: Vantrel {medians["cpu"][0]:.1f} ms, bare window {medians["cpu"][1]:.1f} ms, '
          f'{ratio["cpu"]:.2f}x; round by round {spread(ratios["cpu"])}; the least: Vantrel {least[0]:.1f} ms, '
          f'bare window {least[1]:.1f} ms, {ratio["least"]:.2f}x; the lower {ratio["lower"]:.2f}x{mark["lower"]}')
    print(f'Vantrel.exe: {size} bytes (under {MAX_BYTES}); bare window: {os.path.getsize(args.bare)} bytes')
    failed = []
    if ratio[judged] > MAX_RATIO:
        what = 'start-up' if judged == 'wall' else 'CPU by the map'
        failed.append(f'{what} {ratio[judged]:.2f}x the bare window\'s')
    if size >= MAX_BYTES:
        failed.append(f'Vantrel.exe is {size} bytes')
    if failed:
        print('FAILED: ' + '; '.join(failed), file=sys.stderr)
        sys.exit(1)
    print('windows start-up bench: within its targets')


if __name__ == '__main__':
    main()
