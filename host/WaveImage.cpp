#include "host/WaveImage.h"

#include <algorithm>
#include <cstring>

namespace vantrel {

namespace {

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8
           | static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool IdAt(std::span<const std::uint8_t> b, std::size_t at, const char* id)
{
    return std::memcmp(b.data() + at, id, 4) == 0;
}

}  // namespace

std::optional<WaveImage> ParseWaveImage(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 12 || !IdAt(bytes, 0, "RIFF") || !IdAt(bytes, 8, "WAVE"))
        return std::nullopt;
    // Everything past the RIFF length is ignored.
    const std::size_t end = std::min<std::size_t>(bytes.size(), std::size_t{U32(bytes, 4)} + 8);
    const auto image = bytes.first(end);

    bool haveFormat = false;
    bool haveData = false;
    WaveImage result;
    for (std::size_t at = 12; at + 8 <= end;) {
        const std::size_t size = U32(image, at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = std::min(size, end - body);
        // The first format and the first data chunk count; a second one of
        // either is not read.
        if (IdAt(image, at, "fmt ") && available >= 16 && !haveFormat) {
            if (U16(image, body) != 1)
                return std::nullopt;  // not PCM
            result.channels = U16(image, body + 2);
            result.sampleRate = static_cast<int>(U32(image, body + 4));
            result.bitsPerSample = U16(image, body + 14);
            haveFormat = true;
        } else if (IdAt(image, at, "data") && !haveData) {
            result.samples = image.subspan(body, available);
            haveData = true;
        }
        // Chunks are aligned to even offsets. A chunk that claims to reach
        // past the end is the last one.
        if (size >= end - body)
            break;
        at = body + size + (size % 2);
    }
    const bool supported = (result.channels == 1 || result.channels == 2)
                           && (result.bitsPerSample == 8 || result.bitsPerSample == 16) && result.sampleRate > 0;
    if (!haveFormat || !haveData || !supported)
        return std::nullopt;
    // Whole frames only.
    const std::size_t frame = static_cast<std::size_t>(result.channels * result.bitsPerSample / 8);
    result.samples = result.samples.first(result.samples.size() / frame * frame);
    if (result.samples.empty())
        return std::nullopt;
    return result;
}

}  // namespace vantrel
