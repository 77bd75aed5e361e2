#pragma once

// The panel's pixels, painted in plain C++ into an RGBA buffer that each
// edition shows as it is (enlarged pixel by pixel on a scaled display): the
// picture, then the lit lights, the level, the lock status, the About icon,
// the banner, the NEXT LEVEL cover and the countdown, bottom-up. What is
// shown comes from the shared PanelState; only the boxes it reports are
// repainted. The texts are laid out from glyph masks made at build time, so
// painting never loads a font.

#include "design/PanelLayout.h"
#include "panel/PanelState.h"
#include "panel/PanelAssets.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrel {

// The panel's texts laid out from a face's glyph masks: the pen starts at
// the line's left, each glyph's mask is placed at its bearings and the pen
// moves on by its advance, with no kerning.
class FaceText {
public:
    explicit FaceText(const panel::FaceData& face)
        : face_(face)
    {
    }
    int Ascent() const { return face_.ascent; }
    int Height() const { return face_.height; }
    // The sum of the advances of the text's glyphs.
    int Width(std::string_view text) const;
    // Where the text's ink ends, from its pen start; -1 if it inks nothing.
    int InkEnd(std::string_view text) const;
    const panel::GlyphData* Find(char c) const;
    // Calls ink(x, y) for every inked pixel of the text, x and y from the
    // line's top-left corner.
    template <typename Ink>
    void ForEachInked(std::string_view text, Ink&& ink) const
    {
        int pen = 0;
        for (char c : text) {
            const panel::GlyphData* glyph = Find(c);
            if (!glyph)
                continue;
            for (int gy = 0; gy < glyph->height; ++gy)
                for (int gx = 0; gx < glyph->width; ++gx)
                    if (glyph->mask[gy * glyph->width + gx])
                        ink(pen + glyph->left + gx, glyph->top + gy);
            pen += glyph->advance;
        }
    }

private:
    const panel::FaceData& face_;
};

class PanelRaster {
public:
    // The desktop window's client area: the picture at its top-left corner,
    // black beyond it.
    static constexpr int kWidth = panel::kOuterWidth;
    static constexpr int kHeight = panel::kOuterHeight;

    explicit PanelRaster(const PanelState& state);

    // Paints the box from the state as it is now (clipped to the panel).
    void Paint(const panel::Box& box);
    // Red, green, blue, alpha per pixel, row by row.
    const std::uint8_t* Pixels() const { return pixels_.data(); }
    panel::Rgb At(int x, int y) const;

    // Widths the state needs for the level's box.
    static int LevelWidth(std::string_view text);

private:
    struct Clip {
        int left, top, right, bottom;  // right and bottom exclusive
        bool Meets(const panel::Box& b) const
        {
            return b.x < right && b.x + b.w > left && b.y < bottom && b.y + b.h > top;
        }
    };
    void Put(const Clip& clip, int x, int y, panel::Rgb rgb);
    void Fill(const Clip& clip, const panel::Box& box, panel::Rgb rgb);
    void Text(const Clip& clip, const FaceText& face, int x, int top, std::string_view text, panel::Rgb rgb,
              const panel::Box* within = nullptr);
    void Centred(const Clip& clip, const panel::Box& box, const FaceText& face, std::string_view text, panel::Rgb rgb);
    panel::Rgb Picture(int x, int y) const;

    const PanelState& state_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace vantrel
