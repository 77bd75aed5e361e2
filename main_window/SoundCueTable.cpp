#include "main_window/SoundCueTable.h"

#include "design/Skipping.h"

namespace vantrel {

void PlayCue(HostServices& host, SoundCue cue) noexcept
{
    // A sound is never worth stopping the game for.
    Skipping([&] { host.PlayResourceSound(SoundNameOf(cue), host.GetAppInfo().soundModule, kSoundCueFlags); });
}

}  // namespace vantrel
