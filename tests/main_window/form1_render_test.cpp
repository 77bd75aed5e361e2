// What the main window shows, read back from the X server's pixels.

#include "assets/images/Assets.h"
#include "tests/main_window/Form1Fixture.h"

#include <QProcess>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace vantrel::testing {
namespace {

using panel::Box;

QRgb Rgb(const panel::Rgb& c)
{
    // qRgb sets alpha to 255, so a comparison with this value only matches a pixel that reads as
    // fully opaque.
    return qRgb(c.r, c.g, c.b);
}

// Adds the stored picture as the reference and the helpers that measure pixels. Each test changes
// the display through form->View(), lets PaintPending() bring it to the screen, then grabs and
// counts.
class Form1Render : public Form1Fixture {
protected:
    void SetUp() override
    {
        Form1Fixture::SetUp();
        // In RGB32 every pixel reads back with alpha 255, as the whole-value comparisons with the
        // screen need.
        picture = assets::PanelPicture().convertToFormat(QImage::Format_RGB32);
    }
    // The grab starts at the client's corner, so one (x, y) names the same spot here, in the
    // picture and in the panel's boxes.
    QImage Screen() const { return Grab(QRect(0, 0, panel::kPictureWidth, panel::kPictureHeight)); }

    // The columns and rows a colour occupies in a client rectangle.
    struct Ink {
        // The extremes start inside out. If the colour is absent, left stays INT_MAX, right stays
        // INT_MIN and count stays 0.
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN, count = 0;
    };
    // Counts exact matches only; a pixel blended with its background is not ink.
    Ink InkOf(const QRect& area, QRgb colour) const
    {
        const QImage shot = Grab(area);
        Ink ink;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) == colour) {
                    // The shot counts from the area's corner, so the offset turns its columns into
                    // client columns: with an area from x 95, shot column 3 is client column 98.
                    ink.left = std::min(ink.left, area.x() + x);
                    ink.right = std::max(ink.right, area.x() + x);
                    ink.top = std::min(ink.top, area.y() + y);
                    ink.bottom = std::max(ink.bottom, area.y() + y);
                    ++ink.count;
                }
        return ink;
    }
    // Pixels of the screen inside a box that differ from the picture.
    int DiffersFromPicture(const QImage& screen, const QRect& box) const
    {
        int differ = 0;
        // QRect's bottom() and right() are the last row and column inside, hence <=. The box must
        // lie within both images.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                differ += screen.pixel(x, y) != picture.pixel(x, y);
        return differ;
    }

    QImage picture;
};

TEST_F(Form1Render, FirstPictureShowsTheDealtBoard)
{
    const QImage screen = Screen();
    const LatchBoard& board = form->Session().Board();
    for (int k = 1; k <= 15; ++k) {
        const QPoint mid = Centre(panel::FieldBox(k));
        EXPECT_EQ(screen.pixel(mid), board.IsLit(k) ? Rgb(panel::kLitField) : Rgb(panel::kLatchBlue)) << "latch " << k;
    }
    // The area reaches past the one digit's cell, x 98 to 98 + 8 - 1 = 105, on both sides, so ink
    // that strays is measured too.
    const Ink level = InkOf(QRect(95, 35, 40, 15), Rgb(panel::kCountdownGreen));
    EXPECT_GE(level.left, 98);
    EXPECT_LE(level.right, 105) << "one digit, \"1\"";
    EXPECT_EQ(form->Display().LevelText(), "1");
    EXPECT_EQ(form->Display().CountdownText(), "3:20");
    EXPECT_EQ(screen.pixel(Centre(panel::kNextLevelCover)), qRgb(0, 0, 0)) << "NEXT LEVEL covered";
    EXPECT_EQ(screen.pixel(108, 205), Rgb(panel::kLockedRed));
}

// Lit: the field turns pure red and the olive ring looks the same;
// dark again: exactly the picture's blue field and ring.
TEST_F(Form1Render, LatchLightsOverTheirBoxes)
{
    // The low fifteen bits light every latch first, so the eleven that the next board leaves dark
    // have to be cleared on the screen, not merely left alone.
    form->View().ShowLatches(LatchBoard::FromBits(0x7FFF));
    PaintPending();
    const LatchBoard board = LatchBoard::FromRows("#..../..#../.#..#");  // 1, 8, 12, 15
    form->View().ShowLatches(board);
    PaintPending();
    const QImage screen = Screen();
    for (int k = 1; k <= 15; ++k) {
        // The light's box encloses the field; what lies outside the field is the ring, and the two
        // are counted apart.
        const Box light = panel::LightBox(k);
        const Box field = panel::FieldBox(k);
        int wrongField = 0, wrongRing = 0;
        for (int y = light.y; y <= light.bottom(); ++y) {
            for (int x = light.x; x <= light.right(); ++x) {
                const QRgb seen = screen.pixel(x, y);
                const QRgb beneath = picture.pixel(x, y);
                if (field.contains(x, y)) {
                    const QRgb want = board.IsLit(k) ? Rgb(panel::kLitField) : Rgb(panel::kLatchBlue);
                    // A dark field must equal both the constant and the picture, which also holds
                    // the two to each other.
                    wrongField += seen != want || (!board.IsLit(k) && seen != beneath);
                } else if (board.IsLit(k)) {
                    // not (beneath or (128, 128, 255)): within one step of the ring.
                    const QRgb want = qRgb(~(qRed(beneath) | 128) & 0xFF, ~(qGreen(beneath) | 128) & 0xFF,
                                           ~(qBlue(beneath) | 255) & 0xFF);
                    // Over a ring pixel of (128, 128, 0) the formula gives (127, 127, 0), one step
                    // off and accepted. Over red 0 it would give 127, which the step limit rejects
                    // even though the formula is met.
                    wrongRing += seen != want || std::abs(qRed(seen) - qRed(beneath)) > 1
                                 || std::abs(qGreen(seen) - qGreen(beneath)) > 1
                                 || std::abs(qBlue(seen) - qBlue(beneath)) > 1;
                } else {
                    wrongRing += seen != beneath;
                }
            }
        }
        EXPECT_EQ(wrongField, 0) << "field of latch " << k << (board.IsLit(k) ? " (lit)" : " (dark)");
        EXPECT_EQ(wrongRing, 0) << "ring of latch " << k << (board.IsLit(k) ? " (lit)" : " (dark)");
    }
}

TEST_F(Form1Render, LockStatusColoursAndCaption)
{
    const QRect box = ToRect(panel::kLockStatus);
    // Index 0 holds the width of the locked caption, index 1 that of the unlocked one; they are
    // compared after both rounds.
    int inkWidth[2] = {0, 0};
    for (const bool locked : {true, false}) {
        form->View().ShowLockState(locked);
        PaintPending();
        const QImage shot = Grab(box);
        const QRgb background = locked ? Rgb(panel::kLockedRed) : Rgb(panel::kUnlockedGreen);
        int border = 0, fill = 0, text = 0, other = 0, left = INT_MAX, right = INT_MIN;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb c = shot.pixel(x, y);
                // The edge is tested before the colours, so the black border is never counted as
                // caption ink and cannot widen left and right.
                if (x == 0 || y == 0 || x == shot.width() - 1 || y == shot.height() - 1) {
                    border += c == qRgb(0, 0, 0);
                } else if (c == background) {
                    ++fill;
                } else if (c == qRgb(0, 0, 0)) {
                    ++text;
                    left = std::min(left, x);
                    right = std::max(right, x);
                } else {
                    ++other;
                }
            }
        }
        SCOPED_TRACE(locked ? "Locked" : "Unlocked");
        // The four corners belong to two sides each, hence the 4 taken off: a 10 x 5 box would
        // have 26 border pixels.
        EXPECT_EQ(border, 2 * (box.width() + box.height()) - 4) << "a black one-pixel border";
        EXPECT_GT(fill, 600);
        EXPECT_GT(text, 40) << "black caption";
        // Any shade between caption and background would land here, so the text must be drawn
        // without smoothing.
        EXPECT_EQ(other, 0);
        // Compares the free columns on either side of the caption; an uneven split of up to two
        // pixels passes.
        EXPECT_LE(std::abs(left - (shot.width() - 1 - right)), 2) << "caption centred";
        inkWidth[locked ? 0 : 1] = right - left + 1;
    }
    EXPECT_GT(inkWidth[1], inkWidth[0] + 5) << "\"Unlocked\" is the longer caption";
}

TEST_F(Form1Render, BannerCoversTheHintLine)
{
    const QRect box = ToRect(panel::kBanner);
    const QRect hint = ToRect(panel::kHintLine);
    // This baseline gives the later comparisons their meaning: whatever differs afterwards comes
    // from the banner.
    EXPECT_EQ(DiffersFromPicture(Screen(), box), 0) << "hidden: the hint line shows";

    form->View().ShowAccessBanner(true);
    PaintPending();
    const QImage screen = Screen();
    int yellow = 0, black = 0, other = 0, left = INT_MAX, right = INT_MIN;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb c = screen.pixel(x, y);
            if (c == Rgb(panel::kYellow)) {
                ++yellow;
                left = std::min(left, x);
                right = std::max(right, x);
            } else if (c == qRgb(0, 0, 0)) {
                ++black;
            } else {
                ++other;
            }
        }
    EXPECT_EQ(other, 0) << "only yellow text on black";
    EXPECT_GT(yellow, 100);
    EXPECT_LE(std::abs((left - box.left()) - (box.right() - right)), 2) << "text centred";
    EXPECT_GT(DiffersFromPicture(screen, hint), 100) << "the hint line is hidden under the banner";

    form->View().ShowAccessBanner(false);
    PaintPending();
    EXPECT_EQ(DiffersFromPicture(Screen(), box), 0);
}

TEST_F(Form1Render, NextLevelCoverHidesAndUncoversTheButton)
{
    const QRect cover = ToRect(panel::kNextLevelCover);
    // Counts pure black pixels in the cover's box. A count equal to the box's area means that
    // nothing of the button shows through.
    const auto blackPixels = [&](const QImage& screen) {
        int n = 0;
        for (int y = cover.top(); y <= cover.bottom(); ++y)
            for (int x = cover.left(); x <= cover.right(); ++x)
                n += screen.pixel(x, y) == qRgb(0, 0, 0);
        return n;
    };
    EXPECT_EQ(blackPixels(Screen()), cover.width() * cover.height());

    form->View().ShowNextLevelArmed(true);
    PaintPending();
    QImage screen = Screen();
    // The button is part of the picture, so taking the cover away must bring back exactly those
    // pixels.
    EXPECT_EQ(DiffersFromPicture(screen, cover), 0);
    EXPECT_EQ(screen.pixel(Centre(panel::kNextLevelButton).x(), 203), Rgb(panel::kLavender));

    form->View().ShowNextLevelArmed(false);
    PaintPending();
    EXPECT_EQ(blackPixels(Screen()), cover.width() * cover.height());
}

struct LevelCase {
    const char* text;
    int cells;  // 8-pixel character cells from x 98
};

class Form1LevelWidth : public Form1Render, public ::testing::WithParamInterface<LevelCase> {};

// Each value runs the test on a fixture of its own, so no level text carries over from one case to
// the next.
INSTANTIATE_TEST_SUITE_P(Levels, Form1LevelWidth,
                         ::testing::Values(LevelCase{"7", 1}, LevelCase{"12", 2}, LevelCase{"25", 2},
                                           LevelCase{"1", 1}));

TEST_P(Form1LevelWidth, TextFitsItsCellsFromX98)
{
    // From a two-digit text, so a shorter one must clear the old second digit.
    form->View().ShowLevel("88");
    // The "88" has to reach the screen before the next change; otherwise there would be no old
    // digit to clear.
    PaintPending();
    form->View().ShowLevel(GetParam().text);
    PaintPending();
    // The last column of the text's cells: 105 for one cell, 113 for two.
    const int cellsRight = 98 + 8 * GetParam().cells - 1;
    EXPECT_EQ(form->Display().LevelBox(), QRect(98, 35, 8 * GetParam().cells, 15));
    // Wider than the level's box on every side to catch stray ink, yet starting at row 30, below
    // the countdown, whose digits have the same green and end by row 28.
    const Ink ink = InkOf(QRect(90, 30, 60, 25), Rgb(panel::kCountdownGreen));
    EXPECT_GE(ink.left, 98);
    EXPECT_LE(ink.right, cellsRight);
    // For "12" the ink must end within 106 to 113. This also fails when no ink was found, as right
    // is then INT_MIN.
    EXPECT_GT(ink.right, cellsRight - 8) << "the last character is in the last cell";
    EXPECT_GE(ink.top, 35);
    EXPECT_LE(ink.bottom, 49);
}

class Form1Countdown : public Form1Render, public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Texts, Form1Countdown, ::testing::Values("3:20", "03:19", "00:00", "01:07"));

TEST_P(Form1Countdown, EndsAtPixel174)
{
    form->View().ShowCountdown(GetParam());
    PaintPending();
    // Rows 5 to 34 stop just above the level's box at row 35, so its green digits are not measured
    // here.
    const Ink ink = InkOf(QRect(105, 5, 85, 30), Rgb(panel::kCountdownGreen));
    // The right edge is the same for four and five characters, so a longer text grows to the left.
    EXPECT_EQ(ink.right, 174);
    EXPECT_GE(ink.left, 119);
    EXPECT_GE(ink.top, 11);
    EXPECT_LE(ink.bottom, 28);
}

TEST_F(Form1Render, CountdownWidthFollowsTheText)
{
    form->View().ShowCountdown("3:20");
    PaintPending();
    const Ink shortText = InkOf(QRect(105, 5, 85, 30), Rgb(panel::kCountdownGreen));
    form->View().ShowCountdown("03:19");
    PaintPending();
    const Ink longText = InkOf(QRect(105, 5, 85, 30), Rgb(panel::kCountdownGreen));
    EXPECT_LT(longText.left, shortText.left - 4);
}

// A display change only marks its area; the screen changes when events run.
TEST_F(Form1Render, ChangesAppearOnlyWhenEventsRun)
{
    const QPoint statusField(108, 205);
    form->View().ShowLockState(false);
    form->View().ShowNextLevelArmed(true);
    // Nothing may run events between the two changes above and these grabs, or the old colours
    // would already be gone.
    EXPECT_EQ(Grab(QRect(statusField, QSize(1, 1))).pixel(0, 0), Rgb(panel::kLockedRed));
    EXPECT_EQ(Grab(QRect(Centre(panel::kNextLevelCover), QSize(1, 1))).pixel(0, 0), qRgb(0, 0, 0));
    PaintPending();
    EXPECT_EQ(Grab(QRect(statusField, QSize(1, 1))).pixel(0, 0), Rgb(panel::kUnlockedGreen));
    EXPECT_NE(Grab(QRect(Centre(panel::kNextLevelCover), QSize(1, 1))).pixel(0, 0), qRgb(0, 0, 0));
}

// Hiding and showing a light again within one event never shows it dark.
TEST_F(Form1Render, ALightHiddenAndShownInOneEventStaysLit)
{
    form->View().ShowLatches(LatchBoard::FromBits(1));
    PaintPending();
    // No events run between these two calls, so the window handles the hiding and the showing
    // together.
    form->View().ShowLatches(LatchBoard{});
    form->View().ShowLatches(LatchBoard::FromBits(1));
    const QPoint field = Centre(panel::FieldBox(1));
    // Looks after each of several rounds, so a dark picture painted in between would be seen even
    // if a later one lit the field again.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        EXPECT_EQ(Grab(QRect(field, QSize(1, 1))).pixel(0, 0), Rgb(panel::kLitField));
    }
}

TEST_F(Form1Render, CaptionAndIcon)
{
    EXPECT_EQ(form->windowTitle(), "Vantrel");
    QProcess xdotool;
    // Asks the X server for the name, whereas windowTitle() only tells what Qt has stored.
    xdotool.start("xdotool", {"getwindowname", QString::number(form->winId())});
    ASSERT_TRUE(xdotool.waitForFinished(kPatientMs));
    EXPECT_EQ(xdotool.readAllStandardOutput().trimmed(), "Vantrel");
    const QImage icon = form->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage padlock = assets::PadlockIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    // Two null images compare equal, so the comparison below needs this check to mean anything.
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon, padlock);
}

TEST_F(Form1Render, AboutIconAtItsPlace)
{
    const QImage icon = assets::DocumentIcon().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shot = Grab(ToRect(panel::kAboutIcon));
    int matching = 0, opaque = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (qAlpha(icon.pixel(x, y)) == 255) {
                ++opaque;
                // The mask drops the alpha byte and compares red, green and blue alone. Pixels
                // that are not fully opaque are skipped, since the panel may show through them.
                matching += (shot.pixel(x, y) & 0xFFFFFF) == (icon.pixel(x, y) & 0xFFFFFF);
            }
    // Without a minimum, an icon with no opaque pixels would pass the next check as 0 == 0.
    EXPECT_GT(opaque, 200);
    EXPECT_EQ(matching, opaque);
}

}  // namespace
}  // namespace vantrel::testing
