#pragma once

// Countdown ticks given by the test, when it asks for them: no waiting for a
// real second.

#include "panel/TickSource.h"

#include <functional>

namespace vantrel::testing {

class ManualTickSource : public TickSource {
public:
    void Start() override { active_ = true; }
    void Stop() override { active_ = false; }
    bool Active() const override { return active_; }
    void OnTick(std::function<void()> tick) override { tick_ = std::move(tick); }

    // One tick, as the running timer would give it; none while stopped.
    // True when it ticked.
    bool Tick()
    {
        if (!active_ || !tick_)
            return false;
        tick_();
        return true;
    }

private:
    bool active_ = false;
    std::function<void()> tick_;
};

}  // namespace vantrel::testing
