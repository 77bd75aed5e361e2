/*
 * Works out where the About window's elements sit, the order they are read in, which one lies
 * under a point, and the wording of the version line and of a failed link. The only state is the
 * reading order, built once and shared. ElementAt takes its boxes from the caller, so a hit
 * follows the layout in use and not the design's.
 */
#include "panel/AboutRules.h"

#include "panel/AboutHover.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace vantrel::about {

Box ClientBox(int scale)
{
    return {0, 0, Px(kClientWidthTwips, scale), Px(kClientHeightTwips, scale)};
}

Box DesignBox(const Element& e, int scale)
{
    if (e.kind != Kind::Line)
        return {Px(e.x1, scale), Px(e.y1, scale), Px(e.x2, scale), Px(e.y2, scale)};
    // Pixels are counted before scaling so that the extra one for the end point scales too: with
    // 15 twips to a pixel, 30 to 150 gives left 2 and width 9, or 4 and 18 at scale 2.
    const int left = Px(std::min(e.x1, e.x2));
    const int top = Px(std::min(e.y1, e.y2));
    const int width = Px(std::max(e.x1, e.x2)) - left + 1;
    const int height = Px(std::max(e.y1, e.y2)) - top + 1;
    return {left * scale, top * scale, width * scale, height * scale};
}

Box FittedBox(const Element& e, Size text, int scale)
{
    Box box{Px(e.x1, scale), Px(e.y1, scale), text.w, text.h};
    if (e.fit == Fit::ToTextCentred) {
        // Kept in unrounded pixels, so only the final left edge is rounded: x1 100 and x2 300
        // centre on 16.67, and a text 10 wide starts at 12.
        const double centre = (e.x1 + e.x2 / 2.0) / kTwipsPerPixel * scale;
        box.x = static_cast<int>(std::lround(centre - text.w / 2.0));
    }
    return box;
}

PlaceTwips CentredPlace(float screenWidthTwips, float screenHeightTwips, double outerWidth, double outerHeight)
{
    return {(screenWidthTwips - static_cast<float>(outerWidth * kTwipsPerPixel)) / 2.0f,
            (screenHeightTwips - static_cast<float>(outerHeight * kTwipsPerPixel)) / 2.0f};
}

const std::array<int, kReadableCount>& ReadingOrder()
{
    static const std::array<int, kReadableCount> order = [] {
        std::array<int, kReadableCount> readable{};
        std::size_t n = 0;
        // kReadableCount has to match the undecorated elements: at() throws on a surplus, and a
        // shortfall would leave extra zeros naming element 0.
        for (std::size_t i = 0; i < kElements.size(); ++i)
            if (!Decorative(kElements[i]))
                readable.at(n++) = static_cast<int>(i);
        std::stable_sort(readable.begin(), readable.end(), [](int a, int b) {
            const Element& ea = kElements[static_cast<std::size_t>(a)];
            const Element& eb = kElements[static_cast<std::size_t>(b)];
            return std::pair(ea.y1, ea.x1) < std::pair(eb.y1, eb.x1);
        });
        return readable;
    }();
    return order;
}

std::string VersionLine(const std::string& title, int major, int minor)
{
    return title + " " + std::to_string(major) + "." + std::to_string(minor);
}

std::string WithBuildNumber(const std::string& versionLine, int revision)
{
    if (revision == 0)
        return versionLine;
    char build[16];
    std::snprintf(build, sizeof build, "%03d", revision);
    return versionLine + " (Build " + build + ")";
}

int ElementAt(int x, int y, const std::function<Box(int index)>& boxOf)
{
    for (std::size_t i = 0; i < kElements.size(); ++i) {
        if (PassesPointerThrough(kElements[i]))
            continue;
        const Box b = boxOf(static_cast<int>(i));
        // Right and bottom edges are outside, so boxes that merely touch never both claim a pixel.
        if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h)
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> LinkFailureMessage(const LinkOutcome& outcome)
{
    // Tested first because result is 0 by default, which OpenFailed would also count as a failure.
    if (outcome.threw)
        return outcome.errorText + " (" + std::to_string(outcome.errorNumber) + ")";
    if (OpenFailed(outcome.result))
        return std::string(text::kUnableToOpen) + std::to_string(outcome.result) + ")";
    return std::nullopt;
}

}  // namespace vantrel::about
