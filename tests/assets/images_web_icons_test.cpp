// The web edition's generated icons, as a browser and a launcher take them:
// the manifest's padlock at 192 and 512 pixels, the maskable one, whose
// padlock must survive any launcher's mask, and the favicon. No display.

#include "design/PanelLayout.h"
#include "tests/support/IcoEntries.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>

#include <cmath>
#include <string>

namespace vantrel::testing {
namespace {

const QDir kImages(QStringLiteral(VANTREL_IMAGES_DIR));
const QDir kWebIcons(QStringLiteral(VANTREL_IMAGES_DIR "/web"));

QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage Load(const QDir& dir, const char* name)
{
    return Argb(QImage(dir.filePath(QString::fromLatin1(name))));
}

std::string Where(int x, int y)
{
    return "pixel " + std::to_string(x) + "," + std::to_string(y);
}

// The bounds of the pixels that are not `background`.
QRect Drawn(const QImage& image, QRgb background)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// True when `big` is `small` with each pixel made a factor x factor block.
::testing::AssertionResult IsEnlargement(const QImage& big, const QImage& small, int factor)
{
    if (big.size() != small.size() * factor)
        return ::testing::AssertionFailure() << "size " << big.width() << "x" << big.height();
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            if (big.pixel(x, y) != small.pixel(x / factor, y / factor))
                return ::testing::AssertionFailure() << Where(x, y);
    return ::testing::AssertionSuccess();
}

TEST(WebIcons, AreThePadlockEnlargedToTheManifestSizes)
{
    const QImage padlock = Load(kImages, "padlock-32.png");
    ASSERT_EQ(padlock.size(), QSize(32, 32));
    const struct {
        const char* file;
        int size;
    } cases[] = {{"icon-192.png", 192}, {"icon-512.png", 512}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage icon = Load(kWebIcons, c.file);
        ASSERT_EQ(icon.size(), QSize(c.size, c.size));
        EXPECT_TRUE(IsEnlargement(icon, padlock, c.size / 32));
    }
}

// A launcher cuts a maskable icon to its own shape; what lies inside the
// central circle of 80% of the width is always kept.
TEST(WebIcons, MaskableIconKeepsThePadlockInsideTheSafeCircle)
{
    const QImage icon = Load(kWebIcons, "icon-maskable-512.png");
    ASSERT_EQ(icon.size(), QSize(512, 512));
    const QRgb backdrop = icon.pixel(0, 0);
    // Filled to the edges, and the padlock's black outline shows on it.
    EXPECT_EQ(qAlpha(backdrop), 255);
    EXPECT_NE(backdrop, qRgb(0, 0, 0));

    const double centre = 256.0, radius = 0.4 * 512;
    int padlockPixels = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            const QRgb p = icon.pixel(x, y);
            ASSERT_EQ(qAlpha(p), 255) << Where(x, y);
            if (p == backdrop)
                continue;
            ++padlockPixels;
            // The pixel's corner farthest from the centre.
            const double dx = std::max(std::abs(x - centre), std::abs(x + 1 - centre));
            const double dy = std::max(std::abs(y - centre), std::abs(y + 1 - centre));
            ASSERT_LE(std::hypot(dx, dy), radius) << Where(x, y);
        }
    }

    // What is there is the 32-pixel padlock, enlarged by a whole factor
    // (found from the widths of what is drawn) and centred.
    const QImage padlock = Load(kImages, "padlock-32.png");
    const QRect drawn = Drawn(icon, backdrop), art = Drawn(padlock, qRgba(0, 0, 0, 0));
    ASSERT_FALSE(art.isEmpty());
    const int factor = drawn.width() / art.width();
    SCOPED_TRACE("factor " + std::to_string(factor));
    // Not lost in the middle of the launcher's shape either.
    EXPECT_GE(factor, 8);
    const int offset = (512 - 32 * factor) / 2;
    EXPECT_EQ(drawn.topLeft(), art.topLeft() * factor + QPoint(offset, offset));
    int expected = 0;
    for (int y = 0; y < 32 * factor; ++y) {
        for (int x = 0; x < 32 * factor; ++x) {
            const QRgb p = padlock.pixel(x / factor, y / factor);
            const QRgb want = qAlpha(p) == 0 ? backdrop : p;
            expected += want != backdrop ? 1 : 0;
            ASSERT_EQ(icon.pixel(offset + x, offset + y), want) << Where(offset + x, offset + y);
        }
    }
    EXPECT_EQ(padlockPixels, expected);
}

// The backdrop is one of the panel's own colours.
TEST(WebIcons, MaskableBackdropIsThePanelsStatusGrey)
{
    const QImage icon = Load(kWebIcons, "icon-maskable-512.png");
    ASSERT_FALSE(icon.isNull());
    const panel::Rgb grey = panel::kRuleGrey;
    EXPECT_EQ(icon.pixel(0, 0), qRgb(grey.r, grey.g, grey.b));
}

TEST(WebIcons, FaviconHoldsTheSixteenAndThe32)
{
    QFile file(kWebIcons.filePath(QStringLiteral("favicon.ico")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<IcoEntry> entries = IcoEntries(file.readAll());
    ASSERT_EQ(entries.size(), 2u);
    const struct {
        int size;
        const char* picture;
    } cases[] = {{16, "padlock-16.png"}, {32, "padlock-32.png"}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(cases[i].picture);
        EXPECT_EQ(entries[i].width, cases[i].size);
        EXPECT_EQ(entries[i].height, cases[i].size);
        ASSERT_FALSE(entries[i].picture.isNull());
        EXPECT_TRUE(IsEnlargement(Argb(entries[i].picture), Load(kImages, cases[i].picture), 1));
    }
}

}  // namespace
}  // namespace vantrel::testing
