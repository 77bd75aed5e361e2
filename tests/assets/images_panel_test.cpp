// The embedded panel picture, checked pixel by pixel against the layout the
// main window puts its live elements on.

#include "assets/images/Assets.h"
#include "design/PanelLayout.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>

namespace vantrel::testing {
namespace {

using panel::Box;

constexpr QRgb Rgb(panel::Rgb c)
{
    // `qRgb()` sets alpha to 255, as do pixels read from an RGB32 image, so the two compare
    // directly.
    return qRgb(c.r, c.g, c.b);
}
const QRgb kBlack = Rgb(panel::kBlack);

std::string Where(int x, int y)
{
    return "pixel " + std::to_string(x) + "," + std::to_string(y);
}

// Loads the picture once per test suite and shares it through static pointers. The parameterised
// classes below derive from this one and form suites of their own, so each suite loads the
// picture, runs its tests and frees it before the next begins. Tests must only read the images,
// since a change would reach the later tests of the suite.
class PanelPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Kept as delivered, because the format and colour count are themselves tested; the other
        // tests read the RGB32 copy.
        indexed = new QImage(assets::PanelPicture());
        rgb = new QImage(indexed->convertToFormat(QImage::Format_RGB32));
    }
    static void TearDownTestSuite()
    {
        delete indexed;
        delete rgb;
        indexed = rgb = nullptr;
    }

    // No range check: the areas passed to the helpers must lie within the picture.
    static QRgb At(int x, int y) { return rgb->pixel(x, y); }

    // Where a colour lies inside an area.
    struct Ink {
        // The limits start inside out, so the first matching pixel sets all four. When the colour
        // is absent, count stays 0 and the limits keep these extremes, which no real edge can
        // equal.
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN, count = 0;
    };
    static Ink InkIn(const Box& area, QRgb colour)
    {
        Ink ink;
        // `bottom()` and `right()` are the last row and column inside a box, hence `<=` here and
        // in the other loops.
        for (int y = area.y; y <= area.bottom(); ++y)
            for (int x = area.x; x <= area.right(); ++x)
                if (At(x, y) == colour) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                    ++ink.count;
                }
        return ink;
    }

    // Every pixel of the area is black.
    static void ExpectBlack(const Box& area)
    {
        // A failed ASSERT leaves only this helper, so the calling test goes on to its next area.
        for (int y = area.y; y <= area.bottom(); ++y)
            for (int x = area.x; x <= area.right(); ++x)
                ASSERT_EQ(At(x, y), kBlack) << Where(x, y);
    }

    static QImage* indexed;
    static QImage* rgb;
};

QImage* PanelPicture::indexed = nullptr;
QImage* PanelPicture::rgb = nullptr;

TEST_F(PanelPicture, IsA256ColourPictureOfTheWindowsSize)
{
    // Fatal, because the checks after it mean nothing on a null picture.
    ASSERT_FALSE(indexed->isNull()) << "the picture is not in the resources";
    EXPECT_EQ(indexed->width(), panel::kPictureWidth);
    EXPECT_EQ(indexed->height(), panel::kPictureHeight);
    EXPECT_EQ(indexed->format(), QImage::Format_Indexed8);
    EXPECT_LE(indexed->colorCount(), 256);
}

// The parameter is the latch number.
class LatchBox : public PanelPicture, public ::testing::WithParamInterface<int> {};

TEST_P(LatchBox, FrameRingAndFieldHaveTheirColoursAtEveryPixel)
{
    const int k = GetParam();
    const Box key = panel::KeyBox(k), light = panel::LightBox(k), field = panel::FieldBox(k);
    for (int y = key.y; y <= key.bottom(); ++y) {
        for (int x = key.x; x <= key.right(); ++x) {
            // Asked from the inside out, because the boxes are nested: a field pixel also lies in
            // the light box and the key box. Testing the key box first would expect green
            // everywhere.
            const QRgb want = field.contains(x, y)   ? Rgb(panel::kLatchBlue)
                              : light.contains(x, y) ? Rgb(panel::kOlive)
                                                     : Rgb(panel::kBrightGreen);
            ASSERT_EQ(At(x, y), want) << "latch " << k << " " << Where(x, y);
        }
    }
}

TEST_P(LatchBox, IsSurroundedOnlyByBlackAndWiring)
{
    const int k = GetParam();
    const Box key = panel::KeyBox(k);
    // Walks the key box grown by one pixel on each side, so the ring it checks is one pixel wide
    // and includes the corners.
    for (int y = key.y - 1; y <= key.bottom() + 1; ++y) {
        for (int x = key.x - 1; x <= key.right() + 1; ++x) {
            if (key.contains(x, y))
                continue;
            const QRgb c = At(x, y);
            // Pale green is accepted anywhere in the ring; where the wires must run is checked in
            // the wiring test.
            ASSERT_TRUE(c == kBlack || c == Rgb(panel::kPaleGreen)) << "latch " << k << " " << Where(x, y);
        }
    }
}

// The end of `Range` is exclusive, so this gives 1 to 15.
INSTANTIATE_TEST_SUITE_P(AllFifteen, LatchBox, ::testing::Range(1, 16));

TEST_F(PanelPicture, NextLevelButtonHasItsFrameFaceAndWords)
{
    const Box b = panel::kNextLevelButton;
    // One pixel in from each side, which makes the frame exactly one pixel thick.
    const Box face{b.x + 1, b.y + 1, b.w - 2, b.h - 2};
    for (int y = b.y; y <= b.bottom(); ++y) {
        for (int x = b.x; x <= b.right(); ++x) {
            const QRgb c = At(x, y);
            if (!face.contains(x, y))
                ASSERT_EQ(c, Rgb(panel::kBrightGreen)) << "frame " << Where(x, y);
            else
                ASSERT_TRUE(c == Rgb(panel::kLavender) || c == Rgb(panel::kWhite)) << "face " << Where(x, y);
        }
    }
    struct Word {
        const char* text;
        int top;
    };
    for (const Word word : {Word{"NEXT", panel::kButtonNextTop}, Word{"LEVEL", panel::kButtonLevelTop}}) {
        // Searches a strip as wide as the face but only as tall as the lettering. White that
        // strays sideways is therefore caught by the left and right limits, while white above or
        // below is left to the count at the end.
        const Ink ink = InkIn({face.x, word.top, face.w, panel::kButtonTextHeight}, Rgb(panel::kWhite));
        EXPECT_EQ(ink.top, word.top) << word.text;
        EXPECT_EQ(ink.bottom, word.top + panel::kButtonTextHeight - 1) << word.text;
        EXPECT_GE(ink.left, panel::kButtonTextLeft) << word.text;
        EXPECT_LE(ink.right, panel::kButtonTextRight) << word.text;
    }
    // The longer word spans the whole lettering width; all white is in the two words.
    const Ink level = InkIn({face.x, panel::kButtonLevelTop, face.w, panel::kButtonTextHeight}, Rgb(panel::kWhite));
    EXPECT_EQ(level.left, panel::kButtonTextLeft);
    EXPECT_EQ(level.right, panel::kButtonTextRight);
    const Ink next = InkIn({face.x, panel::kButtonNextTop, face.w, panel::kButtonTextHeight}, Rgb(panel::kWhite));
    // The whole face holds no more white than the two strips together, so none lies outside the
    // words.
    EXPECT_EQ(InkIn(face, Rgb(panel::kWhite)).count, next.count + level.count);
}

TEST_F(PanelPicture, StatusBoxHasATwoPixelFrameAroundAGreyField)
{
    const Box frame = panel::kStatusFrame, field = panel::kStatusField;
    // Fixes the frame's two-pixel thickness at the sides; the loop below then ties every pixel of
    // the frame box to the field's actual position.
    ASSERT_EQ(field.x, frame.x + 2);
    ASSERT_EQ(field.right(), frame.right() - 2);
    for (int y = frame.y; y <= frame.bottom(); ++y)
        for (int x = frame.x; x <= frame.right(); ++x)
            ASSERT_EQ(At(x, y), field.contains(x, y) ? Rgb(panel::kRuleGrey) : Rgb(panel::kPaleGreen)) << Where(x, y);
}

TEST_F(PanelPicture, GreyRulesRunExactlyUnderTheTitleAndAboveTheCredit)
{
    for (int rule : {panel::kRuleTopY, panel::kRuleBottomY}) {
        // Includes one row above and below and three columns past each end. These must be black,
        // so a rule that is too thick, too long or a row off fails.
        for (int y = rule - 1; y <= rule + 1; ++y) {
            for (int x = panel::kRuleLeft - 3; x <= panel::kRuleRight + 3; ++x) {
                const bool on = y == rule && x >= panel::kRuleLeft && x <= panel::kRuleRight;
                ASSERT_EQ(At(x, y), on ? Rgb(panel::kRuleGrey) : kBlack) << Where(x, y);
            }
        }
    }
}

TEST_F(PanelPicture, LiveElementsSitOnBlack)
{
    // Under the About icon, after the level caption (where the level number
    // grows to two digits), and under the countdown.
    ExpectBlack(panel::kAboutIcon);
    // The strip begins just after the caption and ends at the rule's right end. If the caption
    // ended at column 100 and the rule at 300, x would be 101 and the width 200, making 300 the
    // last column. Its height stops one row short of the banner.
    ExpectBlack({panel::kLevelCaption.right() + 1, panel::kRuleTopY + 1,
                 panel::kRuleRight - panel::kLevelCaption.right(), panel::kBanner.y - panel::kRuleTopY - 1});
    ExpectBlack(panel::kCountdown);
}

// Each line of writing: its colour, the box its ink must fill exactly, and
// the surrounding area in which no other ink may appear.
struct TextRegion {
    // Also used as the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    panel::Rgb colour;
    Box box;
    // Must contain the box, and must leave out other elements, as anything but black there counts
    // as an error.
    Box area;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// type. Without it, failures would print the parameter as raw bytes.
void PrintTo(const TextRegion& t, std::ostream* os)
{
    *os << t.name;
}

class Writing : public PanelPicture, public ::testing::WithParamInterface<TextRegion> {};

TEST_P(Writing, FillsItsBoxAndNothingElseNearby)
{
    const TextRegion& t = GetParam();
    // Measured over the whole area rather than the box, so ink that spills over moves a limit and
    // fails.
    const Ink ink = InkIn(t.area, Rgb(t.colour));
    EXPECT_EQ(ink.left, t.box.x);
    EXPECT_EQ(ink.right, t.box.right());
    EXPECT_EQ(ink.top, t.box.y);
    EXPECT_EQ(ink.bottom, t.box.bottom());
    for (int y = t.area.y; y <= t.area.bottom(); ++y) {
        for (int x = t.area.x; x <= t.area.right(); ++x) {
            // Inside the box only the exact colour or black may appear, which rules out smoothed
            // edges in blended shades.
            if (t.box.contains(x, y))
                ASSERT_TRUE(At(x, y) == Rgb(t.colour) || At(x, y) == kBlack) << t.name << " " << Where(x, y);
            else
                ASSERT_EQ(At(x, y), kBlack) << t.name << " " << Where(x, y);
        }
    }
}

// The last argument names each test after its region, so one line of writing can be picked by name
// in a test filter.
INSTANTIATE_TEST_SUITE_P(
    Panel, Writing,
    ::testing::Values(
        // The title band up to where the countdown begins.
        TextRegion{
            "title", panel::kPaleGreen, panel::kTitleText, {10, 10, panel::kCountdown.x - 10, panel::kRuleTopY - 10}},
        TextRegion{"caption",
                   panel::kBrightGreen,
                   panel::kLevelCaption,
                   {10, panel::kRuleTopY + 1, panel::kLevel.x - 10, panel::kBanner.y - panel::kRuleTopY - 1}},
        // The hint stays wholly inside the banner that covers it.
        TextRegion{"hint", panel::kYellow, panel::kHintLine, panel::kBanner},
        TextRegion{"credit",
                   panel::kPaleGreen,
                   panel::kCreditLine,
                   {10, panel::kRuleBottomY + 1, panel::kPictureWidth - 20, 14}}),
    [](const ::testing::TestParamInfo<TextRegion>& info) { return std::string(info.param.name); });

TEST_F(PanelPicture, YellowAppearsOnlyInTheHintLine)
{
    const Ink all = InkIn({0, 0, panel::kPictureWidth, panel::kPictureHeight}, Rgb(panel::kYellow));
    const Ink hint = InkIn(panel::kHintLine, Rgb(panel::kYellow));
    // Without this, a picture with no yellow at all would pass the comparison below as 0 against
    // 0.
    EXPECT_GT(hint.count, 0);
    EXPECT_EQ(all.count, hint.count);
}

TEST_F(PanelPicture, WiringJoinsTheBoxesBarsAndStatusBox)
{
    const QRgb wire = Rgb(panel::kPaleGreen);
    // Both ends are inclusive, and equal x values give a wire one pixel wide. The top-left corner
    // must come first: with the ends reversed the loops would run zero times and check nothing.
    auto expectRun = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                ASSERT_EQ(At(x, y), wire) << Where(x, y);
    };
    // Both bars: outlined, hatched with diagonals four pixels apart
    // (the feed wire crosses the lower one).
    for (const Box* bar : {&panel::kUpperBar, &panel::kLowerBar}) {
        for (int y = bar->y; y <= bar->bottom(); ++y) {
            for (int x = bar->x; x <= bar->right(); ++x) {
                const bool edge = x == bar->x || x == bar->right() || y == bar->y || y == bar->bottom();
                const bool feed = x == panel::kFeedWireX || x == panel::kFeedWireX + 1;
                // Compared by address, which works because the loop runs over pointers to the two
                // layout constants.
                if (feed && bar == &panel::kLowerBar)
                    continue;
                // x + y is constant along a line rising to the right. At a spacing of 4, pixels
                // 10,2 and 11,1 are both on a line (sum 12), while 11,2 is not.
                const bool hatch = (x + y) % panel::kHatchSpacing == 0;
                ASSERT_EQ(At(x, y), edge || hatch ? wire : kBlack) << Where(x, y);
            }
        }
    }
    // Column wires: top row to the upper bar, middle row to both, bottom row to the lower.
    for (int x : panel::kColumnWireX) {
        // Latches 1, 6 and 11 stand for their whole rows, since only their top and bottom edges
        // are used. Each run starts one pixel after one element and stops one pixel before the
        // next, so together the four fill the gaps without touching frames or bars.
        expectRun(x, panel::KeyBox(1).bottom() + 1, x, panel::kUpperBar.y - 1);
        expectRun(x, panel::kUpperBar.bottom() + 1, x, panel::KeyBox(6).y - 1);
        expectRun(x, panel::KeyBox(6).bottom() + 1, x, panel::kLowerBar.y - 1);
        expectRun(x, panel::kLowerBar.bottom() + 1, x, panel::KeyBox(11).y - 1);
    }
    // Side wires, meeting along their bottom row.
    for (int x : {panel::kSideWireLeftX, panel::kSideWireRightX})
        expectRun(x, panel::kSideWireTop, x, panel::kSideWireBottom);
    expectRun(panel::kSideWireLeftX, panel::kSideWireBottom, panel::kSideWireRightX, panel::kSideWireBottom);
    // Ends on the bar's own edge column, so a gap between wire and bar would fail.
    expectRun(panel::kSideWireLeftX, panel::kSideWireTop, panel::kUpperBar.x, panel::kSideWireTop);
    expectRun(panel::kUpperBar.right(), panel::kSideWireTop, panel::kSideWireRightX, panel::kSideWireTop);
    // The two-pixel feed: down, right, and down into the status frame.
    expectRun(panel::kFeedWireX, panel::kUpperBar.bottom() + 1, panel::kFeedWireX + 1, panel::kFeedWireTurnY + 1);
    // Starts and ends on the same columns as the two vertical pieces, so the corners are covered
    // by both runs and can't have a notch.
    expectRun(panel::kFeedWireX, panel::kFeedWireTurnY, panel::kFeedWireDropX + 1, panel::kFeedWireTurnY + 1);
    expectRun(panel::kFeedWireDropX, panel::kFeedWireTurnY, panel::kFeedWireDropX + 1, panel::kStatusFrame.y - 1);
}

TEST_F(PanelPicture, MetalBezelFramesTheBlackPanel)
{
    const Box outer = panel::kBezelOuter;
    // A rough test for grey: red and blue nearly equal, and green not too dark. 150,150,140 passes
    // with a difference of 10; 30,30,30 fails on green.
    auto isMetal = [](QRgb c) { return c != kBlack && std::abs(qRed(c) - qBlue(c)) <= 16 && qGreen(c) > 40; };
    auto brightness = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); };

    // Black outside the frame, and the corners cut round.
    ExpectBlack({0, 0, panel::kPictureWidth, outer.y});
    ExpectBlack({0, 0, outer.x, panel::kPictureHeight});
    ExpectBlack({outer.right() + 1, 0, panel::kPictureWidth - outer.right() - 1, panel::kPictureHeight});
    // Height is what remains below the frame: with 10 rows and the frame ending at row 7, it
    // starts at row 8 and takes 2.
    ExpectBlack({0, outer.bottom() + 1, panel::kPictureWidth, panel::kPictureHeight - outer.bottom() - 1});
    for (const auto& [x, y] : {std::pair{outer.x, outer.y}, std::pair{outer.right(), outer.y},
                               std::pair{outer.x, outer.bottom()}, std::pair{outer.right(), outer.bottom()}})
        EXPECT_EQ(At(x, y), kBlack) << "corner " << Where(x, y);

    // Across the middle of each side: metal from the outer edge for about
    // the bezel's width, then black panel.
    const int midX = outer.x + outer.w / 2, midY = outer.y + outer.h / 2;
    // Leaves out the outermost and innermost pixel of the bezel, where the metal may already blend
    // into black.
    for (int d = 1; d < panel::kBezelWidth - 1; ++d) {
        EXPECT_TRUE(isMetal(At(outer.x + d, midY))) << "left " << d;
        EXPECT_TRUE(isMetal(At(outer.right() - d, midY))) << "right " << d;
        EXPECT_TRUE(isMetal(At(midX, outer.y + d))) << "top " << d;
        EXPECT_TRUE(isMetal(At(midX, outer.bottom() - d))) << "bottom " << d;
    }
    // Two pixels past the bezel's width, clear of its inner edge.
    EXPECT_EQ(At(outer.x + panel::kBezelWidth + 2, midY), kBlack);
    EXPECT_EQ(At(midX, outer.bottom() - panel::kBezelWidth - 2), kBlack);

    // Lit from the top left.
    int top = 0, bottom = 0, left = 0, right = 0;
    // Adds up the full width on all four sides. Each sum has the same number of samples, so they
    // can be compared without averaging.
    for (int d = 0; d < panel::kBezelWidth; ++d) {
        top += brightness(At(midX, outer.y + d));
        bottom += brightness(At(midX, outer.bottom() - d));
        left += brightness(At(outer.x + d, midY));
        right += brightness(At(outer.right() - d, midY));
    }
    EXPECT_GT(top, bottom);
    EXPECT_GT(left, right);
}

}  // namespace
}  // namespace vantrel::testing
