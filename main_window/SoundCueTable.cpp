#include "SoundCueTable.h"

namespace vantrel {

const char* SoundNameOf(SoundCue cue)
{
    for (const SoundCueEntry& entry : kSoundCueTable) {
        if (entry.cue == cue)
            return entry.soundName;
    }
    return "";
}

void PlayCue(HostServices& host, SoundCue cue) noexcept
{
    try {
        host.PlayResourceSound(QString::fromLatin1(SoundNameOf(cue)), host.GetAppInfo().soundModule, kSoundCueFlags);
    } catch (...) {  // NOLINT(bugprone-empty-catch): a sound is never worth stopping the game for
    }
}

}  // namespace vantrel
