#pragma once

// Helpers for the small hand-drawn pictures (icons and cursors): rows of
// letters, each letter one colour of the classic 16-colour palette.

#include "assets/images/generator/Canvas.h"

#include <string_view>
#include <vector>

namespace vantrel::imagegen {

// '.' is transparent; K black, R maroon, G green, O olive, N navy,
// P purple, T teal, S silver, D grey, r red, g lime, Y yellow, B blue,
// M fuchsia, C aqua, W white.
Canvas CanvasFromArt(const std::vector<std::string_view>& rows);

// Palette index of one of the letters above in a canvas made from art.
std::uint8_t ArtInk(Canvas& canvas, char letter);

// Nearest-neighbour enlargement by an integer factor.
Canvas ScaleUp(const Canvas& source, int factor);

}  // namespace vantrel::imagegen
