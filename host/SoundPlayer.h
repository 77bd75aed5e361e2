#pragma once

// Plays one embedded sound at a time on the default audio output. Starting a
// sound stops the one that plays. Everything runs on the UI thread; the
// device is fed from memory by Qt's audio layer.

#include "SoundLibrary.h"

#include <QBuffer>

#include <memory>

class QAudioSink;

namespace vantrel {

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Reads the module's sounds and opens the audio layer ahead of the
    // first sound.
    void Preload(const QString& module);
    // Stops whatever plays, then starts the named sound from its beginning.
    // False when nothing plays: unknown name, no device, or the device
    // refused the stream.
    bool Play(const QString& module, const QString& name);
    void Stop();

    SoundLibrary& Library() { return library_; }

private:
    SoundLibrary library_;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> source_;
};

} // namespace vantrel
