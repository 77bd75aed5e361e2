#include "Placement.h"

#include "HostServices.h"
#include "PanelLayout.h"

#include <QLocale>

#include <cmath>

namespace vantrel {
namespace {

const QString kApplication = QStringLiteral("Brennow");
const QString kSection = QStringLiteral("Vantrel");
const QString kTopKey = QStringLiteral("Top");
const QString kLeftKey = QStringLiteral("Left");

constexpr float kBottomMargin = 300.0f;
constexpr float kTopOverhang = 150.0f;
constexpr float kRightMargin = 600.0f;
constexpr float kLeftOverhang = 600.0f;

// Sets `edge` from the saved text; a missing, non-numeric or unreadable
// value leaves it alone.
void ReadEdge(HostServices& host, const QString& key, float& edge)
{
    try {
        if (const auto value = ParseTwips(host.Settings().Get(kApplication, kSection, key)))
            edge = *value;
    } catch (...) {
    }
}

std::optional<ScreenSizeTwips> Screen(HostServices& host)
{
    try {
        return host.ScreenSize();
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<float> ParseTwips(const QString& text)
{
    bool ok = false;
    float value = QLocale().toFloat(text, &ok);
    if (!ok)  // what this program writes is plain digits, readable in any locale
        value = QLocale::c().toFloat(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

TwipsPosition RestorePlacement(HostServices& host, TwipsPosition current)
{
    ReadEdge(host, kTopKey, current.top);
    ReadEdge(host, kLeftKey, current.left);
    const std::optional<ScreenSizeTwips> screen = Screen(host);
    // Without a screen size both tests fail and both fallbacks apply.
    if (!screen || current.top > screen->height - kBottomMargin || current.top < -kTopOverhang)
        current.top = kFallbackPosition.top;
    if (!screen || current.left > screen->width - kRightMargin || current.left < -kLeftOverhang)
        current.left = kFallbackPosition.left;
    return current;
}

void SavePlacement(HostServices& host, const QPoint& outerTopLeft)
{
    const auto text = [](int pixels) { return QString::number(pixels * panel::kTwipsPerPixel); };
    // Both edges in one write: a place is never saved half.
    try {
        host.Settings().SaveAll(kApplication, kSection,
                                {{kTopKey, text(outerTopLeft.y())}, {kLeftKey, text(outerTopLeft.x())}});
    } catch (...) {
    }
}

QPoint ToPixels(const TwipsPosition& position)
{
    const float perPixel = static_cast<float>(panel::kTwipsPerPixel);
    return {static_cast<int>(std::lround(position.left / perPixel)),
            static_cast<int>(std::lround(position.top / perPixel))};
}

}  // namespace vantrel
