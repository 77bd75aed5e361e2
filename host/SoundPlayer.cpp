#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace vantrel {

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer()
{
    Stop();
}

void SoundPlayer::Preload(const QString& module)
{
    library_.Load(module);
    // Connecting to the sound server takes a moment; do it now rather than
    // on the first key press.
    QMediaDevices::defaultAudioOutput();
}

void SoundPlayer::Stop()
{
    if (sink_)
        sink_->stop();
    sink_.reset();
    source_.reset();
}

bool SoundPlayer::Play(const QString& module, const QString& name)
{
    Stop();
    const SoundClip* clip = library_.Find(module, name);
    if (!clip)
        return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;

    // The buffer shares the clip's bytes; the library keeps them alive.
    source_ = std::make_unique<QBuffer>();
    source_->setData(clip->pcm);
    source_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, clip->format);
    sink_->start(source_.get());
    if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
        Stop();
        return false;
    }
    return true;
}

} // namespace vantrel
