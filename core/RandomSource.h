#pragma once

#include <cstdint>
#include <functional>

namespace vantrel {

// The game's one sequence of uniform single-precision numbers in [0, 1),
// shared by the deal and the random rule steps. The core never reads a clock
// itself: the front end hands in the time-of-day source used for the seed.
class RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;

    explicit RandomSource(Clock clock = {});
    virtual ~RandomSource() = default;

    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;

    // Seeds from the clock handed in at construction (seed 0 without one).
    virtual void SeedFromClock();
    void Seed(std::uint64_t seed);

    // Next value r with 0 <= r < 1.
    virtual float Next();

private:
    Clock clock_;
    std::uint64_t state_ = 0;
};

}  // namespace vantrel
