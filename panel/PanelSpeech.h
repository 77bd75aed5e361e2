#pragma once

// What the player hears of an event, once, when it ends, the same in every
// edition: after a press of a key and after every new deal the board as
// "Lit: 1, 8, 13" (the lit keys in ascending order); when the press opened
// the safe "Unlocked" and "ACCESS AUTORIZED" instead; a new level first, as
// "Security level: 2". The countdown is never spoken.
//
// Events nest inside pumps: each event collects its own, and what a nested
// event did is said when it ends, before the event around it goes on.

#include "core/LatchBoard.h"

#include <array>
#include <string>
#include <vector>

namespace vantrel {

using LitLights = std::array<bool, LatchBoard::kLatchCount>;

// "Lit: 1, 8, 13"; "Lit: none" for a dark board.
std::string LitText(const LitLights& lit);

class PanelSpeech {
public:
    // Around each event of the panel's (a press, a key, a tick, the load).
    void Begin();
    // What to say for the event that ends, given the board and level text it
    // left, its texts in one utterance; empty for an event that showed
    // nothing worth saying.
    std::string End(const LitLights& lit, const std::string& levelText);

    // What the running event showed.
    void LatchesShown();
    void LevelChanged();
    void LockShown(bool locked);

private:
    struct Event {
        bool latchesShown = false;
        bool levelChanged = false;
        bool unlocked = false;  // its last lock display was "Unlocked"
    };
    std::vector<Event> running_;
};

}  // namespace vantrel
