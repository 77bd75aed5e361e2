/*
 * Checks a saved window corner against the screen, each edge on its own, and converts between
 * twips and whole pixels with the panel layout's factor.
 */
#include "panel/PlacementRules.h"

#include "design/PanelLayout.h"

#include <cmath>

namespace vantrel {
namespace {

constexpr float kBottomMargin = 300.0f;
constexpr float kTopOverhang = 150.0f;
constexpr float kRightMargin = 600.0f;
constexpr float kLeftOverhang = 600.0f;

}  // namespace

TwipsPosition KeepOnScreen(TwipsPosition position, std::optional<TwipsSize> screen)
{
    // Without a screen size both tests fail and both fallbacks apply.
    if (!screen || position.top > screen->height - kBottomMargin || position.top < -kTopOverhang)
        position.top = kFallbackPosition.top;
    // On a screen 12000 twips wide a left of 11400 stays, while 11401 becomes 3840.
    if (!screen || position.left > screen->width - kRightMargin || position.left < -kLeftOverhang)
        position.left = kFallbackPosition.left;
    return position;
}

int TwipsToPixels(float twips)
{
    // lround takes halves away from zero, so negative edges round as the mirror of positive ones.
    return static_cast<int>(std::lround(twips / static_cast<float>(panel::kTwipsPerPixel)));
}

int PixelsToTwips(int pixels)
{
    return pixels * panel::kTwipsPerPixel;
}

PixelPosition ToPixels(const TwipsPosition& position)
{
    return {TwipsToPixels(position.left), TwipsToPixels(position.top)};
}

}  // namespace vantrel
