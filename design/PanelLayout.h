#pragma once

// Geometry and colours of the main window's panel, in client pixels
// (15 twips to a pixel). Shared by the panel picture's generator and by the
// window, so the live elements always sit on the regions drawn for them.
// Plain C++: no Qt here.

#include "design/Units.h"

#include <array>
#include <cstdint>

namespace vantrel::panel {

struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

struct Box {
    int x, y, w, h;                                     // left, top, width, height
    constexpr int right() const { return x + w - 1; }   // last column inside
    constexpr int bottom() const { return y + h - 1; }  // last row inside
    constexpr bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

using design::kTwipsPerPixel;

// The picture and the window.
inline constexpr int kPictureWidth = 190;
inline constexpr int kPictureHeight = 260;
inline constexpr int kOuterWidthTwips = 2955;   // 197 px
inline constexpr int kOuterHeightTwips = 4290;  // 286 px
inline constexpr int kOuterWidth = kOuterWidthTwips / kTwipsPerPixel;
inline constexpr int kOuterHeight = kOuterHeightTwips / kTwipsPerPixel;

// Colours.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kPaleGreen{152, 231, 156};    // title, wiring, status frame, credit
inline constexpr Rgb kBrightGreen{127, 255, 127};  // caption, latch frames, NEXT LEVEL frame
inline constexpr Rgb kRuleGrey{83, 83, 83};        // rules, status field
inline constexpr Rgb kYellow{255, 255, 0};         // hint line, banner text
inline constexpr Rgb kOlive{128, 128, 0};          // latch ring
inline constexpr Rgb kLatchBlue{0, 128, 255};      // dark latch field
inline constexpr Rgb kLavender{128, 128, 192};     // NEXT LEVEL face
inline constexpr Rgb kCountdownGreen{128, 255, 128};
inline constexpr Rgb kLockedRed{255, 0, 0};
inline constexpr Rgb kUnlockedGreen{192, 255, 192};
// The panel's face, under everything drawn on it; the web edition's browser
// colours (its manifest's theme and background, the page's theme-color) are it too.
inline constexpr Rgb kPanelFace = kBlack;
// A lit latch: its field drawn with "not (beneath or pen)" over the blue.
inline constexpr Rgb kLitField{255, 0, 0};
inline constexpr Rgb kLitRing{127, 127, 0};
// The pens of that raster operation: the light's outline and its inside.
inline constexpr Rgb kLitOutlinePen{128, 128, 255};
inline constexpr Rgb kLitFillPen{0, 255, 0};
// The keyboard's focus ring, drawn over the panel around the focused element.
inline constexpr Rgb kFocusRing = kWhite;
inline constexpr int kFocusRingWidth = 2;

// Picture regions.
inline constexpr Box kTitleText{16, 14, 88, 14};  // x 16..103, y 14..27
inline constexpr int kRuleLeft = 15, kRuleRight = 174;
inline constexpr int kRuleTopY = 30, kRuleBottomY = 237;
inline constexpr Box kLevelCaption{17, 37, 78, 11};  // x 17..94, y 37..47
inline constexpr Box kHintLine{26, 52, 134, 11};     // x 26..159, y 52..62
inline constexpr Box kUpperBar{34, 94, 120, 12};     // x 34..153, y 94..105
inline constexpr Box kLowerBar{34, 145, 120, 12};    // x 34..153, y 145..156
inline constexpr int kHatchSpacing = 4;
inline constexpr std::array<int, 5> kColumnWireX{34, 63, 94, 124, 153};
inline constexpr int kSideWireLeftX = 19, kSideWireRightX = 168;
inline constexpr int kSideWireTop = 97, kSideWireBottom = 188;
inline constexpr Box kNextLevelButton{57, 201, 42, 27};  // frame x 57..98, y 201..227
inline constexpr Box kStatusFrame{104, 201, 65, 23};     // x 104..168, y 201..223 (2 px frame)
inline constexpr Box kStatusField{106, 203, 61, 19};     // x 106..166, y 203..221
inline constexpr Box kCreditLine{15, 241, 159, 10};      // x 15..173, y 241..250
// Finer details of the picture (read by its generator and tests).
inline constexpr Box kBezelOuter{2, 2, 185, 256};  // outer edge x 2..186, y 2..257
inline constexpr int kBezelWidth = 5;
inline constexpr int kFeedWireX = 78;       // 2 px wire x 78..79 down from the upper bar
inline constexpr int kFeedWireTurnY = 195;  // runs right along y 195..196
inline constexpr int kFeedWireDropX = 137;  // then down x 137..138 into the status frame
inline constexpr int kButtonTextLeft = 60, kButtonTextRight = 96;
inline constexpr int kButtonNextTop = 204;   // "NEXT" y 204..212
inline constexpr int kButtonLevelTop = 216;  // "LEVEL" y 216..224
inline constexpr int kButtonTextHeight = 9;

// Live elements over the picture.
inline constexpr Box kCountdown{119, 11, 56, 18};       // Label6, right-aligned
inline constexpr Box kNextLevelCover{57, 201, 43, 29};  // Label5
inline constexpr Box kBanner{17, 49, 155, 15};          // Label4
inline constexpr Box kAboutIcon{19, 197, 32, 32};       // Image1
inline constexpr Box kLockStatus{106, 203, 62, 20};     // Label2
inline constexpr Box kLevel{98, 35, 16, 15};            // Label1, refits to its text

// Keys (Label3) and lights (Shape1), k = 1..15 row by row: three rows of five.
inline constexpr std::array<int, 3> kKeyRowY{65, 117, 168};
inline constexpr int kKeysPerRow = 5;
inline constexpr int kKeyRows = static_cast<int>(kKeyRowY.size());
inline constexpr int kKeyColumnStep = 30;
inline constexpr int kKeyLeft = 22;

constexpr Box KeyBox(int k)
{
    const int c = (k - 1) % kKeysPerRow;
    const int r = (k - 1) / kKeysPerRow;
    return {kKeyLeft + kKeyColumnStep * c, kKeyRowY[static_cast<std::size_t>(r)], 24, 18};
}

// The light lies one pixel inside its key: the olive ring, then the field.
constexpr Box LightBox(int k)
{
    const Box key = KeyBox(k);
    return {key.x + 1, key.y + 1, 22, 16};
}

constexpr Box FieldBox(int k)
{
    const Box light = LightBox(k);
    return {light.x + 1, light.y + 1, 20, 14};
}

}  // namespace vantrel::panel
