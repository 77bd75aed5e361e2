/*
 * Rebuilds a face from a PNG strip: the text entries say where each glyph lies, and its mask is
 * cut from the pixels.
 */
#include "assets/images/GlyphAtlas.h"

#include "assets/images/Assets.h"

#include <QStringList>

namespace vantrel::assets {

GlyphFace LoadGlyphFace(const QString& nameOrPath)
{
    const QString path = nameOrPath.contains(u'/') ? nameOrPath : QStringLiteral(":/images/") + nameOrPath;
    const QImage strip = ReadPng(path).convertToFormat(QImage::Format_Grayscale8);
    GlyphFace face;
    if (strip.isNull())
        return face;
    face.ascent = strip.text(QString::fromLatin1(glyphs::kAscentKey)).toInt();
    face.height = strip.text(QString::fromLatin1(glyphs::kHeightKey)).toInt();
    const QStringList entries = strip.text(QString::fromLatin1(glyphs::kGlyphsKey)).split(u';', Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const QStringList f = entry.split(u' ');
        // An entry without exactly seven fields is skipped. "65 20 7 9 1 2 8" cuts a 7 x 9 mask at
        // column 20 for 'A', with left 1, top 2 and advance 8.
        if (f.size() != 7)
            continue;
        const int x = f[1].toInt(), w = f[2].toInt(), h = f[3].toInt();
        Glyph glyph;
        // A blank glyph keeps a null mask, but its advance still counts.
        if (w > 0 && h > 0)
            glyph.mask = strip.copy(x, 0, w, h);
        glyph.left = f[4].toInt();
        glyph.top = f[5].toInt();
        glyph.advance = f[6].toInt();
        face.glyphs.insert(static_cast<char16_t>(f[0].toInt()), glyph);
    }
    return face;
}

}  // namespace vantrel::assets
