#include "SoundCueTable.h"

namespace vantrel {

void PlayCue(HostServices& host, SoundCue cue) noexcept
{
    try {
        host.PlayResourceSound(QString::fromLatin1(SoundNameOf(cue)), host.GetAppInfo().soundModule, kSoundCueFlags);
    } catch (...) {
        // A sound is never worth stopping the game for.
    }
}

}  // namespace vantrel
