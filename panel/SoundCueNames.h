#pragma once

// Which generated sound each SoundCue plays: plain C++, shared by the
// desktop's cue table (main_window/SoundCueTable.h) and the web edition.

#include "core/SoundCue.h"
#include "design/SoundNames.h"

#include <array>
#include <string>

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

// The sound name of `cue`.
inline const char* SoundNameOf(SoundCue cue)
{
    for (const SoundCueEntry& entry : kSoundCueTable) {
        if (entry.cue == cue)
            return entry.soundName;
    }
    return "";
}

// The generated sound file `cue` plays, matched ignoring case as the
// desktop's resource lookup matches it; empty when there is none.
std::string SoundResource(SoundCue cue);

}  // namespace vantrel
