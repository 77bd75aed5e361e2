#pragma once

// The pictures and glyph faces every edition draws the panel from, made by
// the generators in assets/ and packed at build time into plain arrays
// (assets/images/pack/PackPanelAssets.cpp writes PanelAssetData.cpp). Plain C++.

#include <cstdint>
#include <vector>

namespace vantrel::panel {

struct PictureData {
    int width = 0;
    int height = 0;
    // The width x height palette indices, row after row, as runs: a length
    // (1 to 255) and the index, runCount times.
    const std::uint8_t* runs = nullptr;
    int runCount = 0;
    const std::uint8_t* palette = nullptr;  // red, green, blue per index
};

struct GlyphData {
    char16_t code = 0;
    int left = 0;     // ink's first column from the pen
    int top = 0;      // ink's first row from the line's top
    int advance = 0;  // how far the pen moves on
    int width = 0;
    int height = 0;
    const std::uint8_t* mask = nullptr;  // width x height, 1 where inked
};

struct FaceData {
    int ascent = 0;
    int height = 0;
    const GlyphData* glyphs = nullptr;
    int count = 0;
};

// The panel picture (190 x 260, its own palette).
extern const PictureData kPanelPicture;
// A picture's palette indices, width x height row by row, decoded from its
// runs; empty if the runs do not cover the picture exactly.
std::vector<std::uint8_t> DecodeIndices(const PictureData& picture);
// The panel picture's, decoded on the first call.
const std::vector<std::uint8_t>& PanelIndices();
// The About icon, 32 x 32, red, green, blue, alpha per pixel.
extern const std::uint8_t kDocumentIcon[32 * 32 * 4];
// The three faces of the panel's texts: the countdown, the status caption
// and banner, the level.
extern const FaceData kCountdownFace;
extern const FaceData kCaptionFace;
extern const FaceData kLevelFace;

}  // namespace vantrel::panel
