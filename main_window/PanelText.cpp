/*
 * Measures and paints text from a glyph face loaded once at construction. Measuring and drawing
 * walk the characters the same way, looking each one up and moving a pen by its advance, so their
 * positions agree; a character the face lacks is skipped and takes no room. Drawing takes its
 * masks from a cache of tinted copies that const calls also fill, so one object must not be drawn
 * from two threads at once.
 */
#include "main_window/PanelText.h"

#include <QPainter>

#include <algorithm>

namespace vantrel {
namespace {

// The mask in the colour, its coverage as alpha.
QImage Tinted(const QImage& mask, const QColor& colour)
{
    QImage tinted(mask.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb rgb = colour.rgb();
    for (int y = 0; y < mask.height(); ++y) {
        // The mask is read as one byte per pixel: 0 gives a transparent pixel, 255 the full
        // colour.
        const uchar* from = mask.constScanLine(y);
        auto* to = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            to[x] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), from[x]));
    }
    return tinted;
}

}  // namespace

PanelText::PanelText(const QString& faceName)
    : face_(assets::LoadGlyphFace(faceName))
{
}

// Tinting is done once per glyph and colour; the panel has few of each.
const QImage& PanelText::TintedGlyph(QChar c, const assets::Glyph& glyph, const QColor& colour) const
{
    // The colour's 32 bits sit above the character's 16, so no two pairs share a key: opaque red
    // with 'A' gives 0xffff00000041.
    const quint64 key = (quint64{colour.rgb()} << 16) | c.unicode();
    auto it = tinted_.constFind(key);
    if (it == tinted_.constEnd())
        it = tinted_.insert(key, Tinted(glyph.mask, colour));
    // The reference points into the hash and may dangle after a later insertion, so it is for
    // immediate use.
    return *it;
}

const assets::Glyph* PanelText::Find(QChar c) const
{
    const auto it = face_.glyphs.constFind(c.unicode());
    return it == face_.glyphs.constEnd() ? nullptr : &*it;
}

int PanelText::Width(const QString& text) const
{
    int width = 0;
    for (QChar c : text)
        if (const assets::Glyph* glyph = Find(c))
            width += glyph->advance;
    return width;
}

int PanelText::InkEnd(const QString& text) const
{
    int end = -1;
    int pen = 0;
    for (QChar c : text) {
        if (const assets::Glyph* glyph = Find(c)) {
            // A glyph without a mask, such as a space, moves the pen but adds no ink. With the pen
            // at 10, a left bearing of 1 and a mask 6 wide, the ink ends at 17.
            if (!glyph->mask.isNull())
                end = std::max(end, pen + glyph->left + glyph->mask.width());
            pen += glyph->advance;
        }
    }
    return end;
}

void PanelText::Draw(QPainter& painter, QPoint lineTopLeft, const QString& text, const QColor& colour) const
{
    int pen = lineTopLeft.x();
    for (QChar c : text) {
        if (const assets::Glyph* glyph = Find(c)) {
            if (!glyph->mask.isNull())
                painter.drawImage(pen + glyph->left, lineTopLeft.y() + glyph->top, TintedGlyph(c, *glyph, colour));
            pen += glyph->advance;
        }
    }
}

QImage PanelText::Picture(const QString& text, const QColor& colour) const
{
    // An empty text still gets one pixel of width, since a painter cannot open on a null image.
    QImage picture(std::max(Width(text), 1), std::max(Height(), 1), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    Draw(painter, QPoint(0, 0), text, colour);
    return picture;
}

}  // namespace vantrel
