#pragma once

// The About window's rules, the same in every edition: its elements' boxes in
// pixels from the design's twips, a label fitted to its text, the window's
// place centred on the screen, the order a screen reader reads it in, the
// version line, the element under a point, and what a link's opening that
// failed says. Plain C++; the edition measures texts and talks to the desktop.

#include "design/PanelLayout.h"
#include "panel/AboutLayout.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace vantrel::about {

using Box = panel::Box;

// Twips to pixels of the unscaled window, as the design's 15 to a pixel
// (a fraction of a pixel dropped), times a whole scale factor.
constexpr int Px(int twips, int scale = 1)
{
    return twips / kTwipsPerPixel * scale;
}

// The client area's size in pixels.
Box ClientBox(int scale = 1);

// The element's box as designed. A line is one pixel wide, both end points drawn.
Box DesignBox(const Element& e, int scale = 1);

// A label fitted to its text's size keeps its left edge, or its centre when
// its text is centred, so that stand-in fonts do not push it off its place.
struct Size {
    int w;
    int h;
};
Box FittedBox(const Element& e, Size text, int scale = 1);

// The window's outer corner centred on a screen of the given size in twips,
// for an outer size (frame included) in unscaled pixels; in twips, fraction kept.
struct PlaceTwips {
    float left;
    float top;
};
PlaceTwips CentredPlace(float screenWidthTwips, float screenHeightTwips, double outerWidth, double outerHeight);

// What a screen reader reads, in order: the elements by their design place,
// top to bottom and left to right, decorations left out. Indexes into kElements.
inline constexpr int kReadableCount = 12;
const std::array<int, kReadableCount>& ReadingOrder();

// "Vantrel 1.0", and with a build number " (Build 007)" after it; none for 0.
std::string VersionLine(const std::string& title, int major, int minor);
std::string WithBuildNumber(const std::string& versionLine, int revision);

// The element under a point of the client area, front to back, the bands and
// lines letting the pointer through; -1 for the background. `boxOf` gives an
// element's box as it is laid out (fitted labels differ from their design).
int ElementAt(int x, int y, const std::function<Box(int index)>& boxOf);

// The desktop's answer to opening a document: a number above 32 is success.
constexpr bool OpenFailed(long result)
{
    return result <= 32;
}

// What the window says after a link's opening, titled kWebAccess: the
// desktop's own error ("text (number)") when the call failed outright, the
// result when it answered a failure, nothing on success.
struct LinkOutcome {
    bool threw = false;
    int errorNumber = 0;
    std::string errorText;
    long result = 0;
};
std::optional<std::string> LinkFailureMessage(const LinkOutcome& outcome);

}  // namespace vantrel::about
