#pragma once

// Positions and sizes in the design are in twips (1/1440 inch); at the
// standard 96 dots per inch a pixel is 15 of them.

namespace vantrel::design {

inline constexpr int kTwipsPerPixel = 15;

}  // namespace vantrel::design
