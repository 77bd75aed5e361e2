// The sound output module: plays PCM through Qt Multimedia's QAudioSink on
// the default audio output, one sound at a time, fed from memory.
//
// Re-entry. Qt 6.4's PulseAudio sink runs the event loop while a stream is
// opened, stopped or torn down, so a click that waits in the queue can be
// delivered inside any sink call, and its key press asks for the next sound
// while this object is in the middle of changing its sinks. Therefore Play
// and Stop only record the newest request; a single driving loop, which is
// never re-entered, carries requests out one after another until none is
// left. A request that arrives while the loop is inside a sink call simply
// replaces the pending one (the newest sound wins, as one sound at a time
// wants), and the loop picks it up when the sink call returns. Only that loop
// creates, starts, stops or destroys sinks.
//
// Sinks are long-lived, one per sample format (the game has two), so a new
// sound normally costs a stop and a start, not a new stream object. A sink
// that fails, or whose device is no longer the default one, is destroyed by
// the loop and made anew for the next sound: when the sound server goes away
// and comes back, the next sound plays again.

#include "SoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtGlobal>

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace vantrel {
namespace {

class AudioSinkOutput final : public SoundOutput {
public:
    ~AudioSinkOutput() override
    {
        // Whatever the destruction of a sink lets run finds the loop busy
        // and only records a request that nobody carries out any more.
        driving_ = true;
        pending_.reset();
        for (auto& [key, voice] : voices_)
            DropSink(voice);
    }

    void Prepare() override { QMediaDevices::defaultAudioOutput(); }

    // True when the sound started, or was handed to the loop that is busy
    // further up the stack (it starts as soon as that loop is free again).
    bool Play(const QByteArray& pcm, const PcmFormat& format) override
    {
        pending_ = Request{pcm, format, true};
        if (driving_)
            return true;
        return Drive();
    }

    void Stop() override
    {
        pending_ = Request{};
        if (!driving_)
            Drive();
    }

private:
    struct Request {
        QByteArray pcm;
        PcmFormat format;
        bool play = false;
    };
    using FormatKey = std::tuple<int, int, int>;
    struct Voice {
        std::unique_ptr<QAudioSink> sink;
        std::unique_ptr<QBuffer> source;  // what the sink reads; lives as long as it plays
        QByteArray deviceId;
    };

    static FormatKey KeyOf(const PcmFormat& f) { return {f.sampleRate, f.channels, f.bitsPerSample}; }

    // Carries out requests until none is left; the result is that of the
    // last sound started.
    bool Drive()
    {
        driving_ = true;
        bool playing = false;
        while (pending_) {
            const Request request = std::move(*pending_);
            pending_.reset();
            StopAll();
            if (pending_ || !request.play)
                continue;  // a newer request came in meanwhile: it wins
            playing = Start(request);
        }
        driving_ = false;
        return playing;
    }

    void StopAll()
    {
        for (auto& [key, voice] : voices_) {
            if (voice.sink && voice.sink->state() != QAudio::StoppedState)
                voice.sink->stop();  // may run the event loop
        }
    }

    // Voices are never erased, so the reference stays good across the sink
    // calls; only this loop adds them, and it is not re-entered.
    bool Start(const Request& request)
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        Voice& voice = voices_[KeyOf(request.format)];
        if (voice.sink && (device.isNull() || voice.deviceId != device.id()))
            DropSink(voice);  // the default output changed or went away
        if (device.isNull())
            return false;
        if (!voice.sink) {
            QAudioFormat audioFormat;
            audioFormat.setSampleRate(request.format.sampleRate);
            audioFormat.setChannelCount(request.format.channels);
            audioFormat.setSampleFormat(request.format.bitsPerSample == 8 ? QAudioFormat::UInt8
                                                                          : QAudioFormat::Int16);
            voice.sink = std::make_unique<QAudioSink>(device, audioFormat);
            voice.deviceId = device.id();
        }
        // The sink is stopped, so it no longer reads the old source.
        voice.source = std::make_unique<QBuffer>();
        voice.source->setData(request.pcm);
        voice.source->open(QIODevice::ReadOnly);
        voice.sink->start(voice.source.get());  // may run the event loop
        if (voice.sink->error() != QAudio::NoError || voice.sink->state() == QAudio::StoppedState) {
            DropSink(voice);  // made anew next time, so a returning server is found
            return false;
        }
        return true;
    }

    // Destroys a voice's sink, then its source. The sink is moved out first,
    // so what runs during its destruction sees no half-destroyed voice.
    static void DropSink(Voice& voice)
    {
        std::unique_ptr<QAudioSink> sink = std::move(voice.sink);
        std::unique_ptr<QBuffer> source = std::move(voice.source);
        voice.deviceId.clear();
        sink.reset();  // may run the event loop
    }

    std::map<FormatKey, Voice> voices_;
    std::optional<Request> pending_;
    bool driving_ = false;
};

} // namespace
} // namespace vantrel

extern "C" Q_DECL_EXPORT vantrel::SoundOutput* vantrel_create_sound_output(int version)
{
    if (version != vantrel::kSoundOutputVersion)
        return nullptr;
    return new vantrel::AudioSinkOutput;
}
