#include "assets/sounds/WaveWriter.h"

namespace vantrel::sounds {

void PutU16(Bytes& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(Bytes& out, std::uint32_t value)
{
    PutU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    PutU16(out, static_cast<std::uint16_t>(value >> 16));
}

namespace {

void PutId(Bytes& out, const std::string& id)
{
    out.insert(out.end(), id.begin(), id.end());
}

// Chunk header, body and, for an odd body, one zero fill byte.
void PutChunk(Bytes& out, const RiffChunk& chunk)
{
    PutId(out, chunk.id);
    PutU32(out, static_cast<std::uint32_t>(chunk.body.size()));
    out.insert(out.end(), chunk.body.begin(), chunk.body.end());
    if (chunk.body.size() % 2 != 0)
        out.push_back(0);
}

}  // namespace

Bytes BuildWaveImage(std::uint32_t sampleRate, const Bytes& samples, const std::vector<RiffChunk>& trailing,
                     std::uint16_t bitsPerSample)
{
    const std::uint16_t blockAlign = bitsPerSample / 8;
    RiffChunk format{"fmt ", {}};
    PutU16(format.body, 1);  // PCM
    PutU16(format.body, 1);  // mono
    PutU32(format.body, sampleRate);
    PutU32(format.body, sampleRate * blockAlign);  // bytes per second
    PutU16(format.body, blockAlign);               // bytes a sample
    PutU16(format.body, bitsPerSample);

    Bytes body;
    PutId(body, "WAVE");
    PutChunk(body, format);
    PutChunk(body, RiffChunk{"data", samples});
    for (const RiffChunk& chunk : trailing)
        PutChunk(body, chunk);

    Bytes image;
    PutId(image, "RIFF");
    PutU32(image, static_cast<std::uint32_t>(body.size()));
    image.insert(image.end(), body.begin(), body.end());
    return image;
}

RiffChunk CreationDateChunk(const std::string& date)
{
    RiffChunk created{"ICRD", Bytes(date.begin(), date.end())};
    created.body.push_back(0);  // the text is NUL-terminated

    RiffChunk list{"LIST", {}};
    PutId(list.body, "INFO");
    PutChunk(list.body, created);
    return list;
}

RiffChunk SamplerChunk(std::uint32_t sampleRate, std::uint32_t loopStart, std::uint32_t loopEnd)
{
    RiffChunk sampler{"smpl", {}};
    Bytes& b = sampler.body;
    PutU32(b, 0);                         // manufacturer
    PutU32(b, 0);                         // product
    PutU32(b, 1000000000u / sampleRate);  // sample period in nanoseconds
    PutU32(b, 60);                        // unity note: middle C
    PutU32(b, 0);                         // pitch fraction
    PutU32(b, 0);                         // SMPTE format
    PutU32(b, 0);                         // SMPTE offset
    PutU32(b, 1);                         // one loop
    PutU32(b, 0);                         // no sampler-specific data
    PutU32(b, 0);                         // loop: cue point id
    PutU32(b, 0);                         // loop: forward
    PutU32(b, loopStart);
    PutU32(b, loopEnd);
    PutU32(b, 0);  // loop: fraction
    PutU32(b, 0);  // loop: play count (endless)
    return sampler;
}

}  // namespace vantrel::sounds
