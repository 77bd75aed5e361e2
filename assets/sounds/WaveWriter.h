#pragma once

// Builds RIFF WAVE images of mono PCM -- 8-bit unsigned samples, or 16-bit
// signed little-endian ones -- with optional chunks after the sample data.

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::sounds {

using Bytes = std::vector<std::uint8_t>;

struct RiffChunk {
    std::string id;  // four characters
    Bytes body;      // without the fill byte; the writer adds it when odd
};

// The whole image: "RIFF" header, "fmt ", "data", then `trailing` in order.
// `samples` holds the sample data as stored, `bitsPerSample` (8 or 16) bits a sample.
Bytes BuildWaveImage(std::uint32_t sampleRate, const Bytes& samples, const std::vector<RiffChunk>& trailing,
                     std::uint16_t bitsPerSample = 8);

// A "LIST" chunk of type "INFO" holding one creation date ("ICRD").
RiffChunk CreationDateChunk(const std::string& date);

// A 60-byte "smpl" chunk with one forward loop over [loopStart, loopEnd].
RiffChunk SamplerChunk(std::uint32_t sampleRate, std::uint32_t loopStart, std::uint32_t loopEnd);

// Appends little-endian integers.
void PutU16(Bytes& out, std::uint16_t value);
void PutU32(Bytes& out, std::uint32_t value);

}  // namespace vantrel::sounds
