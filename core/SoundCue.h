#pragma once

#include <cstdint>

namespace vantrel {

// The four moments the game makes a sound for.
enum class SoundCue : std::uint8_t {
    CueKeyClick,
    CueUnlocked,
    CueTimeOut,
    CueNextLevel,
};

}  // namespace vantrel
