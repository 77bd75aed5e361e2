#pragma once

// Plays one embedded sound at a time on the default audio output. Starting a
// sound stops the one that plays. Everything runs on the UI thread. The audio
// layer is a module loaded on first need; without it every sound is silent.

#include "host/SoundLibrary.h"
#include "host/SoundOutput.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace vantrel {

class SoundPlayer {
public:
    // Looks for the output module in its usual places.
    SoundPlayer();
    // Looks for the output module at `modulePaths` only.
    explicit SoundPlayer(QStringList modulePaths);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Reads the module's sounds, loads the audio output and opens the audio
    // layer ahead of the first sound.
    void Preload(const QString& module);
    // Stops whatever plays, then starts the named sound from its beginning.
    // False when nothing plays: unknown name, no audio output module, no
    // device, or the device refused the stream.
    bool Play(const QString& module, const QString& name);
    void Stop();

private:
    // The output, loaded on the first call; null when there is none.
    SoundOutput* Output();

    SoundLibrary library_;
    std::optional<QStringList> modulePaths_;
    bool loadTried_ = false;
    std::unique_ptr<SoundOutput> output_;
};

}  // namespace vantrel
