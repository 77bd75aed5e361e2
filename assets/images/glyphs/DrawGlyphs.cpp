// Rasterises the few letters the main window writes, once, at build time:
// each face becomes a strip of one-bit glyph masks plus their metrics (see
// GlyphAtlas.h), so the window draws its texts without loading any font.
// Usage: vantrel_draw_glyphs OUTPUT_DIR

#include "assets/images/GlyphAtlas.h"
#include "design/Captions.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>

namespace {

using namespace vantrel::assets;

// Draws one character in white with its pen at the given baseline point.
using DrawOne = std::function<void(QPainter&, QPoint, QChar)>;

struct Face {
    bool found = false;  // false: the font is not installed
    int ascent = 0;
    int height = 0;
    std::function<int(QChar)> advance;
    DrawOne draw;
};

// The file of the best match for a fontconfig pattern, or empty.
QString FontFile(const char* pattern)
{
    using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern)), &FcPatternDestroy);
    if (!wanted)
        return {};
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, wanted.get(), &result), &FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(file));
}

// Bold sans serif by pixel size, unsmoothed, fully hinted, no kerning.
Face SansBold(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    // Qt's style strategies are flags meant to be combined, though typed as one enum.
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange)
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    const QFontMetrics metrics(font);
    Face face;
    // Qt quietly substitutes another family for a missing one; the pixels
    // would then differ from machine to machine.
    face.found = QFontInfo(font).family() == font.family();
    face.ascent = metrics.ascent();
    face.height = metrics.height();
    face.advance = [metrics](QChar c) { return metrics.horizontalAdvance(c); };
    face.draw = [font](QPainter& painter, QPoint pen, QChar c) {
        painter.setFont(font);
        painter.drawText(pen, QString(c));
    };
    return face;
}

// Terminus 8 x 14 opened from its file: Qt's font database offers only the
// first size of a multi-size bitmap font.
Face Terminus14()
{
    constexpr int kPixelSize = 14;
    QRawFont raw;
    const QString file = FontFile("Terminus:style=Medium:pixelsize=14");
    if (!file.isEmpty())
        raw.loadFromFile(file, kPixelSize, QFont::PreferFullHinting);
    Face face;
    face.found = raw.isValid() && raw.familyName() == QLatin1String("Terminus");
    if (!face.found)
        return face;
    face.ascent = qRound(raw.ascent());
    face.height = qRound(raw.ascent() + raw.descent());
    face.advance = [raw](QChar c) {
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(raw.glyphIndexesForString(QString(c)));
        return advances.isEmpty() ? 0 : qRound(advances.first().x());
    };
    face.draw = [raw](QPainter& painter, QPoint pen, QChar c) {
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(raw.glyphIndexesForString(QString(c)));
        run.setPositions({QPointF(0, 0)});
        painter.drawGlyphRun(pen, run);
    };
    return face;
}

// The strip of the given characters' masks, each cut to its ink.
QImage Strip(const Face& face, const QString& characters)
{
    QList<QImage> masks;
    QStringList entries;
    int x = 0;
    for (QChar c : characters) {
        const int margin = 2 * face.height;
        QImage scratch(face.advance(c) + 2 * margin, face.height + 2 * margin, QImage::Format_RGB32);
        scratch.fill(Qt::black);
        QPainter painter(&scratch);
        painter.setPen(Qt::white);
        face.draw(painter, QPoint(margin, margin + face.ascent), c);
        painter.end();
        QRect ink;
        for (int y = 0; y < scratch.height(); ++y)
            for (int sx = 0; sx < scratch.width(); ++sx)
                if (qGray(scratch.pixel(sx, y)) >= 128)
                    ink |= QRect(sx, y, 1, 1);
        QImage mask(ink.size(), QImage::Format_Grayscale8);
        for (int y = 0; y < ink.height(); ++y)
            for (int mx = 0; mx < ink.width(); ++mx)
                mask.scanLine(y)[mx] = qGray(scratch.pixel(ink.x() + mx, ink.y() + y)) >= 128 ? 255 : 0;
        masks << mask;
        entries << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                       .arg(c.unicode())
                       .arg(x)
                       .arg(ink.width())
                       .arg(ink.height())
                       .arg(ink.isEmpty() ? 0 : ink.x() - margin)
                       .arg(ink.isEmpty() ? 0 : ink.y() - margin)
                       .arg(face.advance(c));
        x += ink.width();
    }
    int height = 1;
    for (const QImage& mask : masks)
        height = std::max(height, mask.height());
    QImage strip(std::max(x, 1), height, QImage::Format_Grayscale8);
    strip.fill(0);
    QPainter painter(&strip);
    x = 0;
    for (const QImage& mask : masks) {
        painter.drawImage(x, 0, mask);
        x += mask.width();
    }
    painter.end();
    strip.setText(QString::fromLatin1(glyphs::kAscentKey), QString::number(face.ascent));
    strip.setText(QString::fromLatin1(glyphs::kHeightKey), QString::number(face.height));
    strip.setText(QString::fromLatin1(glyphs::kGlyphsKey), entries.join(u';'));
    return strip;
}

QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Each character of the captions once, in order of first use.
QString CaptionLetters()
{
    QString letters;
    for (std::string_view text : vantrel::design::kCaptionTexts)
        for (QChar c : Latin1(text))
            if (!letters.contains(c))
                letters += c;
    return letters;
}

// A face whose font is missing stops the build: drawing it from whatever
// font stands in would give other pixels than every other build.
bool Require(const Face& face, const char* font, const char* package)
{
    if (!face.found)
        std::fprintf(stderr,
                     "vantrel_draw_glyphs: error: the font \"%s\" is not installed (Debian package %s); "
                     "the main window's text glyphs are drawn from it\n",
                     font, package);
    return face.found;
}

bool Save(const QImage& image, const QDir& dir, const char* name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    // Fonts need a GUI application, but no display: the build machine may
    // have none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const Face countdown = SansBold(13);
    const Face caption = SansBold(11);
    const Face level = Terminus14();
    if (!Require(countdown, "Liberation Sans Bold", "fonts-liberation2")
        || !Require(caption, "Liberation Sans Bold", "fonts-liberation2")
        || !Require(level, "Terminus 14", "fonts-terminus-otb"))
        return 1;
    bool ok = Save(Strip(countdown, Latin1(vantrel::design::kCountdownCharacters)), dir, kCountdownFace);
    ok = Save(Strip(caption, CaptionLetters()), dir, kCaptionFace) && ok;
    ok = Save(Strip(level, Latin1(vantrel::design::kLevelCharacters)), dir, kLevelFace) && ok;
    return ok ? 0 : 1;
}
