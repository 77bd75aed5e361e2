// The keyboard's focus on the panel: the tab stops in order, the arrows in
// the grid, what a mouse press and the end of NEXT LEVEL's arming do, and the
// ring's box. Each case is a sequence of moves and where the focus ends.

#include "design/PanelLayout.h"
#include "panel/PanelFocus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

// Turns the focused element into text, so a whole sequence can be compared at once and a failure
// prints readable stops. The key number is read for keys alone; None leaves the switch and shares
// the final return with any value outside the enumerators.
std::string Name(const PanelElement& e)
{
    switch (e.kind) {
    case PanelElement::Key:
        return "key " + std::to_string(e.key);
    case PanelElement::Cover:
        return "next level";
    case PanelElement::Icon:
        return "icon";
    case PanelElement::None:
        break;
    }
    return "none";
}

// The arming travels with each move because Move takes it as an argument, so one case could mix
// armed and unarmed steps.
struct Step {
    FocusMove move;
    bool armed;
};
constexpr Step kTab{FocusMove::Next, false};
constexpr Step kBackTab{FocusMove::Previous, false};
constexpr Step kTabArmed{FocusMove::Next, true};
constexpr Step kBackTabArmed{FocusMove::Previous, true};
constexpr Step kLeft{FocusMove::Left, false};
constexpr Step kRight{FocusMove::Right, false};
constexpr Step kUp{FocusMove::Up, false};
constexpr Step kDown{FocusMove::Down, false};

struct Case {
    const char* what;
    std::vector<Step> steps;
    // Needs one entry per step: the test builds its own list that way and compares the two whole,
    // so a missing entry fails the case.
    std::vector<std::string> seen;  // the focus after each step
};

TEST(PanelFocus, FollowsTheTabStopsAndTheGrid)
{
    // The expected keys follow from fifteen keys in rows of five: Right adds one and Down adds
    // five, so key 3 goes down to 8 and then 13. At an edge the key stays, as 5 does on Right and
    // 15 on Down.
    const Case cases[] = {
        {"nothing has the focus until Tab; the arrows alone move nothing",
         {kRight, kDown, kTab},
         {"none", "none", "key 1"}},
        {"Tab goes grid, icon, grid while NEXT LEVEL is covered", {kTab, kTab, kTab}, {"key 1", "icon", "key 1"}},
        {"while armed NEXT LEVEL is a stop between the grid and the icon",
         {kTabArmed, kTabArmed, kTabArmed, kTabArmed},
         {"key 1", "next level", "icon", "key 1"}},
        {"Shift+Tab goes the other way, first to the icon",
         {kBackTabArmed, kBackTabArmed, kBackTabArmed},
         {"icon", "next level", "key 1"}},
        {"Shift+Tab skips a covered NEXT LEVEL", {kBackTab, kBackTab}, {"icon", "key 1"}},
        {"the arrows walk the rows and columns",
         {kTab, kRight, kRight, kDown, kDown, kLeft, kUp},
         {"key 1", "key 2", "key 3", "key 8", "key 13", "key 12", "key 7"}},
        {"the arrows stop at the edges",
         {kTab, kLeft, kUp, kRight, kRight, kRight, kRight, kRight, kDown, kDown, kDown},
         {"key 1", "key 1", "key 1", "key 2", "key 3", "key 4", "key 5", "key 5", "key 10", "key 15", "key 15"}},
        {"the grid remembers its key across the other stops",
         {kTab, kDown, kRight, kTab, kTab},
         {"key 1", "key 6", "key 7", "icon", "key 7"}},
        {"the arrows do nothing off the grid", {kBackTab, kLeft, kDown}, {"icon", "icon", "icon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new focus for each case, so every sequence starts with nothing focused.
        PanelFocus focus;
        std::vector<std::string> seen;
        for (const Step& step : c.steps) {
            // Kept from before the move, since Move changes what Focused returns.
            const PanelElement before = focus.Focused();
            const bool moved = focus.Move(step.move, step.armed);
            // This also covers blocked moves: Left on key 1 leaves key 1 focused, so Move has to
            // return false there.
            EXPECT_EQ(moved, !(focus.Focused() == before)) << "a move reports whether the focus moved";
            seen.push_back(Name(focus.Focused()));
        }
        EXPECT_EQ(seen, c.seen);
    }
}

TEST(PanelFocus, AMousePressTakesTheFocusAndTheGridKeepsItsKey)
{
    PanelFocus focus;
    EXPECT_FALSE(focus.Clear()) << "nothing to take";
    // Tab enters the grid at key 1 and Down takes it to key 6, a key that differs from the
    // starting one so the remembered place can be told apart.
    focus.Move(FocusMove::Next, false);
    focus.Move(FocusMove::Down, false);
    EXPECT_TRUE(focus.Clear());
    EXPECT_EQ(Name(focus.Focused()), "none");
    // Without a focus there is no box to draw, and the ring is an empty optional.
    EXPECT_FALSE(focus.Ring().has_value());
    focus.Move(FocusMove::Next, false);
    // Key 6 and not key 1: Clear drops the focus but leaves the grid's own key alone.
    EXPECT_EQ(Name(focus.Focused()), "key 6");
}

TEST(PanelFocus, NextLevelLosingItsArmingHandsTheFocusToTheGrid)
{
    PanelFocus focus;
    // Tab and Right put the grid on key 2, so the hand-over at the end can be told from a return
    // to key 1.
    focus.Move(FocusMove::Next, true);
    focus.Move(FocusMove::Right, true);
    EXPECT_FALSE(focus.Disarmed()) << "the grid had the focus";
    focus.Move(FocusMove::Next, true);
    // An assertion that stops the test, because the two checks after it mean something only while
    // NEXT LEVEL holds the focus.
    ASSERT_EQ(Name(focus.Focused()), "next level");
    EXPECT_TRUE(focus.Disarmed());
    EXPECT_EQ(Name(focus.Focused()), "key 2");
}

TEST(PanelFocus, TheRingLiesAroundItsElementInsideThePanel)
{
    // The zero is a filler for the two elements that are not keys; their boxes are chosen by kind
    // alone. With the fifteen keys added below, seventeen rings are checked.
    std::vector<PanelElement> elements = {{PanelElement::Cover, 0}, {PanelElement::Icon, 0}};
    for (int k = 1; k <= 15; ++k)
        elements.push_back({PanelElement::Key, k});
    for (const PanelElement& e : elements) {
        SCOPED_TRACE(Name(e));
        const panel::Box ring = PanelFocus::RingBox(e);
        const panel::Box inner = e.kind == PanelElement::Key     ? panel::KeyBox(e.key)
                                 : e.kind == PanelElement::Cover ? panel::kNextLevelCover
                                                                 : panel::kAboutIcon;
        // One free pixel between the element and its two-pixel ring.
        EXPECT_EQ(ring.x, inner.x - 3);
        EXPECT_EQ(ring.y, inner.y - 3);
        EXPECT_EQ(ring.right(), inner.right() + 3);
        EXPECT_EQ(ring.bottom(), inner.bottom() + 3);
        EXPECT_GE(ring.x, 0);
        // right() and bottom() name the last column and row inside a box, so the limits are the
        // picture's size less one.
        EXPECT_LE(ring.right(), panel::kPictureWidth - 1);
        EXPECT_LE(ring.bottom(), panel::kPictureHeight - 1);
    }
    // Neighbouring keys' rings never overlap.
    EXPECT_LT(PanelFocus::RingBox({PanelElement::Key, 1}).right(), PanelFocus::RingBox({PanelElement::Key, 2}).x);
    // Key 6 lies directly below key 1 in rows of five. The comparison is strict because the edges
    // are inclusive: equal values would mean a shared row.
    EXPECT_LT(PanelFocus::RingBox({PanelElement::Key, 1}).bottom(), PanelFocus::RingBox({PanelElement::Key, 6}).y);
}

}  // namespace
}  // namespace vantrel
