// What the About window looks like on the screen, read back from the X
// server: the bands and lines, the link colour and underline, the two copies
// of the maker's name, the version line and the icon.

#include "assets/images/Assets.h"
#include "tests/about/AboutDriver.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vantrel::testing {
namespace {

// Compares each channel by itself and ignores alpha. With the default tolerance (202, 188, 160) is
// near (200, 190, 160), but (203, 190, 160) is not.
bool Near(const QColor& a, const QColor& b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string Text(const QColor& c)
{
    return c.name().toStdString();
}

// System colours picked to differ from each other and from black, white and blue.
class AboutPixels : public ::testing::Test {
protected:
    // The palette belongs to the whole application, so the old one is kept first. The new one is
    // in place before a test opens its window.
    void SetUp() override
    {
        saved_ = QApplication::palette();
        QPalette p = saved_;
        p.setColor(QPalette::Base, kWindow);
        p.setColor(QPalette::Button, kFace);
        p.setColor(QPalette::Dark, kShadow);
        p.setColor(QPalette::Light, kHighlight);
        p.setColor(QPalette::WindowText, kWindowText);
        QApplication::setPalette(p);
    }
    // Runs after a failed test as well, so the odd colours do not reach the tests that follow.
    void TearDown() override { QApplication::setPalette(saved_); }

    // Any two of these differ by at least 30 in some channel, far more than Near's default
    // tolerance, so a probe cannot take one for another.
    static inline const QColor kWindow{128, 128, 128};
    static inline const QColor kFace{200, 190, 160};
    static inline const QColor kShadow{90, 70, 40};
    static inline const QColor kHighlight{250, 240, 120};
    static inline const QColor kWindowText{120, 0, 90};

private:
    QPalette saved_;
};

TEST_F(AboutPixels, BandsAndLinesFrameTheWindow)
{
    struct Probe {
        QPoint at;  // client pixels
        QColor colour;
        const char* what;
    };
    // Probes on neighbouring pixels pin the edges exactly: x = 50 is shadow and 51 is window
    // colour; y = 305 is face, 306 shadow and 307 highlight. A band that is one pixel off fails at
    // least one of them.
    const Probe probes[] = {
        {{20, 150}, kFace, "left band"},
        {{0, 0}, kFace, "left band, top corner"},
        {{50, 150}, kShadow, "shadow along the left band"},
        {{50, 2}, kShadow, "shadow up to the top edge"},
        {{51, 150}, kWindow, "window colour right of the band"},
        {{150, 305}, kFace, "bottom band, first row"},
        {{150, 306}, kShadow, "shadow along the bottom band"},
        {{0, 306}, kShadow, "bottom shadow over the left band"},
        {{150, 307}, kHighlight, "highlight along the bottom band"},
        {{334, 307}, kHighlight, "highlight to the right edge"},
        {{150, 330}, kFace, "bottom band"},
        {{50, 320}, kFace, "the bottom band covers the left shadow"},
        {{330, 20}, kWindow, "window colour"},
    };
    AboutTestHost host;
    WhileOpen(host, [&](frmAbout& form) {
        for (const Probe& p : probes) {
            const QColor seen = PixelAt(form.mapToGlobal(p.at));
            EXPECT_TRUE(Near(seen, p.colour)) << p.what << ": " << Text(seen) << " at " << p.at.x() << "," << p.at.y();
        }
    });
}

// Each match adds 1. With the small default tolerance this counts the solid pixels of a text and
// leaves out most of its smoothed edges.
int CountNear(const QImage& image, const QColor& colour, int tolerance = 2)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += Near(image.pixelColor(x, y), colour, tolerance);
    return n;
}

// A row that is blue for nearly all of the text's width: the underline.
bool HasUnderline(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        int blue = 0;
        for (int x = 0; x < image.width(); ++x)
            blue += Near(image.pixelColor(x, y), Qt::blue, 40);
        // Letters leave gaps in a row, a line does not. The division drops the fraction: in an
        // image 105 pixels wide, 94 blue pixels are enough. The wide tolerance of 40 in the count
        // lets slightly blended pixels pass as blue.
        if (blue >= image.width() * 9 / 10)
            return true;
    }
    return false;
}

TEST_F(AboutPixels, LinksAreBlueAndUnderlinedUnderThePointer)
{
    AboutTestHost host;
    EventCounter events;
    WhileOpen(host, [&](frmAbout& form) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            QLabel* link = Link(form, i);
            // Grabbed before the pointer has been on this link; WhileOpen parked it off the window
            // at the start.
            const QImage plain = GrabScreen(GlobalRect(link));
            EXPECT_GT(CountNear(plain, Qt::blue), 15);
            EXPECT_EQ(CountNear(plain, Qt::black, 60), 0);
            EXPECT_FALSE(HasUnderline(plain));

            ASSERT_TRUE(events.MoveOnto(GlobalCentre(link), link));
            // The move has arrived by now, but its repaint may reach the screen later, so the grab
            // is repeated until the line shows or the time is up.
            EXPECT_TRUE(QTest::qWaitFor([&] { return HasUnderline(GrabScreen(GlobalRect(link))); }, kPatientMs));

            // Leaving for the window's background must take the line away again, on the screen and
            // not just in the label's font.
            ASSERT_TRUE(events.MoveOnto(form.mapToGlobal(QPoint(325, 40 + i)), &form));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !HasUnderline(GrabScreen(GlobalRect(link))); }, kPatientMs));
        }
    });
}

TEST_F(AboutPixels, BlackNameLiesOverTheWhiteOneAPixelUpAndLeft)
{
    AboutTestHost host;
    WhileOpen(host, [&](frmAbout& form) {
        const QRect area = GlobalRect(Element(form, "Label1(5)")).united(GlobalRect(Element(form, "Label1(3)")));
        // One pixel wider on each side than both labels together, so that every pixel looked at
        // below has a neighbour up and to the left. The loops start at 1 for the same reason.
        const QImage shot = GrabScreen(area.adjusted(-1, -1, 1, 1));
        int white = 0, black = 0;
        for (int y = 1; y < shot.height(); ++y)
            for (int x = 1; x < shot.width(); ++x) {
                if (Near(shot.pixelColor(x, y), Qt::black, 8))
                    ++black;
                // The fixture's window colour is a middle grey, so white found here comes from the
                // text and not from the background. A white pixel at (10, 7), for example, needs a
                // black one at (9, 6).
                if (!Near(shot.pixelColor(x, y), Qt::white, 8))
                    continue;
                ++white;
                // The white copy is the black one moved one pixel right and down,
                // and shows only where the black copy in front leaves it bare.
                // (Light and dark text get different gamma: allow some slack.)
                EXPECT_TRUE(Near(shot.pixelColor(x - 1, y - 1), Qt::black, 40))
                    << "at " << x << "," << y << ": " << Text(shot.pixelColor(x - 1, y - 1));
            }
        // These floors keep the test from passing on an empty picture, where the check inside the
        // loop would never run.
        EXPECT_GT(white, 30);
        EXPECT_GT(black, 100);
    });
}

TEST_F(AboutPixels, VersionLineInTheWindowTextColour)
{
    AboutTestHost host;
    WhileOpen(host, [&](frmAbout& form) {
        const QImage line = GrabScreen(GlobalRect(Element(form, "lblApp")));
        // The version line follows the palette's text colour, while the lead-in label below stays
        // black whatever the palette says.
        EXPECT_GT(CountNear(line, kWindowText), 15);
        const QImage leadIn = GrabScreen(GlobalRect(Element(form, "Label1(2)")));
        EXPECT_GT(CountNear(leadIn, Qt::black, 30), 15);
        // A match would need red of 100 or more together with green of 20 or less, which the solid
        // black of the letters cannot give.
        EXPECT_EQ(CountNear(leadIn, kWindowText, 20), 0);
    });
}

TEST_F(AboutPixels, IconSitsOnTheLeftBand)
{
    AboutTestHost host;
    WhileOpen(host, [&](frmAbout& form) {
        QWidget* img1 = Element(form, "img1");
        // The corner goes to the screen and back, so this is the icon's place in the window's
        // client pixels.
        EXPECT_EQ(form.mapFromGlobal(GlobalRect(img1).topLeft()), QPoint(9, 12));
        const QImage shot = GrabScreen(GlobalRect(img1));
        // ARGB32 holds colours not yet multiplied by alpha, which the blend below relies on.
        const QImage icon = assets::DocumentIcon().toImage().convertToFormat(QImage::Format_ARGB32);
        // The loops use the icon's coordinates on both images, so unequal sizes must stop the body
        // here. WhileOpen then closes the window.
        ASSERT_EQ(shot.size(), icon.size());
        int differing = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QColor c = icon.pixelColor(x, y);
                const double a = c.alphaF();
                // The icon's colour laid over the band by its alpha. A pixel (100, 100, 100) with
                // alpha 51, that is 0.2, gives (180, 172, 148) over the face colour; a fully clear
                // one gives the face colour itself.
                const QColor expected(qRound(c.red() * a + kFace.red() * (1 - a)),
                                      qRound(c.green() * a + kFace.green() * (1 - a)),
                                      qRound(c.blue() * a + kFace.blue() * (1 - a)));
                // The tolerance of 3 absorbs rounding in the blend. Counting first gives one
                // failure with a total, not one for each pixel.
                differing += !Near(shot.pixelColor(x, y), expected, 3);
            }
        EXPECT_EQ(differing, 0);
    });
}

}  // namespace
}  // namespace vantrel::testing
