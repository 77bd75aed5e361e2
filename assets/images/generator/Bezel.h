#pragma once

#include "assets/images/generator/Canvas.h"

namespace vantrel::imagegen {

// Draws the panel's metal frame: a rounded, bevelled ring lit from the top
// left, antialiased against the black around and inside it. Integer maths
// only, so every machine produces the same pixels.
void DrawBezel(Canvas& canvas);

}  // namespace vantrel::imagegen
