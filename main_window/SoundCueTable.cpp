#include "main_window/SoundCueTable.h"

namespace vantrel {

void PlayCue(HostServices& host, SoundCue cue) noexcept
{
    try {
        host.PlayResourceSound(QString::fromLatin1(SoundNameOf(cue)), host.GetAppInfo().soundModule, kSoundCueFlags);
    } catch (...) {  // NOLINT(bugprone-empty-catch): a sound is never worth stopping the game for
    }
}

}  // namespace vantrel
