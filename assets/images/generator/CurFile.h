#pragma once

// A Windows cursor file (.cur) of one monochrome picture: its AND and XOR
// masks make each pixel transparent, black, white or the screen inverted,
// the four colours of CursorColours.h.

#include "assets/images/generator/Cursors.h"

#include <QByteArray>

namespace vantrel::imagegen {

// The cursor enlarged `scale` times, pixel by pixel, its hot spot with it;
// an empty array for a colour the masks cannot say.
QByteArray CurFile(const CursorPicture& cursor, int scale);

}  // namespace vantrel::imagegen
