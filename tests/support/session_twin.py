"""The twin of an edition's game for the tests that play the real program: a
small program built with the game's core (tests/support/session_twin.cpp),
seeded with the clock reading the edition's game took and fed the same
events, answers one question a line with the board the edition must show."""

import rule_oracle


class Twin(rule_oracle.Oracle):
    """A game of the core's, one question a line (the oracle's way of asking)."""

    def event(self, question):
        """An event's answer: (level, board, locked)."""
        level, board, locked = self.ask(question).split()
        return int(level), board, locked == "1"

    def seeds(self, start, end, board):
        """The clock readings from start to end (ms of the day) whose first deal is board."""
        return [int(ms) for ms in self.ask(f"seeds {start} {end} {board}").split()[1:]]

    def plan(self):
        """The keys that open the safe from here, or None when no 12 presses do."""
        try:
            return [int(key) for key in self.ask("plan").split()]
        except RuntimeError as error:
            if "no way" in str(error):
                return None
            raise
