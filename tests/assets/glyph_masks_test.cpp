// The glyph masks made at build time, as the panel's raster lays them out from
// the packed faces, against the installed fonts drawn by Qt on the same X
// server with the settings the panel's texts have always had: every pixel and
// every metric must agree.

#include "panel/PanelAssets.h"
#include "panel/PanelRaster.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace vantrel {
namespace {

// Ink that falls outside a text's nominal box still lands inside the image, so a stray pixel
// counts as a difference instead of being clipped away.
constexpr int kMargin = 20;

QFont SansBold(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    // Without antialiasing each pixel is either full ink or background, the only two values
    // FromMasks can produce.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

// Resolves the pattern through fontconfig and loads the matched file directly. A failed match or a
// missing file name leaves the raw font invalid. Fontconfig may also return its nearest
// substitute, so the caller checks the family name as well as validity.
QRawFont Terminus14()
{
    using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>("Terminus:style=Medium:pixelsize=14")),
                      &FcPatternDestroy);
    // Fontconfig requires both substitutions, the configuration's and then the defaults, before
    // FcFontMatch.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, wanted.get(), &result), &FcPatternDestroy);
    // Points into memory owned by match, so it must not be freed and may be used only while match
    // lives.
    FcChar8* file = nullptr;
    QRawFont raw;
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch)
        raw.loadFromFile(QString::fromUtf8(reinterpret_cast<const char*>(file)), 14, QFont::PreferFullHinting);
    return raw;
}

QImage Blank(int width, int height)
{
    QImage image(width + 2 * kMargin, height + 2 * kMargin, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// Sizes the image from the face's own metrics and shifts each inked position by the margin, so
// text position 0, 0 becomes pixel 20, 20.
QImage FromMasks(const FaceText& font, std::string_view text)
{
    QImage image = Blank(font.Width(text), font.Height());
    const auto ink = [&image](int x, int y) { image.setPixel(kMargin + x, kMargin + y, qRgb(255, 255, 255)); };
    font.ForEachInked(text, ink);
    return image;
}

// Returns -1 for images of different sizes, which keeps the loop in range and still fails a
// comparison with 0.
int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int wrong = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            wrong += a.pixel(x, y) != b.pixel(x, y);
    return wrong;
}

struct SansCase {
    const panel::FaceData* face;
    int pixelSize;
    const char* text;
};

class GlyphMasksSans : public ::testing::TestWithParam<SansCase> {};

INSTANTIATE_TEST_SUITE_P(Texts, GlyphMasksSans,
                         ::testing::Values(SansCase{&panel::kCountdownFace, 13, "3:20"},
                                           SansCase{&panel::kCountdownFace, 13, "03:19"},
                                           SansCase{&panel::kCountdownFace, 13, "0123456789:"},
                                           SansCase{&panel::kCaptionFace, 11, "Locked"},
                                           SansCase{&panel::kCaptionFace, 11, "Unlocked"},
                                           SansCase{&panel::kCaptionFace, 11, "ACCESS AUTORIZED"}));

TEST_P(GlyphMasksSans, MatchesTheFontDrawnByQt)
{
    const SansCase& c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    const FaceText font{*c.face};
    const QFont qtFont = SansBold(c.pixelSize);
    const QFontMetrics metrics(qtFont);
    // QFont silently falls back to another family when the wanted one is not installed; stopping
    // here keeps the comparison from running against the wrong font.
    ASSERT_EQ(QFontInfo(qtFont).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(font.Ascent(), metrics.ascent());
    EXPECT_EQ(font.Height(), metrics.height());
    EXPECT_EQ(font.Width(c.text), metrics.horizontalAdvance(text));

    QImage drawn = Blank(font.Width(c.text), font.Height());
    QPainter painter(&drawn);
    painter.setFont(qtFont);
    painter.setPen(Qt::white);
    // drawText takes the baseline, so adding the ascent puts the top of the line at the margin,
    // where FromMasks starts.
    painter.drawText(kMargin, kMargin + metrics.ascent(), text);
    painter.end();
    const QImage composed = FromMasks(font, c.text);
    EXPECT_EQ(DifferingPixels(composed, drawn), 0);

    // One past the last inked column, counted from the text's left edge. Columns run left to
    // right, so the last one with ink wins: ink ending at image column 45 gives 45 + 1 - 20 = 26.
    // A blank picture leaves -1.
    int inkEnd = -1;
    for (int x = 0; x < drawn.width(); ++x)
        for (int y = 0; y < drawn.height(); ++y)
            if (drawn.pixel(x, y) != qRgb(0, 0, 0))
                inkEnd = x + 1 - kMargin;
    EXPECT_GT(inkEnd, 0);
    EXPECT_EQ(font.InkEnd(c.text), inkEnd);
}

class GlyphMasksLevel : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Digits, GlyphMasksLevel, ::testing::Values("01", "7", "0123456789"));

TEST_P(GlyphMasksLevel, MatchesTheTerminusFileDrawnByQt)
{
    const char* digits = GetParam();
    const QString text = QString::fromLatin1(digits);
    const QRawFont raw = Terminus14();
    ASSERT_TRUE(raw.isValid());
    ASSERT_EQ(raw.familyName(), QStringLiteral("Terminus"));
    const FaceText font{panel::kLevelFace};
    EXPECT_EQ(font.Height(), qRound(raw.ascent() + raw.descent()));
    // Each digit advances 8 pixels, so "01" must be 16 wide.
    EXPECT_EQ(font.Width(digits), 8 * text.size());

    QImage drawn = Blank(font.Width(digits), font.Height());
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(raw.glyphIndexesForString(text));
    // A glyph run does no layout of its own and needs one baseline position per glyph; the second
    // digit of "01" starts at x 20 + 8 = 28.
    QList<QPointF> positions;
    for (int i = 0; i < text.size(); ++i)
        positions << QPointF(kMargin + 8 * i, kMargin + raw.ascent());
    run.setPositions(positions);
    QPainter painter(&drawn);
    painter.setPen(Qt::white);
    painter.drawGlyphRun(QPointF(0, 0), run);
    painter.end();
    EXPECT_EQ(DifferingPixels(FromMasks(font, digits), drawn), 0);
}

}  // namespace
}  // namespace vantrel
