#pragma once

#include "assets/images/generator/Canvas.h"

namespace vantrel::imagegen {

// The main window's background: the safe's control panel, 190 x 260 pixels
// in a 256-colour palette, with every region where the window expects it.
Canvas DrawPanelPicture();

}  // namespace vantrel::imagegen
