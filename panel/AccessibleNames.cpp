/*
 * Builds the names a screen reader is given, from fixed captions plus the key's number or the
 * level's text.
 */
#include "panel/AccessibleNames.h"

#include "design/Captions.h"

namespace vantrel {

std::string AccessibleName(const PanelElement& element)
{
    switch (element.kind) {
    case PanelElement::Key:
        return std::string(design::kKeyNamePrefix) + std::to_string(element.key);
    case PanelElement::Cover:
        return std::string(design::kNextLevelName);
    case PanelElement::Icon:
        return std::string(design::kAboutIconName);
    case PanelElement::None:
        break;
    }
    // An element of kind None ends up here and gets an empty name.
    return {};
}

std::string LevelAccessibleName(const std::string& levelText)
{
    return std::string(design::kLevelNamePrefix) + levelText;
}

}  // namespace vantrel
