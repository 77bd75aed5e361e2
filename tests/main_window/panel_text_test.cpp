// The glyph masks made at build time against the installed fonts drawn by Qt
// on the same X server, with the settings the panel's texts have always had:
// every pixel and every metric must agree.

#include "main_window/PanelText.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

#include <memory>

namespace vantrel {
namespace {

// Each text is put on two black canvases of the same size, once by PanelText and once by Qt from
// the installed font, and the canvases are compared pixel by pixel. The sans faces are checked
// through QFont and QFontMetrics, the level face through a QRawFont loaded from the file
// fontconfig finds. Both canvases take their size from PanelText's own Width and Height, so the
// tests also compare those metrics on their own. The margin leaves room on every side, so ink that
// spills out of the text box still counts as a difference.
constexpr int kMargin = 20;

// Qt has to rasterise with these exact settings to be comparable: smoothing would give grey edge
// pixels, and other hinting or kerning could move or reshape the ink, each a mismatch in a test
// that allows no differing pixel.
QFont SansBold(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

// Fontconfig resolves the name to a file, and Qt loads that file directly at 14 pixels. A match is
// the nearest font available, not necessarily Terminus, so the caller must check the family name
// as well as isValid().
QRawFont Terminus14()
{
    using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>("Terminus:style=Medium:pixelsize=14")),
                      &FcPatternDestroy);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, wanted.get(), &result), &FcPatternDestroy);
    // This will point into memory owned by the match pattern, so it may be used only while that
    // pattern is alive.
    FcChar8* file = nullptr;
    QRawFont raw;
    // Without a match or a file name the raw font stays invalid, which stops the test at its first
    // assertion.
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

QImage FromMasks(const PanelText& font, const QString& text)
{
    QImage image = Blank(font.Width(text), font.Height());
    QPainter painter(&image);
    font.Draw(painter, QPoint(kMargin, kMargin), text, Qt::white);
    return image;
}

// Returns -1 for images of different sizes, which fails a check against 0 and keeps the loops from
// reading outside the smaller image.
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

// The face picks the masks, while the pixel size only sets up Qt's font, so the two must belong
// together in each row.
struct SansCase {
    const char* face;
    int pixelSize;
    const char* text;
};

class PanelTextSans : public ::testing::TestWithParam<SansCase> {};

INSTANTIATE_TEST_SUITE_P(Texts, PanelTextSans,
                         ::testing::Values(SansCase{assets::kCountdownFace, 13, "3:20"},
                                           SansCase{assets::kCountdownFace, 13, "03:19"},
                                           SansCase{assets::kCountdownFace, 13, "0123456789:"},
                                           SansCase{assets::kCaptionFace, 11, "Locked"},
                                           SansCase{assets::kCaptionFace, 11, "Unlocked"},
                                           SansCase{assets::kCaptionFace, 11, "ACCESS AUTORIZED"}));

TEST_P(PanelTextSans, MatchesTheFontDrawnByQt)
{
    const SansCase& c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    const PanelText font{QString::fromLatin1(c.face)};
    const QFont qtFont = SansBold(c.pixelSize);
    const QFontMetrics metrics(qtFont);
    // Qt silently substitutes another family when the wanted one is missing; the comparison would
    // then be against the wrong glyphs.
    ASSERT_EQ(QFontInfo(qtFont).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(font.Ascent(), metrics.ascent());
    EXPECT_EQ(font.Height(), metrics.height());
    EXPECT_EQ(font.Width(text), metrics.horizontalAdvance(text));

    QImage drawn = Blank(font.Width(text), font.Height());
    QPainter painter(&drawn);
    painter.setFont(qtFont);
    painter.setPen(Qt::white);
    // Qt's drawText takes the baseline, PanelText's Draw the top left corner, so the ascent is
    // added here to line the two up.
    painter.drawText(kMargin, kMargin + metrics.ascent(), text);
    painter.end();
    const QImage composed = FromMasks(font, text);
    EXPECT_EQ(DifferingPixels(composed, drawn), 0);

    // Columns are scanned left to right, so the last one with ink wins. The result is one past
    // that column, counted from the text's start: last ink at x = 45 gives 45 + 1 - 20 = 26. It
    // stays -1 if nothing was drawn.
    int inkEnd = -1;
    for (int x = 0; x < drawn.width(); ++x)
        for (int y = 0; y < drawn.height(); ++y)
            if (drawn.pixel(x, y) != qRgb(0, 0, 0))
                inkEnd = x + 1 - kMargin;
    EXPECT_GT(inkEnd, 0);
    EXPECT_EQ(font.InkEnd(text), inkEnd);
}

class PanelTextLevel : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Digits, PanelTextLevel, ::testing::Values("01", "7", "0123456789"));

TEST_P(PanelTextLevel, MatchesTheTerminusFileDrawnByQt)
{
    const QString text = QString::fromLatin1(GetParam());
    const QRawFont raw = Terminus14();
    ASSERT_TRUE(raw.isValid());
    ASSERT_EQ(raw.familyName(), QStringLiteral("Terminus"));
    const PanelText font{QString::fromLatin1(assets::kLevelFace)};
    EXPECT_EQ(font.Height(), qRound(raw.ascent() + raw.descent()));
    EXPECT_EQ(font.Width(text), 8 * text.size());

    QImage drawn = Blank(font.Width(text), font.Height());
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(raw.glyphIndexesForString(text));
    QList<QPointF> positions;
    // Every glyph is placed by hand on a fixed 8 pixel step, with y on the baseline: the third
    // glyph starts at x = 20 + 16 = 36.
    for (int i = 0; i < text.size(); ++i)
        positions << QPointF(kMargin + 8 * i, kMargin + raw.ascent());
    run.setPositions(positions);
    QPainter painter(&drawn);
    painter.setPen(Qt::white);
    painter.drawGlyphRun(QPointF(0, 0), run);
    painter.end();
    EXPECT_EQ(DifferingPixels(FromMasks(font, text), drawn), 0);
}

}  // namespace
}  // namespace vantrel
