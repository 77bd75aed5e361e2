#pragma once

// Which embedded sound each SoundCue plays, and how it is asked for.

#include "core/SoundCue.h"
#include "panel/HostServices.h"
#include "panel/SoundCueNames.h"

namespace vantrel {

// An embedded sound, no default sound in its place, and return at once.
inline constexpr unsigned kSoundCueFlags = kSndResource | kSndNoDefault | kSndAsync;

// Starts the cue's sound from the program's own sound module. Never reports
// anything: a sound that cannot play stays silent.
void PlayCue(HostServices& host, SoundCue cue) noexcept;

}  // namespace vantrel
