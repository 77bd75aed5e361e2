/*
 * Decodes the wave files of a folder once and keeps the clips by folder and upper-case name; a
 * lookup loads its folder first if needed.
 */
#include "host/SoundLibrary.h"

#include "host/WaveImage.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace vantrel {

namespace {

std::optional<SoundClip> Decode(const QByteArray& bytes)
{
    const auto wave = ParseWaveImage(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    if (!wave)
        return std::nullopt;

    SoundClip clip;
    clip.format = PcmFormat{wave->sampleRate, wave->channels, wave->bitsPerSample};
    const bool eightBit = wave->bitsPerSample == 8;
    // Copies the samples, which still point into the file's bytes.
    clip.pcm = QByteArray(reinterpret_cast<const char*>(wave->samples.data()),
                          static_cast<qsizetype>(wave->samples.size()));
    clip.soundBytes = clip.pcm.size();
    // At 22050 Hz, mono, 16-bit, 250 ms is 5512 whole frames, or 11024 bytes.
    const qsizetype tail = clip.format.BytesForMs(SoundLibrary::kSilenceTailMs);
    // Unsigned 8-bit samples rest at 0x80, signed 16-bit ones at 0.
    clip.pcm.append(tail, eightBit ? char(0x80) : char(0));
    return clip;
}

}  // namespace

void SoundLibrary::Load(const QString& module)
{
    if (modules_.contains(module))
        return;
    // Creates the entry before reading, so even an empty or missing folder is not tried again.
    QHash<QString, SoundClip>& clips = modules_[module];
    const QDir folder(module);
    for (const QString& name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (auto clip = Decode(file.readAll()))
            clips.insert(name.toUpper(), *clip);
    }
}

const SoundClip* SoundLibrary::Find(const QString& module, const QString& name)
{
    Load(module);
    const auto& clips = modules_[module];
    const auto found = clips.constFind(name.toUpper());
    return found == clips.constEnd() ? nullptr : &found.value();
}

}  // namespace vantrel
