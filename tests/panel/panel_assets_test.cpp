// The packed pictures (panel/PanelAssets.h): the panel the raster paints from is
// the generated picture, pixel for pixel, and runs that do not cover a
// picture exactly decode to nothing rather than to a shifted picture.

#include "panel/PanelAssets.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vantrel::panel {
namespace {

TEST(PackedPanel, DecodesToTheGeneratedPicture)
{
    const QImage picture =
        QImage(QStringLiteral(VANTREL_IMAGES_DIR "/panel.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(kPanelPicture.width, picture.width());
    ASSERT_EQ(kPanelPicture.height, picture.height());
    const std::vector<std::uint8_t>& indices = PanelIndices();
    ASSERT_EQ(indices.size(), static_cast<std::size_t>(picture.width() * picture.height()));
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width())
                                   + static_cast<std::size_t>(x);
            const std::uint8_t* c = kPanelPicture.palette + std::size_t{3} * indices[at];
            const QRgb want = picture.pixel(x, y);
            if (c[0] != qRed(want) || c[1] != qGreen(want) || c[2] != qBlue(want)) {
                EXPECT_LT(++wrong, 5) << "pixel " << x << ',' << y;
            }
        }
    EXPECT_EQ(wrong, 0);
    // Packed as runs, the picture takes a fraction of its indices' bytes.
    EXPECT_LT(kPanelPicture.runCount * 2, picture.width() * picture.height() / 2);
}

TEST(PackedPanel, RunsMustCoverThePictureExactly)
{
    const std::uint8_t palette[] = {0, 0, 0, 255, 255, 255};
    const struct {
        const char* what;
        std::vector<std::uint8_t> runs;
        std::vector<std::uint8_t> decoded;
    } cases[] = {
        {"exact", {4, 1, 2, 0}, {1, 1, 1, 1, 0, 0}},
        {"one short", {4, 1, 1, 0}, {}},
        {"one over", {4, 1, 3, 0}, {}},
        {"a long run past the end", {255, 1}, {}},
        {"no runs", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PictureData picture{3, 2, c.runs.data(), static_cast<int>(c.runs.size() / 2), palette};
        EXPECT_EQ(DecodeIndices(picture), c.decoded);
    }
    // A run of 255 decodes whole.
    const std::vector<std::uint8_t> longest{255, 1, 1, 0};
    const PictureData wide{16, 16, longest.data(), 2, palette};
    const std::vector<std::uint8_t> decoded = DecodeIndices(wide);
    ASSERT_EQ(decoded.size(), 256u);
    EXPECT_EQ(decoded[254], 1);
    EXPECT_EQ(decoded[255], 0);
}

}  // namespace
}  // namespace vantrel::panel
