#pragma once

// A colour of the design as CSS and a web app's manifest write it.

#include "design/PanelLayout.h"

#include <cstdio>
#include <string>

namespace vantrel::web {

// "#rrggbb", lower case.
inline std::string CssColour(panel::Rgb c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

}  // namespace vantrel::web
