#include "main_window/Placement.h"

#include "host/HostServices.h"

#include <QLocale>

#include <cmath>

namespace vantrel {
namespace {

const QString kApplication = QStringLiteral("Brennow");
const QString kSection = QStringLiteral("Vantrel");
const QString kTopKey = QStringLiteral("Top");
const QString kLeftKey = QStringLiteral("Left");

// Sets `edge` from the saved text; a missing, non-numeric or unreadable
// value leaves it alone.
void ReadEdge(HostServices& host, const QString& key, float& edge)
{
    try {
        if (const auto value = ParseTwips(host.Settings().Get(kApplication, kSection, key)))
            edge = *value;
    } catch (...) {  // NOLINT(bugprone-empty-catch): an unreadable value leaves the edge alone
    }
}

std::optional<TwipsSize> Screen(HostServices& host)
{
    try {
        if (const std::optional<ScreenSizeTwips> screen = host.ScreenSize())
            return TwipsSize{screen->width, screen->height};
    } catch (...) {  // NOLINT(bugprone-empty-catch): no screen size means no clamping
    }
    return std::nullopt;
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
    return KeepOnScreen(current, Screen(host));
}

void SavePlacement(HostServices& host, const QPoint& outerTopLeft)
{
    const auto text = [](int pixels) { return QString::number(PixelsToTwips(pixels)); };
    // Both edges in one write: a place is never saved half.
    try {
        host.Settings().SaveAll(kApplication, kSection,
                                {{kTopKey, text(outerTopLeft.y())}, {kLeftKey, text(outerTopLeft.x())}});
    } catch (...) {  // NOLINT(bugprone-empty-catch): a failed save keeps neither edge, and the program goes on
    }
}

QPoint ToPixels(const TwipsPosition& position)
{
    return {TwipsToPixels(position.left), TwipsToPixels(position.top)};
}

}  // namespace vantrel
