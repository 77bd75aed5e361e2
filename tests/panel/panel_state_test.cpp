// What the panel shows and which boxes each change repaints: the state
// alone, no window and no painting.

#include "panel/PanelState.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace vantrel::panel {

// For the test's messages and comparisons.
bool operator==(const Box& a, const Box& b)
{
    // Defined in Box's namespace so that the comparison of two vectors of boxes, made inside the
    // standard library, finds it by argument-dependent lookup.
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
// Prints position, then size: the starting level box reads "98,35 16x15".
void PrintTo(const Box& b, std::ostream* os)
{
    *os << b.x << ',' << b.y << ' ' << b.w << 'x' << b.h;
}

}  // namespace vantrel::panel

namespace vantrel {
namespace {

using panel::Box;
using Boxes = std::vector<Box>;

// The level's glyphs are 8-pixel cells, as the panel's font has them.
int EightPerCharacter(const std::string& text)
{
    // Stands in for the font measurement, so the expected widths follow from the text length: "01"
    // gives 16 and "7" gives 8.
    return 8 * static_cast<int>(text.size());
}

// Pins the starting values that the change table builds on: cases with an empty list of earlier
// steps begin from exactly this state.
TEST(PanelStateStart, ShowsTheDesignValuesBeforeTheFirstDeal)
{
    const PanelState state(EightPerCharacter);
    // Latches are numbered from 1, so the last one is included.
    for (int k = 1; k <= LatchBoard::kLatchCount; ++k)
        EXPECT_TRUE(state.LightVisible(k)) << "light " << k;
    EXPECT_EQ(state.LevelText(), "01");
    EXPECT_EQ(state.CountdownText(), "03:20");
    EXPECT_TRUE(state.Locked());
    EXPECT_EQ(state.StatusText(), "Locked");
    EXPECT_FALSE(state.BannerVisible());
    // Called on the class, since the text does not depend on a panel's state; only its visibility
    // does.
    EXPECT_EQ(PanelState::BannerText(), "ACCESS AUTORIZED");
    EXPECT_FALSE(state.NextLevelArmed());
    EXPECT_EQ(state.LevelBox(), (Box{98, 35, 16, 15}));
}

using Step = std::function<Boxes(PanelState&)>;

// One change to a PanelState and the boxes its setter returns. The comparison is between vectors,
// so order and repeats count as well as the boxes themselves.
struct ChangeCase {
    const char* name;
    std::vector<Step> before;  // brings the state to where the case starts
    Step change;
    Boxes want;  // what the change repaints, in order
};

// The steps are function objects with nothing readable to print, so the case's name stands for it
// in messages.
void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The rows run from latch 1 to 15, five to a row, with # for lit: "#.#../...../....#" lights 1, 3
// and 15. The step keeps only the pointer, so the text must outlive it, as the string literals
// here do.
Step Latches(const char* rows)
{
    return [rows](PanelState& s) { return s.SetLatches(LatchBoard::FromRows(rows)); };
}
Step Level(const char* text)
{
    return [text](PanelState& s) { return s.SetLevel(text); };
}
Step Countdown(const char* text)
{
    return [text](PanelState& s) { return s.SetCountdown(text); };
}
Step Locked(bool locked)
{
    return [locked](PanelState& s) { return s.SetLocked(locked); };
}
Step Banner(bool visible)
{
    return [visible](PanelState& s) { return s.SetBannerVisible(visible); };
}
Step Armed(bool armed)
{
    return [armed](PanelState& s) { return s.SetNextLevelArmed(armed); };
}

// Keeps the order of the list, which must be the order in which the state reports the lights; the
// cases list them by rising number.
Boxes LightsOf(std::initializer_list<int> keys)
{
    Boxes boxes;
    for (int k : keys)
        boxes.push_back(panel::LightBox(k));
    return boxes;
}

class PanelStateChange : public ::testing::TestWithParam<ChangeCase> {};

// In PressChangesThreeLights the lit set goes from 1, 3, 15 to 1, 2, 6, 15, so 2, 3 and 6 repaint
// while 1 and 15 do not. In LevelShorter "01" is 16 wide and "1" is 8; the repaint covers 16, or
// the old second digit would stay on screen.
INSTANTIATE_TEST_SUITE_P(
    Changes, PanelStateChange,
    ::testing::Values(
        // Every light starts lit: the first deal repaints those it darkens.
        ChangeCase{"FirstDeal", {}, Latches("#.#../...../....#"), LightsOf({2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})},
        ChangeCase{"PressChangesThreeLights",
                   {Latches("#.#../...../....#")},
                   Latches("##.../#..../....#"),
                   LightsOf({2, 3, 6})},
        ChangeCase{"SameBoard", {Latches("#.#../...../....#")}, Latches("#.#../...../....#"), {}},
        ChangeCase{"AllDark", {Latches("....#/...../.....")}, Latches("...../...../....."), LightsOf({5})},
        // The level's box refits to its text: old and new box together.
        ChangeCase{"LevelShorter", {}, Level("1"), {{98, 35, 16, 15}}},
        ChangeCase{"LevelLonger", {Level("9")}, Level("10"), {{98, 35, 16, 15}}},
        ChangeCase{"LevelSameWidth", {Level("7")}, Level("8"), {{98, 35, 8, 15}}},
        ChangeCase{"LevelSame", {Level("12")}, Level("12"), {}},
        ChangeCase{"CountdownTick", {}, Countdown("03:19"), {panel::kCountdown}},
        ChangeCase{"CountdownSame", {Countdown("3:20")}, Countdown("3:20"), {}},
        ChangeCase{"StillLocked", {}, Locked(true), {}},
        ChangeCase{"Unlocked", {}, Locked(false), {panel::kLockStatus}},
        ChangeCase{"LockedAgain", {Locked(false)}, Locked(true), {panel::kLockStatus}},
        ChangeCase{"BannerShown", {}, Banner(true), {panel::kBanner}},
        ChangeCase{"BannerStillShown", {Banner(true)}, Banner(true), {}},
        ChangeCase{"BannerHidden", {Banner(true)}, Banner(false), {panel::kBanner}},
        ChangeCase{"StillCovered", {}, Armed(false), {}},
        ChangeCase{"Armed", {}, Armed(true), {panel::kNextLevelCover}},
        ChangeCase{"Disarmed", {Armed(true)}, Armed(false), {panel::kNextLevelCover}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_P(PanelStateChange, RepaintsOnlyWhatChanged)
{
    const ChangeCase& c = GetParam();
    PanelState state(EightPerCharacter);
    // The boxes returned by the preparing steps are dropped, so only the change under test counts.
    for (const Step& step : c.before)
        step(state);
    EXPECT_EQ(c.change(state), c.want);
}

// The values the state reports follow each change.
TEST(PanelStateValues, FollowEachChange)
{
    PanelState state(EightPerCharacter);
    // Lights 1, 8, 12 and 15; the loop below checks the dark latches as well as the lit ones.
    const LatchBoard board = LatchBoard::FromRows("#..../..#../.#..#");
    state.SetLatches(board);
    for (int k = 1; k <= LatchBoard::kLatchCount; ++k)
        EXPECT_EQ(state.LightVisible(k), board.IsLit(k)) << "light " << k;
    state.SetLevel("12");
    EXPECT_EQ(state.LevelText(), "12");
    EXPECT_EQ(state.LevelBox(), (Box{98, 35, 16, 15}));
    state.SetLevel("7");
    // The left edge stays at 98 and only the width shrinks, from 16 to 8.
    EXPECT_EQ(state.LevelBox(), (Box{98, 35, 8, 15}));
    state.SetCountdown("01:07");
    EXPECT_EQ(state.CountdownText(), "01:07");
    state.SetLocked(false);
    EXPECT_EQ(state.StatusText(), "Unlocked");
    state.SetLocked(true);
    EXPECT_EQ(state.StatusText(), "Locked");
    state.SetBannerVisible(true);
    EXPECT_TRUE(state.BannerVisible());
    state.SetNextLevelArmed(true);
    EXPECT_TRUE(state.NextLevelArmed());
}

// The unlocking press as the game shows it: the last light, the status, the
// banner and the cover, each repainted once.
TEST(PanelStateUnlock, RepaintsTheLastLightStatusBannerAndCover)
{
    PanelState state(EightPerCharacter);
    // Leaves light 5 alone lit. The boxes this returns are not collected, because they belong to
    // the preparation.
    state.SetLatches(LatchBoard::FromRows("....#/...../....."));
    Boxes repainted;
    // The order of the steps fixes the order of the expected boxes. Each step must really change
    // something: unlocking a state already unlocked, for example, would return no box.
    for (const Step& step : {Latches("...../...../....."), Locked(false), Banner(true), Armed(true)}) {
        const Boxes boxes = step(state);
        repainted.insert(repainted.end(), boxes.begin(), boxes.end());
    }
    // An exact comparison, so a box repainted twice fails as surely as a missing one.
    EXPECT_EQ(repainted, (Boxes{panel::LightBox(5), panel::kLockStatus, panel::kBanner, panel::kNextLevelCover}));
}

}  // namespace
}  // namespace vantrel
