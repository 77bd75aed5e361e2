#pragma once

// The panel's texts, laid out from glyph masks rasterised at build time
// (GlyphAtlas.h), so that the window never loads a font: the pen starts at
// the line's left, each glyph's mask is placed at its bearings and the pen
// moves on by its advance, with no kerning. Every inked pixel gets exactly
// the text's colour. The masks are in window pixels; a scaled display
// enlarges them pixel by pixel like the panel's pictures.

#include "assets/images/GlyphAtlas.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>

class QPainter;

namespace vantrel {

class PanelText {
public:
    // One of the embedded faces (assets::kCountdownFace, ...).
    explicit PanelText(const QString& faceName);

    int Ascent() const { return face_.ascent; }
    int Height() const { return face_.height; }
    // The sum of the advances of the text's glyphs.
    int Width(const QString& text) const;
    // Where the text's ink ends, from its pen start; -1 if it inks nothing.
    int InkEnd(const QString& text) const;
    // The text with its line's top-left corner at lineTopLeft.
    void Draw(QPainter& painter, QPoint lineTopLeft, const QString& text, const QColor& colour) const;
    // The text on a transparent picture, Width(text) x Height().
    QImage Picture(const QString& text, const QColor& colour) const;

private:
    const assets::Glyph* Find(QChar c) const;
    const QImage& TintedGlyph(QChar c, const assets::Glyph& glyph, const QColor& colour) const;

    assets::GlyphFace face_;
    mutable QHash<quint64, QImage> tinted_;
};

}  // namespace vantrel
