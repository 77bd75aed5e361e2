"""The rule tables' answers for the tests that play the real program: a small
program built with the game's core (tests/app/rule_oracle.cpp) answers one
question a line. A board is either 15 flags, latch 1 first, or the set of
its lit latches; an answer comes back in the form the question used."""

import subprocess


def rows(board):
    """A board as the oracle writes it: "#...#/...../....#"."""
    lit = [k in board for k in range(1, 16)] if isinstance(board, (set, frozenset)) else list(board)
    return "/".join("".join("#" if lit[r * 5 + c] else "." for c in range(5)) for r in range(3))


def from_rows(text):
    return [ch == "#" for ch in text.replace("/", "")]


class Oracle:
    def __init__(self, path):
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, question):
        self.process.stdin.write(question + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if answer.startswith("error") or not answer:
            raise RuntimeError(f"oracle: {question!r}: {answer!r}")
        return answer

    def apply(self, level, board, key):
        after = from_rows(self.ask(f"apply {level} {rows(board)} {key}"))
        if isinstance(board, (set, frozenset)):
            return frozenset(k for k in range(1, 16) if after[k - 1])
        return after

    def best(self, level, board):
        return int(self.ask(f"best {level} {rows(board)}"))

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=5)
        self.process.stdout.close()
