#pragma once

// The embedded sounds of one resource folder (a "module", such as ":/sounds"),
// read and decoded on first use and kept for the life of the process.

#include "host/SoundOutput.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace vantrel {

struct SoundClip {
    PcmFormat format;
    QByteArray pcm;        // the samples, then silence (see kSilenceTail)
    qsizetype soundBytes;  // how much of `pcm` is the sound itself
};

class SoundLibrary {
public:
    // Silence handed to the device behind every sound. Some audio back ends
    // close the stream the moment the source runs dry and lose what is still
    // buffered, cutting a short sound; with the tail, only silence is lost.
    static constexpr int kSilenceTailMs = 250;

    // Reads every sound of the module; later calls do nothing.
    void Load(const QString& module);
    // The sound whose resource name equals `name` ignoring case, or nullptr.
    const SoundClip* Find(const QString& module, const QString& name);

private:
    QHash<QString, QHash<QString, SoundClip>> modules_;  // module -> upper-case name -> clip
};

}  // namespace vantrel
