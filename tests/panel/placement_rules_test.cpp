// The saved place checked against the screen, and twips against pixels:
// plain functions, no settings store.

#include "panel/PlacementRules.h"

#include <gtest/gtest.h>

#include <optional>

namespace vantrel {
namespace {

struct ScreenCase {
    const char* name;
    // Empty when there is no screen to check against; both edges then take the fallback.
    std::optional<TwipsSize> screen;
    // Both positions are written left first and then top, so {1000, -150} is a window 150 twips
    // above the screen's top edge.
    TwipsPosition place;
    TwipsPosition want;
};

class KeepOnScreenCase : public ::testing::TestWithParam<ScreenCase> {};

// Fifteen twips to the pixel: 1280 x 15 = 19200 and 1024 x 15 = 15360. The cases let the left edge
// run from -600 to the width less 600, here 18600, and the top from -150 to the height less 300,
// here 15060.
constexpr TwipsSize k1280x1024{19200.0f, 15360.0f};
// A second size shows that the far bounds follow the screen: the left limit drops to 12000 - 600 =
// 11400 and the top limit to 9000 - 300 = 8700, while the fallback stays 3840, 1350.
constexpr TwipsSize k800x600{12000.0f, 9000.0f};

// A value exactly on a bound stays, one twip past it takes the fallback;
// each edge is judged on its own, against the screen it is on.
INSTANTIATE_TEST_SUITE_P(
    Bounds, KeepOnScreenCase,
    ::testing::Values(ScreenCase{"Inside", k1280x1024, {4500, 3000}, {4500, 3000}},
                      ScreenCase{"TopOnItsOverhang", k1280x1024, {1000, -150}, {1000, -150}},
                      ScreenCase{"TopPastItsOverhang", k1280x1024, {1000, -151}, {1000, 1350}},
                      ScreenCase{"TopOnTheBottomMargin", k1280x1024, {1000, 15060}, {1000, 15060}},
                      ScreenCase{"TopPastTheBottomMargin", k1280x1024, {1000, 15061}, {1000, 1350}},
                      ScreenCase{"LeftOnItsOverhang", k1280x1024, {-600, 1000}, {-600, 1000}},
                      ScreenCase{"LeftPastItsOverhang", k1280x1024, {-601, 1000}, {3840, 1000}},
                      ScreenCase{"LeftOnTheRightMargin", k1280x1024, {18600, 1000}, {18600, 1000}},
                      ScreenCase{"LeftPastTheRightMargin", k1280x1024, {18601, 1000}, {3840, 1000}},
                      ScreenCase{"SmallScreenTopOnTheMargin", k800x600, {1000, 8700}, {1000, 8700}},
                      ScreenCase{"SmallScreenTopPastTheMargin", k800x600, {1000, 8701}, {1000, 1350}},
                      ScreenCase{"SmallScreenLeftOnTheMargin", k800x600, {11400, 1000}, {11400, 1000}},
                      ScreenCase{"SmallScreenLeftPastTheMargin", k800x600, {11401, 1000}, {3840, 1000}},
                      ScreenCase{"BothOff", k800x600, {-99999, 99999}, {3840, 1350}},
                      ScreenCase{"FractionOnTheBound", k1280x1024, {18600.0f, -150.0f}, {18600.0f, -150.0f}},
                      ScreenCase{"FractionPastTheBound", k1280x1024, {18600.5f, -150.5f}, {3840, 1350}},
                      ScreenCase{"NoScreen", std::nullopt, {4500, 3000}, {3840, 1350}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST_P(KeepOnScreenCase, PutsBackTheFallbackForAnEdgeOffTheScreen)
{
    const ScreenCase& c = GetParam();
    const TwipsPosition p = KeepOnScreen(c.place, c.screen);
    // Exact float comparison is right here, because an edge is either handed through unchanged or
    // replaced by the whole fallback value.
    EXPECT_EQ(p.left, c.want.left);
    EXPECT_EQ(p.top, c.want.top);
}

TEST(TwipsAndPixels, RoundToTheNearestPixelHalvesAwayFromZero)
{
    // 7.5 twips are half a pixel and give 1, while 7.4 give 0. Below zero the halves go down, so
    // -22.5, which is -1.5 pixels, gives -2. 3000.5 is a little over 200 pixels and gives 200.
    const struct {
        float twips;
        int pixels;
    } cases[] = {{3840.0f, 256}, {1350.0f, 90}, {0.0f, 0},    {7.4f, 0},      {7.5f, 1},     {22.5f, 2},
                 {-7.5f, -1},    {-22.4f, -1},  {-22.5f, -2}, {4995.0f, 333}, {-105.0f, -7}, {3000.5f, 200}};
    for (const auto& c : cases)
        EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips << " twips";
}

TEST(TwipsAndPixels, PixelsAreFifteenTwipsEach)
{
    const struct {
        int pixels;
        int twips;
    } cases[] = {{0, 0}, {1, 15}, {-7, -105}, {256, 3840}, {333, 4995}};
    for (const auto& c : cases) {
        EXPECT_EQ(PixelsToTwips(c.pixels), c.twips) << c.pixels << " pixels";
        // The way back has to be exact for negative pixels too, or a window would creep with each
        // save and restore: -7 becomes -105 twips and then -7 again.
        EXPECT_EQ(TwipsToPixels(static_cast<float>(PixelsToTwips(c.pixels))), c.pixels) << "and back";
    }
}

}  // namespace
}  // namespace vantrel
