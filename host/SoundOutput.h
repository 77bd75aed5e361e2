#pragma once

// The audio device as the sound player sees it. The implementation lives in
// a module the player loads the first time it needs it (SoundOutputModule.h),
// so the program itself does not link the audio libraries and starts without
// them.

#include <QByteArray>

namespace vantrel {

// Interleaved PCM: 8-bit unsigned or 16-bit signed samples.
struct PcmFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;

    // Whole frames only, so that what follows stays aligned.
    qsizetype BytesForMs(int ms) const
    {
        const qsizetype frames = static_cast<qsizetype>(sampleRate) * ms / 1000;
        return frames * channels * (bitsPerSample / 8);
    }
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Connects to the sound server ahead of the first sound.
    virtual void Prepare() = 0;
    // Stops what plays, then starts `pcm` from its beginning and returns at
    // once, without waiting for the sound server. False when nothing plays:
    // no server, or one that does not answer or refuses the stream.
    virtual bool Play(const QByteArray& pcm, const PcmFormat& format) = 0;
    virtual void Stop() = 0;
};

// Changes whenever SoundOutput or PcmFormat does, so that a module built
// against another layout is refused.
inline constexpr int kSoundOutputVersion = 1;

// The module's one export, looked up by this name.
inline constexpr const char* kCreateSoundOutputSymbol = "vantrel_create_sound_output";
// A new output owned by the caller, or null when `version` is not the
// module's.
using CreateSoundOutputFunction = SoundOutput* (*)(int version);

}  // namespace vantrel
