#pragma once

// The main window's place in twips: the fallback corner, the check of a
// saved place against the screen, and the conversion to and from pixels.
// Plain C++.

#include <optional>

namespace vantrel {

struct TwipsPosition {
    float left = 0;
    float top = 0;
};

struct TwipsSize {
    float width = 0;
    float height = 0;
};

struct PixelPosition {
    int x = 0;
    int y = 0;
};

inline constexpr TwipsPosition kFallbackPosition{3840.0f, 1350.0f};

// Puts back the fallback for an edge that lies too far off the screen:
// a top more than 300 twips above the screen's bottom edge or more than 150
// above its top, a left more than 600 past either side. A value exactly on
// a bound stays. Without a screen size both fallbacks apply.
TwipsPosition KeepOnScreen(TwipsPosition position, std::optional<TwipsSize> screen);

// Whole pixels from twips, to the nearest; twips from pixels, exactly.
int TwipsToPixels(float twips);
int PixelsToTwips(int pixels);
PixelPosition ToPixels(const TwipsPosition& position);

}  // namespace vantrel
