#pragma once

// The panel as assistive technology sees it, the same in every edition: one
// part for each element a player reads or presses, with its index, role,
// name, states and box, which element a click on it would be, and which parts
// a set of PanelChange bits touches. Each edition maps the parts onto its own
// toolkit's tree (AT-SPI through Qt, the page's DOM, MSAA). The parts keep
// their indexes for the life of the window; the banner, present only while it
// is shown, comes last so that it moves no other index. Plain C++.

#include "design/PanelLayout.h"
#include "panel/PanelHitTest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

class PanelState;

namespace panel_parts {

inline constexpr int kLevel = 0;       // static text "Security level: 7"
inline constexpr int kCountdown = 1;   // static text "03:19", described as the time left
inline constexpr int kLockStatus = 2;  // static text "Locked" / "Unlocked"
inline constexpr int kFirstKey = 3;    // "Key 1" .. "Key 15", checked while lit
inline constexpr int kLastKey = kFirstKey + 14;
inline constexpr int kNextLevel = 18;  // button, unavailable until armed
inline constexpr int kAboutIcon = 19;  // button "About Vantrel"
inline constexpr int kBanner = 20;     // "ACCESS AUTORIZED", only while shown
inline constexpr int kCount = 21;

constexpr int KeyIndex(int k)
{
    return kFirstKey + k - 1;
}
constexpr bool IsKey(int part)
{
    return part >= kFirstKey && part <= kLastKey;
}
constexpr int KeyOf(int part)
{
    return part - kFirstKey + 1;
}

// What a part is, before a toolkit names it. A key is a two-state button
// (a check box where the toolkit has no toggle button, as Qt's AT-SPI bridge).
enum class Role : std::uint8_t { TwoStateButton, Button, IconButton, StaticText, Banner };
Role RoleOf(int part);
// The parts that take a press: the keys, NEXT LEVEL and the icon.
bool Pressable(int part);

// The element a click on the part would be; None for a text.
PanelElement ElementOf(int part);
// The part of a key, NEXT LEVEL or the icon; -1 for None.
int PartOf(const PanelElement& element);

// The name read for the part, from what the panel shows.
std::string NameOf(int part, const PanelState& state);
// The countdown's digits alone do not say what they count; empty for the others.
std::string DescriptionOf(int part);

struct States {
    bool checkable = false;
    bool checked = false;      // a key whose latch is lit
    bool unavailable = false;  // NEXT LEVEL until a board is solved
    bool focusable = false;
    bool focused = false;  // has the keyboard's focus, in a window that has it
    bool present = true;   // the banner only while it shows
    friend bool operator==(const States&, const States&) = default;
};
// `focused`: the element the keyboard's focus is on, None when the window
// does not have the focus.
States StatesOf(int part, const PanelState& state, const PanelElement& focused);

// The part's box in panel pixels (the level's fits its text).
panel::Box BoxOf(int part, const PanelState& state);
// How many parts are present: the banner counts only while it shows.
int PresentCount(const PanelState& state);
// The topmost present part under a panel pixel, in the panel's drawing
// order; -1 for none.
int PartAt(int x, int y, const PanelState& state);

// What an edition tells assistive technology about a touched part.
enum class News : std::uint8_t {
    Checked,    // its checked state
    Name,       // its name
    Available,  // its unavailable state
    Presence,   // it came or went (the banner)
};
struct Touched {
    int part;
    News news;
    friend bool operator==(const Touched&, const Touched&) = default;
};
// The parts a set of PanelChange bits touches, in the order they are told:
// the keys whose light changed (every key for kLightsChanged without a key's
// own bit), then the level, the countdown, the lock display, NEXT LEVEL and
// the banner. The focus's move is told by the edition from the two elements.
std::vector<Touched> TouchedBy(int changes);

}  // namespace panel_parts
}  // namespace vantrel
