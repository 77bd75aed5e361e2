#include "core/RandomSource.h"

#include <utility>

namespace vantrel {

RandomSource::RandomSource(Clock clock)
    : clock_(std::move(clock))
{
    Seed(0);
}

void RandomSource::SeedFromClock()
{
    Seed(clock_ ? clock_() : 0);
}

void RandomSource::Seed(std::uint64_t seed)
{
    state_ = seed;
}

float RandomSource::Next()
{
    // splitmix64: every seed, 0 included, gives a well-mixed sequence.
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fill a float's mantissa exactly: 0 <= r <= 1 - 2^-24.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

}  // namespace vantrel
