#include "panel/Placement.h"

#include "design/Skipping.h"
#include "panel/HostServices.h"

#include <cmath>
#include <optional>
#include <string>

namespace vantrel {
namespace {

const std::string kApplication = "Brennow";
const std::string kSection = "Vantrel";
const std::string kTopKey = "Top";
const std::string kLeftKey = "Left";

// Sets `edge` from the saved text; a missing, non-numeric, infinite or
// unreadable value leaves it alone.
void ReadEdge(HostServices& host, const std::string& key, float& edge)
{
    Skipping([&] {
        const std::optional<float> value = host.ReadNumber(host.Settings().GetSetting(kApplication, kSection, key));
        if (value && std::isfinite(*value))
            edge = *value;
    });
}

// No screen size means no clamping.
std::optional<TwipsSize> Screen(HostServices& host)
{
    std::optional<TwipsSize> size;
    Skipping([&] {
        if (const std::optional<TwipsSize> screen = host.ScreenSize())
            size = *screen;
    });
    return size;
}

}  // namespace

TwipsPosition RestorePlacement(HostServices& host, TwipsPosition current)
{
    ReadEdge(host, kTopKey, current.top);
    ReadEdge(host, kLeftKey, current.left);
    return KeepOnScreen(current, Screen(host));
}

void SavePlacement(HostServices& host, PixelPosition outerTopLeft)
{
    const auto text = [](int pixels) { return std::to_string(PixelsToTwips(pixels)); };
    // Both edges in one write: a place is never saved half. A failed save
    // keeps neither edge, and the program goes on.
    Skipping([&] {
        host.Settings().SaveSettings(kApplication, kSection,
                                     {{kTopKey, text(outerTopLeft.y)}, {kLeftKey, text(outerTopLeft.x)}});
    });
}

}  // namespace vantrel
