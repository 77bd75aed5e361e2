#pragma once

// The web host's pump (web/EventQueue.h) in place of the core tests' plain
// queue (tests/core/CoreFakes.h, VANTREL_TEST_PUMP): the core's own event
// tests run again with the web edition's order of events.

#include "web/EventQueue.h"

#include <functional>
#include <utility>

namespace vantrel::testing {

class TestPump {
public:
    void push_back(std::function<void()> event) { queue_.Post(std::move(event)); }
    void RunWaiting() { queue_.RunWaiting(); }
    bool empty() const { return queue_.Waiting() == 0; }

private:
    web::EventQueue queue_;
};

}  // namespace vantrel::testing
