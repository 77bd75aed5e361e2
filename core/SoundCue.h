#pragma once

namespace vantrel {

// The four moments the game makes a sound for.
enum class SoundCue {
    CueKeyClick,
    CueUnlocked,
    CueTimeOut,
    CueNextLevel,
};

}  // namespace vantrel
