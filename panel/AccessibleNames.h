#pragma once

// The names assistive technology reads for the panel's parts, the same in
// both editions: "Key 7", "Security level: 3", "NEXT LEVEL", "About Vantrel".

#include "panel/PanelHitTest.h"

#include <string>

namespace vantrel {

// The name of a key, the cover or the icon; empty for None.
std::string AccessibleName(const PanelElement& element);
// The level display's name for the level text shown.
std::string LevelAccessibleName(const std::string& levelText);

}  // namespace vantrel
