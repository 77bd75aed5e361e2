#pragma once

// How a cursor picture is stored: a small palette image whose colours say
// what each pixel does on the screen. The generator writes these colours
// and the loader turns them back into a cursor's bitmap and mask. The hot
// spot travels in the picture's "HotSpot" text as "x,y".

#include <cstdint>

namespace vantrel::assets::cursor {

inline constexpr std::uint32_t kTransparent = 0x00000000;  // screen shows through
inline constexpr std::uint32_t kBlack = 0xff000000;
inline constexpr std::uint32_t kWhite = 0xffffffff;
inline constexpr std::uint32_t kInvert = 0xffff00ff;  // screen colour inverted
inline constexpr const char* kHotSpotKey = "HotSpot";

}  // namespace vantrel::assets::cursor
