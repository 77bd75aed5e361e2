#pragma once

// Text faces rasterised at build time: each face is one PNG strip of glyph
// masks (white ink on black, every pixel fully on or off) whose text
// chunks hold the line metrics and where each glyph sits. Loading one needs
// no font machinery at all.

#include <QHash>
#include <QImage>
#include <QString>

namespace vantrel::assets {

namespace glyphs {
// PNG text keys of a face.
inline constexpr char kAscentKey[] = "Ascent";
inline constexpr char kHeightKey[] = "Height";
// "code x width height left top advance" per glyph, glyphs joined by ';'.
// left: ink's first column from the pen; top: ink's first row from the
// line's top.
inline constexpr char kGlyphsKey[] = "Glyphs";
}  // namespace glyphs

struct Glyph {
    QImage mask;  // Format_Grayscale8, 255 where inked; empty for a blank glyph
    int left = 0;
    int top = 0;
    int advance = 0;
};

struct GlyphFace {
    int ascent = 0;
    int height = 0;
    QHash<char16_t, Glyph> glyphs;
};

// The embedded faces.
inline constexpr char kCountdownFace[] = "glyphs-countdown.png";  // sans serif bold 13 px
inline constexpr char kCaptionFace[] = "glyphs-caption.png";      // sans serif bold 11 px
inline constexpr char kLevelFace[] = "glyphs-level.png";          // Terminus 8 x 14

// One face from a strip picture: from the embedded file by its name above,
// or any PNG path. Empty (no glyphs) if it cannot be read.
GlyphFace LoadGlyphFace(const QString& nameOrPath);

}  // namespace vantrel::assets
