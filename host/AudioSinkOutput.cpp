// The sound output module: plays PCM through Qt Multimedia's QAudioSink on
// the default audio output, one sound at a time, fed from memory.

#include "SoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtGlobal>

#include <memory>

namespace vantrel {
namespace {

class AudioSinkOutput final : public SoundOutput {
public:
    ~AudioSinkOutput() override { Stop(); }

    void Prepare() override { QMediaDevices::defaultAudioOutput(); }

    bool Play(const QByteArray& pcm, const PcmFormat& format) override
    {
        Stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QAudioFormat audioFormat;
        audioFormat.setSampleRate(format.sampleRate);
        audioFormat.setChannelCount(format.channels);
        audioFormat.setSampleFormat(format.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);

        source_ = std::make_unique<QBuffer>();
        source_->setData(pcm);
        source_->open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, audioFormat);
        sink_->start(source_.get());
        if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
            Stop();
            return false;
        }
        return true;
    }

    void Stop() override
    {
        if (sink_)
            sink_->stop();
        sink_.reset();
        source_.reset();
    }

private:
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> source_;
};

} // namespace
} // namespace vantrel

extern "C" Q_DECL_EXPORT vantrel::SoundOutput* vantrel_create_sound_output(int version)
{
    if (version != vantrel::kSoundOutputVersion)
        return nullptr;
    return new vantrel::AudioSinkOutput;
}
