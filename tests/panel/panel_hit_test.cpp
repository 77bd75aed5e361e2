// What lies under a point of the panel, what a press and release make a
// click of, and which pointer a move shows: plain functions, no window.

#include "panel/PanelHitTest.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vantrel {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in PanelElement's own
// namespace and not in the unnamed one below. A failed comparison then reads as "Key 7" or
// "Cover".
void PrintTo(const PanelElement& e, std::ostream* os)
{
    // Indexed by the kind's own value, so the names must keep the order of the enumerators, and a
    // new kind needs its name here.
    static const char* const kinds[] = {"None", "Key", "Cover", "Icon"};
    *os << kinds[e.kind];
    // The number means something for keys alone; the other kinds carry 0 or the default there and
    // print without it.
    if (e.kind == PanelElement::Key)
        *os << ' ' << e.key;
}

namespace {

// A value-initialised element means that nothing was hit; the tables expect it for gaps, for
// labels and for a press and release that make no click.
constexpr PanelElement kNone{};
constexpr PanelElement kCover{PanelElement::Cover, 0};
constexpr PanelElement kIcon{PanelElement::Icon, 0};
// The number is taken as given, with no range check, so a mistyped key in a table shows up only as
// a failed comparison.
constexpr PanelElement Key(int k)
{
    return {PanelElement::Key, k};
}

// One whole panel pixel and what lies under it. The name becomes part of the test's name, so it
// must be unique in its table and hold only letters, digits and underscores.
struct PixelCase {
    const char* name;
    int x, y;
    PanelElement want;
};

class PanelPixel : public ::testing::TestWithParam<PixelCase> {};

// Each key's box is exactly 24 x 18 pixels, the cover 43 x 29 and the icon
// 32 x 32; the gaps between them take no click.
INSTANTIATE_TEST_SUITE_P(
    Edges, PanelPixel,
    ::testing::Values(PixelCase{"Key1TopLeft", 22, 65, Key(1)}, PixelCase{"LeftOfKey1", 21, 65, kNone},
                      PixelCase{"AboveKey1", 22, 64, kNone}, PixelCase{"Key1BottomRight", 45, 82, Key(1)},
                      PixelCase{"RightOfKey1", 46, 82, kNone}, PixelCase{"BelowKey1", 45, 83, kNone},
                      PixelCase{"Key2TopLeft", 52, 65, Key(2)}, PixelCase{"Key5TopRight", 165, 65, Key(5)},
                      PixelCase{"Key6TopLeft", 22, 117, Key(6)}, PixelCase{"Key7TopRight", 75, 117, Key(7)},
                      PixelCase{"BetweenKeys7And8", 76, 117, kNone}, PixelCase{"Key8Centre", 94, 126, Key(8)},
                      PixelCase{"Key11TopLeft", 22, 168, Key(11)}, PixelCase{"Key12BottomLeft", 52, 185, Key(12)},
                      PixelCase{"Key15BottomRight", 165, 185, Key(15)}, PixelCase{"RightOfKey15", 166, 185, kNone},
                      PixelCase{"BelowKey15", 165, 186, kNone}, PixelCase{"CoverTopLeft", 57, 201, kCover},
                      PixelCase{"CoverBottomRight", 99, 229, kCover}, PixelCase{"RightOfCover", 100, 229, kNone},
                      PixelCase{"BelowCover", 99, 230, kNone}, PixelCase{"AboveCover", 57, 200, kNone},
                      PixelCase{"LeftOfCover", 56, 210, kNone}, PixelCase{"IconTopLeft", 19, 197, kIcon},
                      PixelCase{"IconBottomRight", 50, 228, kIcon}, PixelCase{"RightOfIcon", 51, 228, kNone},
                      PixelCase{"AboveIcon", 19, 196, kNone}, PixelCase{"LeftOfIcon", 18, 197, kNone},
                      PixelCase{"Countdown", 150, 20, kNone}, PixelCase{"Banner", 90, 55, kNone},
                      PixelCase{"LockStatus", 130, 210, kNone}, PixelCase{"Origin", 0, 0, kNone},
                      PixelCase{"OutsideThePicture", 196, 285, kNone}),
    [](const ::testing::TestParamInfo<PixelCase>& info) { return std::string(info.param.name); });

// The cases sit on both sides of each edge, where an off-by-one would show. Key 1 starts at 22,65
// and is 24 x 18, so its last pixel is 22 + 24 - 1 = 45 across and 65 + 18 - 1 = 82 down; 46 and
// 83 already miss. The cover ends the same way at 57 + 43 - 1 = 99 and 201 + 29 - 1 = 229.
TEST_P(PanelPixel, FindsTheElementUnderIt)
{
    const PixelCase& c = GetParam();
    EXPECT_EQ(ElementAt(c.x, c.y), c.want);
}

// Like PixelCase, but with the fractional coordinates that a scaled display reports.
struct PositionCase {
    const char* name;
    double x, y;
    PanelElement want;
};

class PanelPosition : public ::testing::TestWithParam<PositionCase> {};

// On a scaled display a position has a fraction; every part of a panel
// pixel belongs to that pixel. At twice the size device pixel 151 is
// position 75.5: the right half of key 7's last column.
INSTANTIATE_TEST_SUITE_P(Fractions, PanelPosition,
                         ::testing::Values(PositionCase{"Key7RightHalfOfLastColumn", 75.5, 117.0, Key(7)},
                                           PositionCase{"JustPastKey7", 76.0, 117.0, kNone},
                                           PositionCase{"LeftOfKey1AlmostInside", 21.5, 65.0, kNone},
                                           PositionCase{"AboveKey1AlmostInside", 22.0, 64.999, kNone},
                                           PositionCase{"Key15LastDevicePixel", 165.5, 185.5, Key(15)},
                                           PositionCase{"Key1FirstDevicePixel", 22.0, 65.0, Key(1)},
                                           PositionCase{"CoverLastDevicePixel", 99.75, 229.75, kCover},
                                           PositionCase{"IconLastDevicePixel", 50.5, 228.5, kIcon}),
                         [](const ::testing::TestParamInfo<PositionCase>& info) {
                             return std::string(info.param.name);
                         });

// Rounding to the nearest pixel would fail here in both directions: 75.5 must count as 75, still
// key 7, and 21.5 as 21, just left of key 1. No case is negative, so the table does not tell
// rounding down from cutting toward zero.
TEST_P(PanelPosition, DropsTheFraction)
{
    const PositionCase& c = GetParam();
    EXPECT_EQ(ElementAtPosition(c.x, c.y), c.want);
}

// The element under the press, the one under the release, and the element clicked, which is kNone
// when the two make no click.
struct ClickCase {
    const char* name;
    PanelElement pressed, released, want;
};

class PanelClick : public ::testing::TestWithParam<ClickCase> {};

// OtherKey has two elements of the same kind, so comparing kinds alone would fail it: the key
// number has to match too. Nothing pressed and released on nothing gives kNone, which callers
// can't tell from a mismatch.
INSTANTIATE_TEST_SUITE_P(
    PressAndRelease, PanelClick,
    ::testing::Values(ClickCase{"SameKey", Key(5), Key(5), Key(5)}, ClickCase{"OtherKey", Key(1), Key(2), kNone},
                      ClickCase{"KeyThenNothing", Key(3), kNone, kNone},
                      ClickCase{"NothingThenKey", kNone, Key(3), kNone}, ClickCase{"Nothing", kNone, kNone, kNone},
                      ClickCase{"Cover", kCover, kCover, kCover}, ClickCase{"Icon", kIcon, kIcon, kIcon},
                      ClickCase{"IconThenCover", kIcon, kCover, kNone}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_P(PanelClick, IsAClickOnlyOnTheSameElement)
{
    const ClickCase& c = GetParam();
    EXPECT_EQ(ClickedElement(c.pressed, c.released), c.want);
}

// One move after another, as the pointer goes over the panel: the cover's
// hand follows the armed state only when the mouse moves over the cover.
struct MoveStep {
    // Shown by SCOPED_TRACE with a failure, because the loop's expectations share the same lines
    // for every step.
    const char* what;
    PanelElement onto;
    // Whether the cover is armed at the moment of this move; it can change between steps without
    // any move over the cover.
    bool armed;
    // Written as {coverHand, hand}: first the state remembered for the cover, then whether this
    // move shows the hand.
    PanelPointer want;
};

// The steps form one sequence and can't be reordered. The move over the armed cover sets
// coverHand, which then stays true over key 1, the background and key 2, although the cover is no
// longer armed by key 2. Only the next move over the cover clears it.
TEST(PanelPointerMoves, CoverHandFollowsTheArmedStateOnlyOnAMoveOverIt)
{
    const MoveStep steps[] = {
        {"onto key 9", Key(9), false, {false, true}},
        {"onto the background", kNone, false, {false, false}},
        {"onto the icon", kIcon, false, {false, true}},
        {"onto the cover, not armed", kCover, false, {false, false}},
        {"over the cover again, now armed", kCover, true, {true, true}},
        {"onto a key, armed", Key(1), true, {true, true}},
        {"onto the background, armed", kNone, true, {true, false}},
        {"onto a key after NEXT LEVEL", Key(2), false, {true, true}},
        {"back over the cover, not armed", kCover, false, {false, false}},
        {"onto the icon", kIcon, false, {false, true}},
    };
    // The pointer rule keeps no state of its own, so the test holds the cover's hand between
    // moves, starting with none.
    bool coverHand = false;
    for (const MoveStep& step : steps) {
        SCOPED_TRACE(step.what);
        const PanelPointer pointer = PointerAfterMove(step.onto, step.armed, coverHand);
        EXPECT_EQ(pointer.coverHand, step.want.coverHand);
        EXPECT_EQ(pointer.hand, step.want.hand);
        // Feeds the result into the next move; without it the steps that expect true away from the
        // cover would start from false. The actual value is carried, not the wanted one, so one
        // wrong step can make later ones fail as well.
        coverHand = pointer.coverHand;
    }
}

}  // namespace
}  // namespace vantrel
