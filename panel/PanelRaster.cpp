/*
 * Rebuilds a box of the RGBA buffer from the bottom layer up. Paint cuts the box to the panel,
 * lays the picture over what was there and then draws the layers that the state shows, so a
 * partial repaint needs no separate erasing. Put clips these writes pixel by pixel, which lets the
 * layers draw whole boxes. Texts go through FaceText, whose widths and ink ends decide where a
 * line starts.
 */
#include "panel/PanelRaster.h"

#include <algorithm>
#include <cstddef>

namespace vantrel {
namespace {

using panel::Box;
using panel::GlyphData;
using panel::PictureData;
using panel::Rgb;

const FaceText& CountdownText()
{
    static const FaceText face(panel::kCountdownFace);
    return face;
}
const FaceText& CaptionText()
{
    static const FaceText face(panel::kCaptionFace);
    return face;
}
const FaceText& LevelText()
{
    static const FaceText face(panel::kLevelFace);
    return face;
}

Box Inset(const Box& b)
{
    return {b.x + 1, b.y + 1, b.w - 2, b.h - 2};
}

}  // namespace

// The cast matters where char is signed: a byte above 127 would otherwise be taken as negative.
// Width, InkEnd and ForEachInked all skip a character without a glyph, so measuring and painting
// agree.
const GlyphData* FaceText::Find(char c) const
{
    for (int i = 0; i < face_.count; ++i)
        if (face_.glyphs[i].code == static_cast<unsigned char>(c))
            return &face_.glyphs[i];
    return nullptr;
}

int FaceText::Width(std::string_view text) const
{
    int width = 0;
    for (char c : text)
        if (const GlyphData* glyph = Find(c))
            width += glyph->advance;
    return width;
}

// The end is the column after the last mask column, not the pen's place: a trailing glyph with an
// empty mask moves the pen but not the end. The maximum keeps an earlier glyph that reaches
// further right than a later one.
int FaceText::InkEnd(std::string_view text) const
{
    int end = -1;
    int pen = 0;
    for (char c : text) {
        if (const GlyphData* glyph = Find(c)) {
            if (glyph->width > 0 && glyph->height > 0)
                end = std::max(end, pen + glyph->left + glyph->width);
            pen += glyph->advance;
        }
    }
    return end;
}

// The state is held by reference and must outlive the raster.
PanelRaster::PanelRaster(const PanelState& state)
    : state_(state),
      pixels_(static_cast<std::size_t>(kWidth) * kHeight * 4, 255)
{
    Paint({0, 0, kWidth, kHeight});
}

int PanelRaster::LevelWidth(std::string_view text)
{
    return LevelText().Width(text);
}

// Black stands in outside the picture and when there are no indices. A palette entry takes three
// bytes, so index 5 starts at byte 15.
Rgb PanelRaster::Picture(int x, int y) const
{
    const PictureData& p = panel::kPanelPicture;
    const std::vector<std::uint8_t>& indices = panel::PanelIndices();
    if (x < 0 || y < 0 || x >= p.width || y >= p.height || indices.empty())
        return panel::kBlack;
    const std::uint8_t* c = p.palette + std::ptrdiff_t{3} * indices[static_cast<std::size_t>(y) * p.width + x];
    return {c[0], c[1], c[2]};
}

Rgb PanelRaster::At(int x, int y) const
{
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * kWidth + x) * 4];
    return {p[0], p[1], p[2]};
}

// Paint's clip lies within the panel, so this one test also keeps the offset inside the buffer.
void PanelRaster::Put(const Clip& clip, int x, int y, Rgb rgb)
{
    if (x < clip.left || y < clip.top || x >= clip.right || y >= clip.bottom)
        return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * kWidth + x) * 4];
    p[0] = rgb.r;
    p[1] = rgb.g;
    p[2] = rgb.b;
    p[3] = 255;
}

void PanelRaster::Fill(const Clip& clip, const Box& box, Rgb rgb)
{
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x)
            Put(clip, x, y, rgb);
}

void PanelRaster::Text(const Clip& clip, const FaceText& face, int x, int top, std::string_view text, Rgb rgb,
                       const Box* within)
{
    const auto ink = [&](int gx, int gy) {
        if (!within || within->contains(x + gx, top + gy))
            Put(clip, x + gx, top + gy, rgb);
    };
    face.ForEachInked(text, ink);
}

// Text centred across the box and on its middle line.
void PanelRaster::Centred(const Clip& clip, const Box& box, const FaceText& face, std::string_view text, Rgb rgb)
{
    const int x = box.x + (box.w - face.Width(text)) / 2;
    const int top = box.y + (box.h - face.Height()) / 2;
    Text(clip, face, x, top, text, rgb);
}

// Bottom-up: picture, lights, level, status, icon, (keys draw nothing),
// banner, cover, countdown.
void PanelRaster::Paint(const Box& box)
{
    const Clip clip{std::max(box.x, 0), std::max(box.y, 0), std::min(box.x + box.w, kWidth),
                    std::min(box.y + box.h, kHeight)};
    if (clip.left >= clip.right || clip.top >= clip.bottom)
        return;
    for (int y = clip.top; y < clip.bottom; ++y)
        for (int x = clip.left; x < clip.right; ++x)
            Put(clip, x, y, Picture(x, y));
    // A lit light: "not (beneath or pen)" with the outline's and the
    // inside's pens, worked out from the picture's own pixels.
    for (int k = 1; k <= LatchBoard::kLatchCount; ++k) {
        const Box light = panel::LightBox(k);
        if (!state_.LightVisible(k) || !clip.Meets(light))
            continue;
        for (int y = 0; y < light.h; ++y)
            for (int x = 0; x < light.w; ++x) {
                const bool outline = x == 0 || y == 0 || x == light.w - 1 || y == light.h - 1;
                const Rgb pen = outline ? panel::kLitOutlinePen : panel::kLitFillPen;
                // Read from the picture, not from the buffer, so a repaint never inverts a light
                // already painted.
                const Rgb beneath = Picture(light.x + x, light.y + y);
                // The complement is taken on an int and the cast keeps its low byte: 0x30 beneath
                // and a pen of 0x0F give 0x3F, then 0xC0.
                Put(clip, light.x + x, light.y + y,
                    {static_cast<std::uint8_t>(~(beneath.r | pen.r)), static_cast<std::uint8_t>(~(beneath.g | pen.g)),
                     static_cast<std::uint8_t>(~(beneath.b | pen.b))});
            }
    }
    const Box level = state_.LevelBox();
    if (clip.Meets(level)) {
        // The level's picture is as wide as its text and as high as its face.
        const Box picture{level.x, level.y, std::max(level.w, 1), std::max(LevelText().Height(), 1)};
        // The picture box cuts off ink that a glyph puts outside the text's width or the face's
        // height.
        Text(clip, LevelText(), level.x, level.y, state_.LevelText(), panel::kCountdownGreen, &picture);
    }
    if (clip.Meets(panel::kLockStatus)) {
        // A one-pixel flat border.
        Fill(clip, panel::kLockStatus, panel::kBlack);
        const Box inner = Inset(panel::kLockStatus);
        Fill(clip, inner, state_.Locked() ? panel::kLockedRed : panel::kUnlockedGreen);
        Centred(clip, inner, CaptionText(), state_.StatusText(), panel::kBlack);
    }
    if (clip.Meets(panel::kAboutIcon)) {
        const Box icon = panel::kAboutIcon;
        for (int y = 0; y < icon.h && y < 32; ++y)
            for (int x = 0; x < icon.w && x < 32; ++x) {
                // Four bytes a pixel in rows of 32: x 3, y 2 starts at (2 * 32 + 3) * 4 = 268.
                // Alpha decides all or nothing, with no blending; below 128 the panel's picture
                // stays visible.
                const std::uint8_t* p = &panel::kDocumentIcon[static_cast<std::ptrdiff_t>(y * 32 + x) * 4];
                if (p[3] >= 128)
                    Put(clip, icon.x + x, icon.y + y, {p[0], p[1], p[2]});
            }
    }
    if (state_.BannerVisible() && clip.Meets(panel::kBanner)) {
        Fill(clip, panel::kBanner, panel::kBlack);
        Centred(clip, panel::kBanner, CaptionText(), PanelState::BannerText(), panel::kYellow);
    }
    // When armed, nothing is drawn and the picture beneath shows. No Meets test is needed, since
    // Put drops what lies outside the clip.
    if (!state_.NextLevelArmed())
        Fill(clip, panel::kNextLevelCover, panel::kBlack);
    if (clip.Meets(panel::kCountdown)) {
        // Right-aligned: the text's last inked column is the box's last one.
        const FaceText& face = CountdownText();
        const std::string& text = state_.CountdownText();
        const int inkEnd = face.InkEnd(text);
        // InkEnd is exclusive, hence the + 1: with right() at 199 and an ink end of 58, x is 142
        // and the last mask column 199. Text without ink falls back to its advance width.
        const int x = panel::kCountdown.right() + 1 - (inkEnd >= 0 ? inkEnd : face.Width(text));
        const int top = panel::kCountdown.y + (panel::kCountdown.h - face.Height()) / 2;
        Text(clip, face, x, top, text, panel::kCountdownGreen);
    }
}

}  // namespace vantrel
