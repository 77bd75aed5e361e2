// The saved place of the main window: reading, checking against the screen
// and writing, against an in-memory settings store and a host that reads
// plain digits.

#include "panel/Placement.h"
#include "tests/support/FakeHostServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing::FakeHostServices;
using Lines = std::vector<std::string>;

class PlacementTest : public ::testing::Test {
protected:
    // Puts texts straight into the store. A null pointer leaves its key absent, which is a
    // different case from an empty text stored under it.
    void Saved(const char* top, const char* left)
    {
        if (top)
            host.settings.values["Brennow/Vantrel/Top"] = top;
        if (left)
            host.settings.values["Brennow/Vantrel/Left"] = left;
    }
    // Starts from the fallback, so an edge that cannot be read ends up there as well. Tests that
    // need to tell the two apart call RestorePlacement with other starting edges.
    TwipsPosition Restore() { return RestorePlacement(host, kFallbackPosition); }

    FakeHostServices host;  // a 1280 x 1024 screen: 19200 x 15360 twips
};

TEST_F(PlacementTest, FirstRunUsesTheFallbackCorner)
{
    const TwipsPosition p = Restore();
    EXPECT_EQ(p.left, 3840.0f);
    EXPECT_EQ(p.top, 1350.0f);
    // At fifteen twips to the pixel, 3840 is 256 and 1350 is 90.
    const PixelPosition pixels = ToPixels(p);
    EXPECT_EQ(pixels.x, 256);
    EXPECT_EQ(pixels.y, 90);
}

// The top comes first in this table, both in the saved texts and in the wanted edges, unlike
// TwipsPosition, which starts with left.
struct EdgeCase {
    const char* name;
    const char* top;  // nullptr: no such key
    const char* left;
    float wantTop;
    float wantLeft;
};

// Takes the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class PlacementBounds : public PlacementTest, public ::testing::WithParamInterface<EdgeCase> {};

// The tests are strict: a value exactly on a bound stays, one twip past it
// is replaced by the fallback. Each edge is judged on its own; a text that is
// no finite number leaves its edge as it was.
INSTANTIATE_TEST_SUITE_P(
    Edges, PlacementBounds,
    ::testing::Values(EdgeCase{"TopOverhangStays", "-150", "1000", -150.0f, 1000.0f},
                      EdgeCase{"TopPastOverhang", "-151", "1000", 1350.0f, 1000.0f},
                      EdgeCase{"TopAtBottomMarginStays", "15060", "1000", 15060.0f, 1000.0f},  // H - 300
                      EdgeCase{"TopPastBottomMargin", "15061", "1000", 1350.0f, 1000.0f},      // H - 299
                      EdgeCase{"LeftOverhangStays", "1000", "-600", 1000.0f, -600.0f},
                      EdgeCase{"LeftPastOverhang", "1000", "-601", 1000.0f, 3840.0f},
                      EdgeCase{"LeftAtRightMarginStays", "1000", "18600", 1000.0f, 18600.0f},  // W - 600
                      EdgeCase{"LeftPastRightMargin", "1000", "18601", 1000.0f, 3840.0f},      // W - 599
                      EdgeCase{"BothOff", "99999", "-99999", 1350.0f, 3840.0f},
                      EdgeCase{"TooHighTopKeepsLeft", "20000", "4500", 1350.0f, 4500.0f},
                      EdgeCase{"NonNumericLeftKeepsFallback", "3000", "abc", 3000.0f, 3840.0f},
                      EdgeCase{"NonNumericTop", "12x", "4500", 1350.0f, 4500.0f},
                      EdgeCase{"EmptyValues", "", "", 1350.0f, 3840.0f},
                      EdgeCase{"MissingKeys", nullptr, nullptr, 1350.0f, 3840.0f},
                      EdgeCase{"OnlyTopSaved", "3000", nullptr, 3000.0f, 3840.0f},
                      EdgeCase{"Fraction", "3000.5", "4500.25", 3000.5f, 4500.25f},
                      EdgeCase{"HugeButFinite", "3e38", "-3e38", 1350.0f, 3840.0f},
                      EdgeCase{"PastAFloat", "1e39", "-1e39", 1350.0f, 3840.0f},
                      EdgeCase{"Infinite", "inf", "-inf", 1350.0f, 3840.0f},
                      EdgeCase{"NotANumber", "nan", "4500", 1350.0f, 4500.0f}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST_P(PlacementBounds, ClampsEachEdge)
{
    // Saved as text, so each case goes through reading and number conversion before the bounds are
    // applied.
    Saved(GetParam().top, GetParam().left);
    const TwipsPosition p = Restore();
    EXPECT_EQ(p.top, GetParam().wantTop);
    EXPECT_EQ(p.left, GetParam().wantLeft);
}

// An edge the store cannot give stays as it was and is still checked.
TEST_F(PlacementTest, NoFiniteNumberKeepsTheCurrentEdgeAndStillChecksIt)
{
    Saved("inf", "nan");
    // Neither text is finite, so the edges passed in remain. The top of 2000 is within bounds and
    // stays; the left of -5000 is past the -600 overhang and becomes 3840. With the fallback as
    // the start, the two outcomes would look alike.
    const TwipsPosition p = RestorePlacement(host, {-5000.0f, 2000.0f});
    EXPECT_EQ(p.top, 2000.0f);
    EXPECT_EQ(p.left, 3840.0f);
}

TEST_F(PlacementTest, ComparesInSinglePrecision)
{
    // 15060.0004 is 15060 as a float, so it sits exactly on the bound.
    Saved("15060.0004", "18600.0001");
    // Floats near 15060 lie about 0.001 apart, so the extra 0.0004 is rounded away. Compared in
    // double precision, both texts would be past their bounds and give the fallback.
    const TwipsPosition p = Restore();
    EXPECT_EQ(p.top, 15060.0f);
    EXPECT_EQ(p.left, 18600.0f);
}

TEST_F(PlacementTest, WithoutAScreenBothFallbacksApply)
{
    host.screen.reset();
    // This place would be kept on the fixture's usual screen, so the fallback can come only from
    // the screen being absent.
    Saved("3000", "4500");
    const TwipsPosition p = Restore();
    EXPECT_EQ(p.top, 1350.0f);
    EXPECT_EQ(p.left, 3840.0f);
}

TEST_F(PlacementTest, AScreenThatCannotBeAskedCountsAsNone)
{
    // Here the screen query itself fails, and the result has to be the same as for no screen, with
    // no error reaching the caller.
    host.failScreen = true;
    Saved("3000", "4500");
    const TwipsPosition p = Restore();
    EXPECT_EQ(p.top, 1350.0f);
    EXPECT_EQ(p.left, 3840.0f);
}

struct FailureCase {
    const char* name;
    // Each case turns on one failure: the store's read or the host's conversion of text to a
    // number.
    bool failGet;
    bool failNumber;
};

class PlacementFailure : public PlacementTest, public ::testing::WithParamInterface<FailureCase> {};

INSTANTIATE_TEST_SUITE_P(Services, PlacementFailure,
                         ::testing::Values(FailureCase{"Store", true, false}, FailureCase{"Number", false, true}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_P(PlacementFailure, KeepsTheCurrentEdgesAndStillChecksThem)
{
    // Good values are saved first, so 3000 and 4500 would show up in the result if the failure
    // were not in effect.
    Saved("3000", "4500");
    host.settings.failGet = GetParam().failGet;
    host.failNumber = GetParam().failNumber;
    const TwipsPosition p = RestorePlacement(host, {-5000.0f, 2000.0f});
    // The top passed in is kept because it is within bounds; the left passed in is too far off the
    // screen and is replaced, though nothing could be read.
    EXPECT_EQ(p.top, 2000.0f);
    EXPECT_EQ(p.left, 3840.0f);
}

TEST_F(PlacementTest, SavesTopAndLeftTogetherAsPlainTwips)
{
    // The position is x and then y in pixels, stored as top and left in twips: 123 x 15 = 1845 and
    // -7 x 15 = -105.
    SavePlacement(host, {-7, 123});
    // Comparing the list of batches, not the stored values, shows that both edges went out in a
    // single save; two separate saves would give two entries.
    EXPECT_EQ(host.settings.batches, Lines({"Brennow/Vantrel/Top=1845 Brennow/Vantrel/Left=-105"}))
        << "one save holds both edges";
}

TEST_F(PlacementTest, AFailingSaveIsIgnoredAndKeepsNeitherEdge)
{
    host.settings.values["Brennow/Vantrel/Top"] = "900";
    host.settings.values["Brennow/Vantrel/Left"] = "600";
    host.settings.failSave = true;
    // The failure must not escape this call. A save that went through would have stored 300 for
    // the top and 150 for the left, so old and new values cannot be confused.
    SavePlacement(host, {10, 20});
    EXPECT_EQ(host.settings.values["Brennow/Vantrel/Top"], "900");
    EXPECT_EQ(host.settings.values["Brennow/Vantrel/Left"], "600");
}

TEST_F(PlacementTest, SavedPlaceComesBackTheSame)
{
    // All four places lie within the bounds, or Restore would swap in the fallback. {-40, -10} is
    // exactly on the overhang limits at -600 and -150 twips; {1239, 1003} is 18585 and 15045, one
    // pixel inside the far limits of 18600 and 15060.
    const struct {
        int x;
        int y;
    } cases[] = {{300, 200}, {-40, -10}, {0, 0}, {1239, 1003}};
    for (const auto& c : cases) {
        SavePlacement(host, {c.x, c.y});
        // Goes the full way back: text from the store, the check against the screen, then twips to
        // pixels.
        const PixelPosition back = ToPixels(Restore());
        EXPECT_EQ(back.x, c.x);
        EXPECT_EQ(back.y, c.y);
    }
}

}  // namespace
}  // namespace vantrel
