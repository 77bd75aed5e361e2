#pragma once

// The panel's pixels, painted in plain C++ into an RGBA buffer the page puts
// on its canvas as it is: the picture, then the lit lights, the level, the
// lock status, the About icon, the banner, the NEXT LEVEL cover and the
// countdown, bottom-up as the desktop's PanelDisplay paints them. What is
// shown comes from the shared PanelState; only the boxes it reports are
// repainted.

#include "design/PanelLayout.h"
#include "panel/PanelState.h"
#include "web/WebAssets.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrel::web {

// The panel's texts laid out from a face's glyph masks, as PanelText does.
class FaceText {
public:
    explicit FaceText(const FaceData& face)
        : face_(face)
    {
    }
    int Height() const { return face_.height; }
    int Width(std::string_view text) const;
    int InkEnd(std::string_view text) const;
    const GlyphData* Find(char c) const;

private:
    const FaceData& face_;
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

}  // namespace vantrel::web
