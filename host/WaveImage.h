#pragma once

// Reads a RIFF WAVE image of PCM samples. Only the bytes the RIFF length
// covers are read: a resource may carry filler behind the image.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vantrel {

struct WaveImage {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;                  // 8 (unsigned) or 16 (signed)
    std::span<const std::uint8_t> samples;  // the "data" chunk, inside the input
};

// Empty when the bytes are not a RIFF WAVE image of 8- or 16-bit PCM with
// one or two channels, or have no sample data.
std::optional<WaveImage> ParseWaveImage(std::span<const std::uint8_t> bytes);

}  // namespace vantrel
