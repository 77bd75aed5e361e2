#pragma once

// Where the countdown's ticks come from: something that, once started,
// calls back on each tick until it is stopped. The window uses a Qt timer
// (QtTickSource); a test can give ticks by hand.

#include <functional>

namespace vantrel {

class TickSource {
public:
    // Timer1's interval: a tick a second.
    static constexpr int kIntervalMs = 1000;

    virtual ~TickSource() = default;

    // Starting a running source does not restart its interval.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
    // Called on each tick while the source runs.
    virtual void OnTick(std::function<void()> tick) = 0;
};

}  // namespace vantrel
