/*
 * Picks the faces for the panel's texts and turns level text into a picture. The LevelFont
 * constructor asks fontconfig for a font file and opens it as a raw font, or falls back to the
 * system's fixed-width face. Measuring and drawing then both work on that one raw font, so a
 * picture's size agrees with the advances its glyphs are placed by. The countdown, status and
 * banner fonts come from one shared helper and differ at most in pixel size.
 */
#include "PanelFonts.h"

#include <QColor>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

namespace vantrel {
namespace {

// The file of the best match for a fontconfig pattern, or empty.
QString FontFile(const char* pattern)
{
    using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern)), &FcPatternDestroy);
    if (!wanted)
        return {};
    // Fontconfig expects both substitutions before a match; without them the pattern lacks the
    // configured rules and default values that the matching relies on.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, wanted.get(), &result), &FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {};
    // The file name belongs to the match pattern, so it is copied into the QString before that
    // pattern is destroyed on return.
    return QString::fromUtf8(reinterpret_cast<const char*>(file));
}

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

} // namespace

LevelFont::LevelFont()
{
    const QString file = FontFile("Terminus:style=Medium:pixelsize=14");
    if (!file.isEmpty())
        raw_.loadFromFile(file, kPixelSize, QFont::PreferFullHinting);
    // Fontconfig answers with its nearest face when the wanted one is absent, so a font that
    // loaded well may still be another family; the name has to be checked too.
    if (!raw_.isValid() || raw_.familyName() != QLatin1String("Terminus")) {
        // Without Terminus, the nearest fixed-width face at the same size.
        QFont fallback = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fallback.setPixelSize(kPixelSize);
        fallback.setStyleStrategy(QFont::NoAntialias);
        raw_ = QRawFont::fromFont(fallback);
    }
}

int LevelFont::Width(const QString& text) const
{
    // Fractional advances are summed first and rounded once, so rounding errors do not add up
    // along the text.
    qreal width = 0;
    for (const QPointF& advance : raw_.advancesForGlyphIndexes(raw_.glyphIndexesForString(text)))
        width += advance.x();
    return qRound(width);
}

int LevelFont::Height() const
{
    return qRound(raw_.ascent() + raw_.descent());
}

QImage LevelFont::Picture(const QString& text, const QColor& colour) const
{
    QImage picture(std::max(Width(text), 1), std::max(Height(), 1), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QList<quint32> glyphs = raw_.glyphIndexesForString(text);
    const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    qreal x = 0;
    for (const QPointF& advance : advances) {
        // Glyph positions lie on the baseline; one ascent down puts the top of the line at the
        // picture's y = 0.
        positions << QPointF(x, raw_.ascent());
        x += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    QPainter painter(&picture);
    painter.setPen(colour);
    painter.drawGlyphRun(QPointF(0, 0), run);
    return picture;
}

QFont CountdownFont() { return SansBold(13); }
QFont StatusFont() { return SansBold(11); }
QFont BannerFont() { return SansBold(11); }

} // namespace vantrel
