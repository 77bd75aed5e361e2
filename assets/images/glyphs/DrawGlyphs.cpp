// Rasterises the few letters the main window writes, once, at build time:
// each face becomes a strip of one-bit glyph masks plus their metrics (see
// GlyphAtlas.h), so the window draws its texts without loading any font.
// Usage: vantrel_draw_glyphs OUTPUT_DIR

#include "GlyphAtlas.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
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

namespace {

using namespace vantrel::assets;

// Draws one character in white with its pen at the given baseline point.
using DrawOne = std::function<void(QPainter&, QPoint, QChar)>;

struct Face {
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
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    const QFontMetrics metrics(font);
    Face face;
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
// first size of a multi-size bitmap font. Without it, the nearest
// fixed-width face at the same size.
Face Terminus14()
{
    constexpr int kPixelSize = 14;
    QRawFont raw;
    const QString file = FontFile("Terminus:style=Medium:pixelsize=14");
    if (!file.isEmpty())
        raw.loadFromFile(file, kPixelSize, QFont::PreferFullHinting);
    if (!raw.isValid() || raw.familyName() != QLatin1String("Terminus")) {
        QFont fallback = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fallback.setPixelSize(kPixelSize);
        fallback.setStyleStrategy(QFont::NoAntialias);
        raw = QRawFont::fromFont(fallback);
    }
    Face face;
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

// Each character once, in order of first use.
QString LettersOf(const QStringList& texts)
{
    QString letters;
    for (const QString& text : texts)
        for (QChar c : text)
            if (!letters.contains(c))
                letters += c;
    return letters;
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
    const QString digits = QStringLiteral("0123456789");
    bool ok = Save(Strip(SansBold(13), digits + u':'), dir, kCountdownFace);
    ok = Save(Strip(SansBold(11), LettersOf({QStringLiteral("Locked"), QStringLiteral("Unlocked"),
                                             QStringLiteral("ACCESS AUTORIZED")})),
              dir, kCaptionFace)
         && ok;
    ok = Save(Strip(Terminus14(), digits), dir, kLevelFace) && ok;
    return ok ? 0 : 1;
}
