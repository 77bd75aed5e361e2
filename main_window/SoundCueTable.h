#pragma once

// Which embedded sound each SoundCue plays, and how it is asked for.

#include "HostServices.h"
#include "SoundCue.h"
#include "SoundNames.h"

#include <array>

namespace vantrel {

struct SoundCueEntry {
    SoundCue cue;
    const char* soundName;  // the resource name, matched ignoring case
};

inline constexpr std::array<SoundCueEntry, 4> kSoundCueTable{{
    {SoundCue::CueNextLevel, design::kSoundNames[0].asked},
    {SoundCue::CueUnlocked, design::kSoundNames[1].asked},
    {SoundCue::CueTimeOut, design::kSoundNames[2].asked},
    {SoundCue::CueKeyClick, design::kSoundNames[3].asked},
}};

// An embedded sound, no default sound in its place, and return at once.
inline constexpr unsigned kSoundCueFlags = kSndResource | kSndNoDefault | kSndAsync;

// The sound name of `cue`.
const char* SoundNameOf(SoundCue cue);

// Starts the cue's sound from the program's own sound module. Never reports
// anything: a sound that cannot play stays silent.
void PlayCue(HostServices& host, SoundCue cue) noexcept;

}  // namespace vantrel
