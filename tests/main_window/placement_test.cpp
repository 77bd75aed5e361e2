// The saved place of the main window: reading, checking against the screen
// and writing, against an in-memory settings store.

#include "main_window/Placement.h"
#include "tests/support/RecordingHostServices.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using testing::RecordingHostServices;

// Places go into the recording host's settings as text, and RestorePlacement turns them into a
// position in twips; SavePlacement goes the other way, from window pixels to stored text. The
// tests cover edges that are missing, unreadable, off the screen or in another locale's notation,
// and a store that fails on reading or writing. Top and left are separate keys and are judged
// separately on reading, but are saved as one batch.
constexpr float kScreenW = 1280.0f * 15;  // 19200 twips
constexpr float kScreenH = 1024.0f * 15;  // 15360 twips

class PlacementTest : public ::testing::Test {
protected:
    // A null string leaves its key out of the store, as on a first run, whereas an empty string is
    // stored as an empty value. The two are different cases for the reader.
    void Saved(const QString& top, const QString& left)
    {
        if (!top.isNull())
            host.settings.values["Brennow/Vantrel/Top"] = top;
        if (!left.isNull())
            host.settings.values["Brennow/Vantrel/Left"] = left;
    }
    TwipsPosition Restore() { return RestorePlacement(host, kFallbackPosition); }

    RecordingHostServices host;
};

// Neither key exists, so the starting position passed in by Restore comes through: 3840 / 15 = 256
// and 1350 / 15 = 90 pixels.
TEST_F(PlacementTest, FirstRunUsesTheFallbackCorner)
{
    const TwipsPosition p = Restore();
    EXPECT_EQ(p.left, 3840.0f);
    EXPECT_EQ(p.top, 1350.0f);
    EXPECT_EQ(ToPixels(p), QPoint(256, 90));
}

// Top comes before left here, the reverse of TwipsPosition's own order, so take care when adding
// rows. The inputs are text because that is what the store holds.
struct EdgeCase {
    const char* name;
    const char* top;
    const char* left;
    float wantTop;
    float wantLeft;
};

// PlacementTest is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PlacementBounds : public PlacementTest, public ::testing::WithParamInterface<EdgeCase> {};

// The tests are strict: a value exactly on a bound stays, one twip past it
// is replaced by the fallback. Each edge is judged on its own.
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
                      EdgeCase{"SpacesAround", " 3000 ", "4500", 3000.0f, 4500.0f},
                      EdgeCase{"Fraction", "3000.5", "4500.25", 3000.5f, 4500.25f}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// Text that is not wholly a number, such as "12x", leaves that edge at its starting value, here
// the fallback, while the other edge is still read.
TEST_P(PlacementBounds, ClampsEachEdge)
{
    Saved(GetParam().top, GetParam().left);
    const TwipsPosition p = Restore();
    EXPECT_EQ(p.top, GetParam().wantTop);
    EXPECT_EQ(p.left, GetParam().wantLeft);
}

// Floats near 15060 lie about 0.001 apart, so the extra 0.0004 is rounded away. Compared as
// doubles, both values would be past their bounds and the fallbacks would be used instead.
TEST_F(PlacementTest, ComparesInSinglePrecision)
{
    // 15060.0004 is 15060 as a float, so it sits exactly on the bound.
    Saved("15060.0004", "18600.0001");
    const TwipsPosition p = Restore();
    EXPECT_EQ(p.top, 15060.0f);
    EXPECT_EQ(p.left, 18600.0f);
}

TEST_F(PlacementTest, WithoutAScreenBothFallbacksApply)
{
    // With no screen to check against, the saved place is dropped although it would fit an
    // ordinary one.
    host.screen.reset();
    Saved("3000", "4500");
    const TwipsPosition p = Restore();
    EXPECT_EQ(p.top, 1350.0f);
    EXPECT_EQ(p.left, 3840.0f);
}

// The starting position differs from the fallback here to tell the two apart. The failed read
// leaves left at -5000 and top at 2000; the screen check then replaces left, which is below -600,
// and keeps top.
TEST_F(PlacementTest, AFailingStoreKeepsTheCurrentEdgesAndStillChecksThem)
{
    host.settings.failGet = true;
    const TwipsPosition p = RestorePlacement(host, {-5000.0f, 2000.0f});
    EXPECT_EQ(p.top, 2000.0f);
    EXPECT_EQ(p.left, 3840.0f);
}

TEST_F(PlacementTest, ReadsTheUsersDecimalSeparator)
{
    // Holds the default locale in force so that it can be put back; the default is process-wide
    // and would otherwise leak into later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Saved("3000,5", "-600");
    const TwipsPosition p = Restore();
    QLocale::setDefault(before);
    EXPECT_EQ(p.top, 3000.5f);
    EXPECT_EQ(p.left, -600.0f);
}

// The point is x then y, so left is -7 x 15 = -105 and top is 123 x 15 = 1845. A negative place is
// written as it is, since the screen check belongs to reading.
TEST_F(PlacementTest, SavesTopAndLeftTogetherAsPlainTwips)
{
    SavePlacement(host, QPoint(-7, 123));
    EXPECT_EQ(host.settings.batches, QStringList({"Brennow/Vantrel/Top=1845 Brennow/Vantrel/Left=-105"}))
        << "one save holds both edges";
}

// Older values are put in first, so that a half-done save would show as one edge changed and the
// other not. The failure must not reach the caller either.
TEST_F(PlacementTest, AFailingSaveIsIgnoredAndKeepsNeitherEdge)
{
    host.settings.values["Brennow/Vantrel/Top"] = "900";
    host.settings.values["Brennow/Vantrel/Left"] = "600";
    host.settings.failSave = true;
    SavePlacement(host, QPoint(10, 20));
    EXPECT_EQ(host.settings.values.value("Brennow/Vantrel/Top"), "900");
    EXPECT_EQ(host.settings.values.value("Brennow/Vantrel/Left"), "600");
}

// Whole pixels lose nothing on the way: 300 and 200 are stored as 4500 and 3000 twips and divide
// back exactly.
TEST_F(PlacementTest, SavedPlaceComesBackTheSame)
{
    SavePlacement(host, QPoint(300, 200));
    EXPECT_EQ(ToPixels(Restore()), QPoint(300, 200));
}

}  // namespace
}  // namespace vantrel
