#pragma once

// The countdown's ticks from a Qt timer: one every kIntervalMs, precise.

#include "panel/TickSource.h"

#include <QTimer>

namespace vantrel {

class QtTickSource : public TickSource {
public:
    QtTickSource();

    void Start() override;
    void Stop() override { timer_.stop(); }
    bool Active() const override { return timer_.isActive(); }
    void OnTick(std::function<void()> tick) override { tick_ = std::move(tick); }

private:
    QTimer timer_;
    std::function<void()> tick_;
};

}  // namespace vantrel
