#include "panel/PanelHitTest.h"

#include "design/PanelLayout.h"

#include <cmath>

namespace vantrel {

PanelElement ElementAt(int x, int y)
{
    // Of the elements stacked above these three (countdown, banner) none
    // reaches into them, so the cover, the keys and the icon are tested alone.
    if (panel::kNextLevelCover.contains(x, y))
        return {PanelElement::Cover, 0};
    for (int k = 1; k <= 15; ++k)
        if (panel::KeyBox(k).contains(x, y))
            return {PanelElement::Key, k};
    if (panel::kAboutIcon.contains(x, y))
        return {PanelElement::Icon, 0};
    return {};
}

PanelElement ElementAtPosition(double x, double y)
{
    return ElementAt(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

PanelElement ClickedElement(const PanelElement& pressed, const PanelElement& released)
{
    if (pressed.kind != PanelElement::None && pressed == released)
        return pressed;
    return {};
}

PanelPointer PointerAfterMove(const PanelElement& element, bool armed, bool coverHand)
{
    PanelPointer pointer{coverHand, false};
    switch (element.kind) {
    case PanelElement::Key:
    case PanelElement::Icon:
        pointer.hand = true;
        break;
    case PanelElement::Cover:
        pointer.coverHand = armed;
        pointer.hand = armed;
        break;
    case PanelElement::None:
        break;
    }
    return pointer;
}

}  // namespace vantrel
