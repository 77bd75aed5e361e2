#!/usr/bin/env python3
"""The Windows edition's sounds under Wine reach the sound server: the private
PulseAudio's null sink (tests/support/with-sound-server) is recorded through its
monitor with parec while a key is clicked, then while the safe is opened, and
what the sink played is held against the generated 16-bit WAVE the program
carries as a resource: it sounds as long (within 50 ms, gaps left by a starved
audio thread left out) and as strong (its energy within 15 %). Then, with
winmm.dll disabled, the game plays on silently: the presses open the safe.

Usage: windows_sound_test.py --exe Vantrel.exe --sounds DIR --oracle rule_oracle
"""
import argparse
import math
import os
import subprocess
import sys
import threading
import time
import wave
from array import array

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_support as ws  # noqa: E402

RATE = 44100
LOUD = 330  # about 1 % of full scale; the null sink's silence is 0
AFTER = 0.3  # seconds of the sink's time recorded past a sound's end
GAP = 0.003  # a silence inside a sound longer than this is a gap in its playing
# The resources the cues play (design/: the key click and the safe opening).
CUES = (('key click', 'QUORBE04'), ('unlocked', 'QUORBE02'))


def loud_stretch(samples, rate):
    """(seconds, energy, start) of the stretch from the first to the last loud
    sample: the seconds it sounds, leaving out silent gaps over GAP long (a
    starved audio thread leaves them), and its energy, the sum of the squared
    samples over the rate, which a gap leaves as it was; `start` is the first
    loud sample's index. None when nothing is loud."""
    loud = [i for i, s in enumerate(samples) if abs(s) > LOUD]
    if not loud:
        return None
    gaps = sum(b - a for a, b in zip(loud, loud[1:]) if b - a > GAP * rate)
    part = samples[loud[0]:loud[-1] + 1]
    return (len(part) - gaps) / rate, sum(s * s for s in part) / rate, loud[0]


def wave_stretch(path):
    with wave.open(path, 'rb') as w:
        if w.getsampwidth() != 2:
            raise SystemExit(f'FAILED: {path} is not 16-bit')
        frames = array('h', w.readframes(w.getnframes()))
        channels, rate = w.getnchannels(), w.getframerate()
    mono = array('h', frames[::channels]) if channels > 1 else frames
    return loud_stretch(mono, rate)[:2]


class Recorder:
    """The sink's monitor as 16-bit mono samples; their count is the sink's clock."""

    def __init__(self):
        self.process = subprocess.Popen(
            ['parec', '-d', 'vsink.monitor', '--format=s16le', f'--rate={RATE}', '--channels=1', '--raw',
             '--latency-msec=20'], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.samples = array('h')
        self.lock = threading.Lock()
        self.thread = threading.Thread(target=self.read, daemon=True)
        self.thread.start()
        ws.wait_for(lambda: len(self.samples) > RATE // 10, 'parec to record the sink',
                    fail=lambda: self.process.stderr.read1().decode() if self.process.poll() is not None else '')

    def read(self):
        rest = b''
        while True:
            data = self.process.stdout.read1(65536)
            if not data:
                return
            data = rest + data
            whole = len(data) // 2 * 2
            rest = data[whole:]
            with self.lock:
                self.samples.frombytes(data[:whole])

    def since(self, mark):
        with self.lock:
            return self.samples[mark:]

    def now(self):
        with self.lock:
            return len(self.samples)

    def quiet_for(self, seconds):
        span = int(seconds * RATE)
        with self.lock:
            tail = self.samples[-span:]
        return len(tail) == span and all(abs(s) <= LOUD for s in tail)

    def take(self, action, seconds, describe=lambda: ''):
        """Waits for quiet, does `action`, and records until something has
        sounded and the sink has played on AFTER s past `seconds` of it."""
        ws.wait_for(lambda: self.quiet_for(0.15), 'the sink to fall quiet')
        mark = self.now()
        action()

        def done():
            taken = self.since(mark)
            stretch = loud_stretch(taken, RATE)
            return stretch and len(taken) >= stretch[2] + (seconds + AFTER) * RATE
        def heard():
            taken = self.since(mark)
            peak = max((abs(s) for s in taken), default=0)
            return f'({len(taken) / RATE:.1f} s recorded, peak {peak}; {describe()})'
        ws.wait_for(done, 'the sound to reach the sink and end', timeout=30, fail=heard)
        return loud_stretch(self.since(mark), RATE)

    def stop(self):
        self.process.kill()
        self.process.wait()


def dark(board):
    if not board or board.startswith('error'):
        raise SystemExit(f'FAILED: the oracle answered {board!r}')
    return set(board) <= {'.', '/'}


def liveness(window):
    """Whether the window still paints: its countdown runs once a key was pressed."""
    first = ws.grab(window)
    end = time.monotonic() + 2.5
    while time.monotonic() < end:
        if ws.grab(window) != first:
            return 'the window repaints'
        time.sleep(0.1)
    return 'the window has not repainted for 2.5 s'


def held_against(what, heard, want):
    seconds, energy = heard[:2]
    print(f'{what}: sink {seconds * 1000:.1f} ms, energy {energy:.4g}; WAVE {want[0] * 1000:.1f} ms, '
          f'energy {want[1]:.4g}; starts {heard[2] / RATE * 1000:.1f} ms after the click')
    ws.check(abs(seconds - want[0]) <= 0.05, f'{what} sounds for its length ({seconds * 1000:.1f} ms)')
    ws.check(abs(energy - want[1]) <= 0.15 * want[1], f'{what} sounds as strong as its WAVE (energy {energy:.4g})')


def to_the_last_press(window, board, ask):
    """Clicks level 1's keys on a shortest way to all dark, each checked on the
    screen, but the last: the key that opens the safe is returned, unclicked."""
    while True:
        key = int(ask(f'best 1 {board}'))
        after = ask(f'apply 1 {board} {key}')
        if dark(after):
            return key
        ws.click_key(window, key)
        board = ws.wait_for(lambda: ws.stable_board(window) == after and after, f'key {key} to give {after}',
                            fail=lambda: f'(the board shows {ws.stable_board(window)}; {liveness(window)})')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--exe', required=True)
    parser.add_argument('--sounds', required=True)
    parser.add_argument('--oracle', required=True)
    args = parser.parse_args()
    wanted = {what: wave_stretch(os.path.join(args.sounds, name)) for what, name in CUES}
    oracle = subprocess.Popen([args.oracle], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(line):
        oracle.stdin.write(line + '\n')
        oracle.stdin.flush()
        return oracle.stdout.readline().strip()

    recorder = Recorder()
    game = ws.Program(args.exe)
    try:
        window = game.window
        board = ws.wait_for(lambda: ws.stable_board(window), 'a dealt board')
        # A key click (on a key that leaves a latch lit), then the presses on
        # a shortest way to all dark: the last one opens the safe, whose
        # sound cuts off its click.
        key = next(k for k in range(1, 16) if not dark(ask(f'apply 1 {board} {k}')))
        heard = recorder.take(lambda: ws.click_key(window, key), wanted['key click'][0])
        ws.check(heard is not None, 'the key click reaches the sink')
        held_against('key click', heard, wanted['key click'])
        board = ws.wait_for(lambda: ws.stable_board(window), 'the board after the click')
        key = to_the_last_press(window, board, ask)
        heard = recorder.take(lambda: ws.click_key(window, key), wanted['unlocked'][0],
                              lambda: f'the board shows {ws.stable_board(window)}; {liveness(window)}')
        ws.check(heard is not None, 'the safe opening reaches the sink')
        held_against('unlocked', heard, wanted['unlocked'])
        game.close()

        # With winmm.dll not to be had, every sound is skipped and the game
        # goes on: the presses change the board and open the safe, and the
        # sink stays silent until the opening's sound would have ended.
        env = dict(os.environ, WINEDLLOVERRIDES=os.environ.get('WINEDLLOVERRIDES', '') + ';winmm=d')
        game = ws.Program(args.exe, env=env)
        window = game.window
        board = ws.wait_for(lambda: ws.stable_board(window), 'a dealt board without winmm')
        ws.wait_for(lambda: recorder.quiet_for(0.15), 'the sink to fall quiet')
        mark = recorder.now()
        key = to_the_last_press(window, board, ask)
        ws.click_key(window, key)
        ws.wait_for(lambda: (shown := ws.stable_board(window)) and dark(shown), 'the safe to open without winmm')
        end = recorder.now() + int((wanted['unlocked'][0] + AFTER) * RATE)
        ws.wait_for(lambda: recorder.now() >= end, 'the sink to play on past the opening')
        peak = max((abs(s) for s in recorder.since(mark)), default=0)
        ws.check(peak <= LOUD, f'without winmm the presses and the opening are silent (peak {peak})')
    finally:
        game.close()
        recorder.stop()
        oracle.stdin.close()
        oracle.wait()
    print('windows sound: all checks passed')


if __name__ == '__main__':
    main()
