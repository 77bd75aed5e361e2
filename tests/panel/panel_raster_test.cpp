// The panel's pixels (panel/PanelRaster.h): the generator's picture, lights
// as the raster operation leaves them, texts where the design puts them.

#include "core/LatchBoard.h"
#include "design/PanelLayout.h"
#include "panel/PanelAssets.h"
#include "panel/PanelRaster.h"
#include "panel/PanelState.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// Reads the expected colour straight from the generated picture, without going through the raster.
// Each pixel is an index into a palette of three bytes per colour, so index 4 starts at byte 12.
// The lookup uses at(), which throws on a position past the last pixel.
panel::Rgb PictureAt(int x, int y)
{
    const std::uint8_t* c = panel::kPanelPicture.palette
                            + 3 * panel::PanelIndices().at(y * panel::kPanelPicture.width + x);
    return {c[0], c[1], c[2]};
}

class PanelRasterTest : public ::testing::Test {
protected:
    // Paints just the boxes a state change reported. A setter that leaves out a box it changed
    // therefore leaves old pixels behind, and the checks on the raster see them.
    void Repaint(const PanelState::Boxes& boxes)
    {
        for (const panel::Box& b : boxes)
            raster.Paint(b);
    }
    // The last column of the box with a pixel in the colour.
    int LastColumnIn(const panel::Box& box, panel::Rgb rgb) const
    {
        // Stays -1 when no pixel has the colour, which is below any column inside the panel.
        int last = -1;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                if (raster.At(x, y) == rgb)
                    last = std::max(last, x);
        return last;
    }

    // The state gets its text measure from the raster, so the level's box is sized by the same
    // widths the raster reports.
    PanelState state{[](const std::string& text) { return PanelRaster::LevelWidth(text); }};
    // Must stay declared after the state: members are built in declaration order, and this one is
    // built from it.
    PanelRaster raster{state};
};

TEST_F(PanelRasterTest, ThePictureIsTheGeneratorsPanel)
{
    EXPECT_EQ(panel::kPanelPicture.width, panel::kPictureWidth);
    EXPECT_EQ(panel::kPanelPicture.height, panel::kPictureHeight);
    EXPECT_EQ(PictureAt(panel::FieldBox(1).x, panel::FieldBox(1).y), panel::kLatchBlue);
    // The last row of the status field is the grey rule, so the row is y + h - 1.
    EXPECT_EQ(PictureAt(panel::kStatusField.x, panel::kStatusField.y + panel::kStatusField.h - 1), panel::kRuleGrey);
}

TEST_F(PanelRasterTest, LitAndDarkLatches)
{
    LatchBoard board;
    // The first and last latch and two between them are lit, which catches a light painted at a
    // neighbour's place or an index off by one.
    board.SetLit(1);
    board.SetLit(8);
    board.SetLit(12);
    board.SetLit(15);
    Repaint(state.SetLatches(board));
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        const panel::Box f = panel::FieldBox(k), l = panel::LightBox(k);
        const bool lit = k == 1 || k == 8 || k == 12 || k == 15;
        // The whole field is compared, not a sample. The assertion ends the test at the first
        // wrong pixel instead of reporting every one of them.
        for (int y = f.y; y < f.y + f.h; ++y)
            for (int x = f.x; x < f.x + f.w; ++x)
                ASSERT_EQ(raster.At(x, y), lit ? panel::kLitField : panel::kLatchBlue) << x << "," << y;
        // The corner pixel of the light's box is enough to tell the lit ring from the dark olive.
        EXPECT_EQ(raster.At(l.x, l.y), lit ? panel::kLitRing : panel::kOlive);
    }
}

TEST_F(PanelRasterTest, TheCountdownEndsAtItsBoxsRightEdge)
{
    // Texts of four and five characters have to end in the same column, so the shorter one starts
    // further right.
    for (const char* text : {"3:20", "03:19", "00:00"}) {
        SCOPED_TRACE(text);
        Repaint(state.SetCountdown(text));
        EXPECT_EQ(LastColumnIn(panel::kCountdown, panel::kCountdownGreen), panel::kCountdown.right());
    }
}

TEST_F(PanelRasterTest, TheLevelBoxFitsItsText)
{
    Repaint(state.SetLevel("7"));
    // Each digit here takes eight pixels: "7" gives a box 8 wide and "12" one 16 wide.
    EXPECT_EQ(state.LevelBox().w, 8);
    // The search is 30 pixels wide, well past the box, so that digits spilling out of it would be
    // found. A box 8 wide ends at column x + 7.
    EXPECT_LE(LastColumnIn({panel::kLevel.x, panel::kLevel.y, 30, 15}, panel::kCountdownGreen), panel::kLevel.x + 7);
    Repaint(state.SetLevel("12"));
    EXPECT_EQ(state.LevelBox().w, 16);
    EXPECT_GT(LastColumnIn({panel::kLevel.x, panel::kLevel.y, 30, 15}, panel::kCountdownGreen), panel::kLevel.x + 7);
    // The second digit of "12" lay in columns 8 to 15 of the level's place. They are clean again
    // only if the reported boxes cover the old width as well as the new.
    Repaint(state.SetLevel("1"));
    EXPECT_LE(LastColumnIn({panel::kLevel.x, panel::kLevel.y, 30, 15}, panel::kCountdownGreen), panel::kLevel.x + 7)
        << "shrinking the text repaints what it left";
}

TEST_F(PanelRasterTest, StatusBannerAndCover)
{
    // The status box without its one-pixel black border, hence one pixel in and two less in each
    // size.
    const panel::Box inner{panel::kLockStatus.x + 1, panel::kLockStatus.y + 1, panel::kLockStatus.w - 2,
                           panel::kLockStatus.h - 2};
    // Nothing has been repainted yet, so this checks the picture a new raster starts with: locked,
    // and shown in red.
    EXPECT_EQ(raster.At(inner.x, inner.y), panel::kLockedRed);
    EXPECT_EQ(raster.At(panel::kLockStatus.x, panel::kLockStatus.y), panel::kBlack);
    Repaint(state.SetLocked(false));
    EXPECT_EQ(raster.At(inner.x, inner.y), panel::kUnlockedGreen);
    // Hidden, the banner shows the picture's hint line; shown, it covers it.
    EXPECT_EQ(raster.At(panel::kHintLine.x + 2, panel::kHintLine.y + 5),
              PictureAt(panel::kHintLine.x + 2, panel::kHintLine.y + 5));
    Repaint(state.SetBannerVisible(true));
    // LastColumnIn gives -1 without a yellow pixel, so anything above zero shows that the banner's
    // text was drawn.
    EXPECT_GT(LastColumnIn(panel::kBanner, panel::kYellow), 0);
    // One differing pixel in the row is enough, since single banner pixels may happen to match the
    // picture below.
    bool covered = false;
    for (int x = panel::kBanner.x; x < panel::kBanner.x + panel::kBanner.w; ++x)
        covered = covered || !(raster.At(x, panel::kHintLine.y + 5) == PictureAt(x, panel::kHintLine.y + 5));
    EXPECT_TRUE(covered) << "the banner covers the hint line";
    // Read before arming, while the cover still hides the button; the button's green corner
    // appears after the next repaint.
    EXPECT_EQ(raster.At(panel::kNextLevelButton.x + 5, panel::kNextLevelButton.y + 1), panel::kBlack);
    Repaint(state.SetNextLevelArmed(true));
    EXPECT_EQ(raster.At(panel::kNextLevelButton.x, panel::kNextLevelButton.y), panel::kBrightGreen);
}

TEST_F(PanelRasterTest, EverythingElseIsThePictureOnBlack)
{
    // Outside the live elements every pixel is the picture's.
    const panel::Box live[] = {panel::kCountdown, panel::kNextLevelCover, panel::kBanner,
                               panel::kAboutIcon, panel::kLockStatus,     panel::kLevel};
    // Beyond the picture the client area is black.
    for (int y = 0; y < PanelRaster::kHeight; ++y) {
        // Runs over the raster's full size, which may reach past the picture on the right and
        // below.
        for (int x = 0; x < PanelRaster::kWidth; ++x) {
            bool inLive = false;
            for (const panel::Box& b : live)
                inLive = inLive || b.contains(x, y);
            // The lights are left out too, but the fields around them are compared: dark, they
            // have the picture's own colour.
            for (int k = 1; k <= 15; ++k)
                inLive = inLive || panel::LightBox(k).contains(x, y);
            if (!inLive) {
                // Decided before PictureAt is called: a column past the picture's width would
                // otherwise read a pixel of the next row.
                const bool inPicture = x < panel::kPictureWidth && y < panel::kPictureHeight;
                ASSERT_EQ(raster.At(x, y), inPicture ? PictureAt(x, y) : panel::kBlack) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace vantrel
