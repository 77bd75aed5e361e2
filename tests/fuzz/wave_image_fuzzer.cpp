// libFuzzer target for the WAVE reader, the one reader of binary input: any
// bytes give either nothing or a format it can play, with samples that lie
// inside the input.

#include "host/WaveImage.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const auto wave = vantrel::ParseWaveImage(bytes);
    if (!wave)
        return 0;
    const bool formatOk = (wave->channels == 1 || wave->channels == 2)
                          && (wave->bitsPerSample == 8 || wave->bitsPerSample == 16) && wave->sampleRate > 0;
    const bool inside = !wave->samples.empty() && wave->samples.data() >= data
                        && wave->samples.data() + wave->samples.size() <= data + size;
    if (!formatOk || !inside) {
        std::fprintf(stderr, "bad image: %d channels, %d bits, %d Hz, samples %s\n", wave->channels,
                     wave->bitsPerSample, wave->sampleRate, inside ? "inside" : "outside the input");
        std::abort();
    }
    // Every sample byte is readable (the sanitizer checks each read).
    volatile unsigned sum = 0;
    for (const std::uint8_t b : wave->samples)
        sum = sum + b;
    return 0;
}
