#pragma once

// The web edition's order of events, in plain C++ (built natively for the
// tests as well as for the page). Every input the page receives -- a click,
// a key, a countdown tick, the closing of a box -- is posted here in the
// order it arrived. When no event is running it runs at once. While one runs
// (the page's one thread is then inside the core, or the core is inside a
// pump or a modal box), it waits. A pump runs, in arrival order and each to
// its end, exactly the events that arrived before the pump began; those that
// arrive during it wait for a later pump or for the end of the running event.
// Nested pumps take from the same queue, so events always start in the order
// they arrived.

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace vantrel::web {

class EventQueue {
public:
    using Event = std::function<void()>;

    // An input has arrived: it waits behind those that came before it.
    void Post(Event event) { waiting_.push_back({next_++, std::move(event)}); }

    // Runs the waiting events one after another until none is left. The top
    // level of the page calls this after posting an input; it does nothing
    // while an event is already running (the running event's pumps and the
    // end of it take care of what waits).
    void RunAll()
    {
        if (depth_ > 0)
            return;
        while (!waiting_.empty())
            RunFront();
    }

    // The pump: runs the events that arrived before this call, in order.
    void RunWaiting()
    {
        const std::uint64_t limit = next_;
        while (!waiting_.empty() && waiting_.front().seq < limit)
            RunFront();
    }

    bool Running() const { return depth_ > 0; }
    std::size_t Waiting() const { return waiting_.size(); }
    std::uint64_t NextSequence() const { return next_; }
    std::uint64_t FrontSequence() const { return waiting_.empty() ? next_ : waiting_.front().seq; }

private:
    struct Entry {
        std::uint64_t seq;
        Event event;
    };

    void RunFront()
    {
        Entry entry = std::move(waiting_.front());
        waiting_.pop_front();
        Run(entry.event);
    }

    void Run(const Event& event)
    {
        ++depth_;
        try {
            event();
        } catch (...) {
            --depth_;
            throw;
        }
        --depth_;
    }

    std::deque<Entry> waiting_;
    std::uint64_t next_ = 0;
    int depth_ = 0;
};

}  // namespace vantrel::web
