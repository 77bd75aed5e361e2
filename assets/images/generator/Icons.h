#pragma once

#include "assets/images/generator/Canvas.h"

namespace vantrel::imagegen {

// The program's padlock icon, 32 x 32, and its hand-drawn 16 x 16 version.
Canvas DrawPadlock32();
Canvas DrawPadlock16();

// The web app's maskable icon, 512 x 512: the padlock enlarged ten times in
// the middle of a square filled to its edges with `backdrop`, so that all of
// the padlock lies inside the central circle (80% of the width) that every
// launcher's mask keeps.
Canvas DrawMaskablePadlock(QRgb backdrop);

// The page of text with a folded corner and a blue signature, 32 x 32.
Canvas DrawDocument();

}  // namespace vantrel::imagegen
