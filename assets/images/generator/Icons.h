#pragma once

#include "Canvas.h"

namespace vantrel::imagegen {

// The program's padlock icon, 32 x 32, and its hand-drawn 16 x 16 version.
Canvas DrawPadlock32();
Canvas DrawPadlock16();

// The page of text with a folded corner and a blue signature, 32 x 32.
Canvas DrawDocument();

}  // namespace vantrel::imagegen
