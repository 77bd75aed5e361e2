// The embedded icons and cursors, as the desktop receives them.

#include "assets/images/Assets.h"

#include <gtest/gtest.h>

#include <QBitmap>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>

#include <array>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

namespace vantrel::testing {
namespace {

// The classic 16-colour palette the icons are drawn in.
const QSet<QRgb> kSixteenColours{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

std::string Where(int x, int y)
{
    return "pixel " + std::to_string(x) + "," + std::to_string(y);
}

// The opaque colours of an icon, after checking that every pixel is either
// fully transparent or fully opaque.
QSet<QRgb> OpaqueColours(const QImage& icon)
{
    // A set keeps one entry per colour, so its size is the number of distinct opaque colours.
    QSet<QRgb> colours;
    // In ARGB32 `pixel()` gives plain, unpremultiplied values with their alpha, whatever format
    // the picture was stored in. An opaque pixel then compares equal to a `qRgb()` constant, which
    // has alpha 255.
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            // EXPECT rather than ASSERT: a fatal assertion can't be used in a function that
            // returns a value.
            EXPECT_TRUE(qAlpha(p) == 0 || qAlpha(p) == 255) << Where(x, y);
            if (qAlpha(p) == 255)
                colours.insert(p);
        }
    }
    return colours;
}

bool HasTransparency(const QImage& icon)
{
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) == 0)
                return true;
    return false;
}

void ExpectSixteenColourIcon(const QImage& icon, std::initializer_list<QRgb> mustShow)
{
    const QSet<QRgb> colours = OpaqueColours(icon);
    // The limit is implied by the palette check below, but it reports the total in one line when
    // an icon has gained many blended colours.
    EXPECT_LE(colours.size(), 16);
    for (QRgb c : colours)
        EXPECT_TRUE(kSixteenColours.contains(c)) << std::hex << c;
    // The checks above also hold for an empty or null picture, since it has no colours to object
    // to. The required colours are what prove that something is drawn.
    for (QRgb c : mustShow)
        EXPECT_TRUE(colours.contains(c)) << "missing colour " << std::hex << c;
    EXPECT_TRUE(HasTransparency(icon));
}

TEST(PadlockIcon, ComesInEveryDesktopSize)
{
    const QIcon icon = assets::PadlockIcon();
    ASSERT_FALSE(icon.isNull());
    // `QIcon::pixmap()` can scale a larger picture down, so asking for 16 would succeed even with
    // no 16-pixel picture. The list of available sizes shows that each size has a picture of its
    // own.
    const QList<QSize> sizes = icon.availableSizes();
    for (int n : {16, 32, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(n, n))) << n;
        EXPECT_EQ(icon.pixmap(n, n).size(), QSize(n, n)) << n;
    }
}

TEST(PadlockIcon, IsAGreyShackleOverAnOliveAndYellowBody)
{
    // Read straight from the resources rather than through the icon, so no scaling can come
    // between the file and the checks.
    const QImage lock = QImage(QStringLiteral(":/images/padlock-32.png"));
    ASSERT_EQ(lock.size(), QSize(32, 32));
    ExpectSixteenColourIcon(lock, {qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(128, 128, 0), qRgb(255, 255, 0),
                                   qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // The shackle (grey) lies above the body (yellow).
    const QImage argb = lock.convertToFormat(QImage::Format_ARGB32);
    // 32 is one past the last row and stands for "not found". Rows are scanned from the bottom up
    // and each hit overwrites the last, so the topmost row remains: yellow in rows 20 and 14 ends
    // as 14. Missing grey stays at 32 and fails the comparison; missing yellow is reported by the
    // colour check above.
    int firstGrey = 32, firstYellow = 32;
    for (int y = 31; y >= 0; --y)
        for (int x = 0; x < 32; ++x) {
            if (argb.pixel(x, y) == qRgb(192, 192, 192))
                firstGrey = y;
            if (argb.pixel(x, y) == qRgb(255, 255, 0))
                firstYellow = y;
        }
    EXPECT_LT(firstGrey, firstYellow);

    const QImage small = QImage(QStringLiteral(":/images/padlock-16.png"));
    ASSERT_EQ(small.size(), QSize(16, 16));
    // Fewer colours are demanded of the small picture, but its other colours must still come from
    // the palette.
    ExpectSixteenColourIcon(small, {qRgb(192, 192, 192), qRgb(128, 128, 0), qRgb(255, 255, 0)});
}

TEST(PadlockIcon, LargeSizesAreExactEnlargementsOfThe32)
{
    const QImage base = QImage(QStringLiteral(":/images/padlock-32.png")).convertToFormat(QImage::Format_ARGB32);
    // These give the 64, 128 and 256 pixel pictures.
    for (int factor : {2, 4, 8}) {
        const int n = 32 * factor;
        const QImage big =
            QImage(QStringLiteral(":/images/padlock-%1.png").arg(n)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(big.size(), QSize(n, n));
        // Integer division sends each factor-by-factor block to one base pixel: at factor 4, pixel
        // 13,6 must equal base pixel 3,1. ASSERT stops at the first mismatch, as one shifted
        // picture could otherwise report thousands.
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                ASSERT_EQ(big.pixel(x, y), base.pixel(x / factor, y / factor)) << n << " " << Where(x, y);
    }
}

TEST(PadlockIcon, BuildFolderHoldsTheSamePicturesForTheIconTheme)
{
    for (int n : {16, 32, 64, 128, 256}) {
        const QString name = QStringLiteral("padlock-%1.png").arg(n);
        // The macro is joined to the slash as a string literal at compile time, so the build must
        // define it as a quoted path.
        const QImage built(QStringLiteral(VANTREL_IMAGES_DIR "/") + name);
        const QImage embedded(QStringLiteral(":/images/") + name);
        // Must come before the comparison: two pictures that both failed to load would compare
        // equal.
        ASSERT_FALSE(built.isNull()) << name.toStdString();
        EXPECT_EQ(built.convertToFormat(QImage::Format_ARGB32), embedded.convertToFormat(QImage::Format_ARGB32))
            << name.toStdString();
    }
}

TEST(DocumentIcon, IsAWhiteSheetWithTextShadowAndBlueSignature)
{
    const QPixmap pixmap = assets::DocumentIcon();
    ASSERT_EQ(pixmap.size(), QSize(32, 32));
    const QImage doc = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    ExpectSixteenColourIcon(doc, {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(0, 0, 255)});
    // The folded corner leaves the top-right corner see-through, and the
    // blue lies in the lower half.
    EXPECT_EQ(qAlpha(doc.pixel(31, 0)), 0);
    // Seven columns in and two rows down, this shows that the cut is larger than the single corner
    // pixel.
    EXPECT_EQ(qAlpha(doc.pixel(24, 2)), 0);
    // Blue is already required somewhere by the colour check, so finding none in rows 0 to 15
    // places it in rows 16 to 31.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_NE(doc.pixel(x, y), qRgb(0, 0, 255)) << Where(x, y);
}

// A cursor's pixels as the window system gets them.
enum class Px { Transparent, Black, White, Invert };

// Stored row first, so `at()` swaps its arguments. It does no range check: callers keep x and y
// within 0 to 31. A fresh value is all Transparent, the enum's zero.
struct CursorPixels {
    std::array<std::array<Px, 32>, 32> px{};
    Px at(int x, int y) const { return px[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
};

CursorPixels Read(const QCursor& cursor)
{
    const QImage bits = cursor.bitmap().toImage();
    const QImage mask = cursor.mask().toImage();
    EXPECT_EQ(bits.size(), QSize(32, 32));
    EXPECT_EQ(mask.size(), QSize(32, 32));
    CursorPixels out;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // In a QBitmap a set bit reads back black.
            const bool b = bits.pixelColor(x, y) == Qt::black;
            const bool m = mask.pixelColor(x, y) == Qt::black;
            // The mask decides whether the pixel is painted and the bitmap decides how. With the
            // mask set, the bitmap picks black or white; with it clear, a set bitmap bit inverts
            // the screen and a clear one leaves it alone.
            out.px[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = m ? (b ? Px::Black : Px::White)
                                                                                 : (b ? Px::Invert : Px::Transparent);
        }
    }
    return out;
}

int Count(const CursorPixels& c, Px kind)
{
    int n = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            n += c.at(x, y) == kind;
    return n;
}

// Black marks inside the white of the hand, not touching its outline: the
// black pixels that no chain of black (8-neighbour) pixels links to a
// pixel next to the see-through surroundings.
int IsolatedBlackPixels(const CursorPixels& c)
{
    // Doubles as the visited set of the flood fill and as its result.
    std::array<std::array<bool, 32>, 32> outline{};
    std::vector<std::pair<int, int>> todo;
    auto nextToClear = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                // Beyond the edge counts as see-through, so a hand touching the border still has
                // an outline there. The range tests come first because `at()` must not be called
                // outside the picture.
                if (nx < 0 || ny < 0 || nx > 31 || ny > 31 || c.at(nx, ny) == Px::Transparent)
                    return true;
            }
        return false;
    };
    // Seeds the fill with every black pixel that borders clear ground. White and inverting
    // neighbours don't count as clear.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (c.at(x, y) == Px::Black && nextToClear(x, y)) {
                outline[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
                todo.emplace_back(x, y);
            }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx > 31 || ny > 31 || c.at(nx, ny) != Px::Black)
                    continue;
                bool& seen = outline[static_cast<std::size_t>(ny)][static_cast<std::size_t>(nx)];
                if (!seen) {
                    // Marked when pushed, not when popped, so each pixel enters the list at most
                    // once and the loop must end.
                    seen = true;
                    todo.emplace_back(nx, ny);
                }
            }
    }
    int isolated = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            isolated += c.at(x, y) == Px::Black && !outline[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    return isolated;
}

TEST(MainHandCursor, PointsFromTheTopLeftCornerWithItsFingertipAt4_2)
{
    const QCursor cursor = assets::MainHandCursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
    const CursorPixels c = Read(cursor);
    // The first outline pixel, reading row by row, starts the fingertip.
    int firstX = -1, firstY = -1;
    // The row loop stops once a row has given a hit; `break` alone would only leave the column
    // loop. With no black at all both values stay -1 and fail below.
    for (int y = 0; y < 32 && firstY < 0; ++y)
        for (int x = 0; x < 32; ++x)
            if (c.at(x, y) == Px::Black) {
                firstX = x;
                firstY = y;
                break;
            }
    EXPECT_EQ(firstX, 4);
    EXPECT_EQ(firstY, 2);
    EXPECT_EQ(c.at(0, 0), Px::Transparent);
    EXPECT_EQ(c.at(31, 31), Px::Transparent);
    EXPECT_GT(Count(c, Px::White), 150) << "the hand is white";
}

TEST(MainHandCursor, HasEightInvertingPixelsRoundTheFingertip)
{
    const CursorPixels c = Read(assets::MainHandCursor());
    EXPECT_EQ(Count(c, Px::Invert), 8);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (c.at(x, y) == Px::Invert) {
                // Allows columns 0 to 11, and the next check rows 0 to 5.
                EXPECT_LE(std::abs(x - 5), 6) << Where(x, y);
                EXPECT_LE(y, 5) << Where(x, y);
            }
}

TEST(MainHandCursor, CarriesAMonogramOnThePalm)
{
    const CursorPixels c = Read(assets::MainHandCursor());
    EXPECT_GE(IsolatedBlackPixels(c), 5);
}

TEST(AboutHandCursor, IsBlackAndWhiteWithItsHotSpotOnTheFingertip)
{
    const QCursor cursor = assets::AboutHandCursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(12, 5));
    const CursorPixels c = Read(cursor);
    EXPECT_EQ(Count(c, Px::Invert), 0);
    EXPECT_GT(Count(c, Px::White), 150);
    // The hot spot is on the top of the fingertip's outline.
    EXPECT_EQ(c.at(12, 5), Px::Black);
    // With rows 0 to 4 empty, the hot spot's row 5 is the topmost row of the hand.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(c.at(x, y), Px::Transparent) << Where(x, y);
    EXPECT_EQ(IsolatedBlackPixels(c), 0) << "no monogram on this hand";
}

TEST(HandCursors, AreDifferentPictures)
{
    const QImage mainBits = assets::MainHandCursor().bitmap().toImage();
    const QImage aboutBits = assets::AboutHandCursor().bitmap().toImage();
    const QImage mainMask = assets::MainHandCursor().mask().toImage();
    const QImage aboutMask = assets::AboutHandCursor().mask().toImage();
    EXPECT_NE(mainBits, aboutBits);
    // Differing masks show that the silhouettes differ, not just the drawing inside them.
    EXPECT_NE(mainMask, aboutMask);
}

}  // namespace
}  // namespace vantrel::testing

int main(int argc, char** argv)
{
    // Pixmaps and bitmap cursors need a living application object, so it is created before any
    // test runs.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
