#include "host/SoundPlayer.h"

#include "host/SoundOutputModule.h"

#include <utility>

namespace vantrel {

SoundPlayer::SoundPlayer() = default;

SoundPlayer::SoundPlayer(QStringList modulePaths)
    : modulePaths_(std::move(modulePaths))
{
}

SoundPlayer::~SoundPlayer() = default;

SoundOutput* SoundPlayer::Output()
{
    if (!loadTried_) {
        loadTried_ = true;
        output_ = LoadSoundOutput(modulePaths_ ? *modulePaths_ : SoundOutputModulePaths());
    }
    return output_.get();
}

void SoundPlayer::Preload(const QString& module)
{
    library_.Load(module);
    // Loading the module and connecting to the sound server take a moment;
    // do it now rather than on the first key press.
    if (SoundOutput* output = Output())
        output->Prepare();
}

void SoundPlayer::Stop()
{
    if (output_)
        output_->Stop();
}

bool SoundPlayer::Play(const QString& module, const QString& name)
{
    const SoundClip* clip = library_.Find(module, name);
    if (!clip) {
        Stop();
        return false;
    }
    SoundOutput* output = Output();
    // The output stops what plays, then plays the clip's bytes, which the
    // library keeps alive.
    return output && output->Play(clip->pcm, clip->format);
}

}  // namespace vantrel
