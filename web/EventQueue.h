#pragma once

// The web edition's order of events, in plain C++ (built natively for the
// tests as well as for the page). Every input the page receives -- a click,
// a key, the closing of a box -- and every countdown tick is posted here in
// the order it arrived. When no event is running it runs at once. While one
// runs (the page's one thread is then inside the core, or the core is inside
// a pump or a modal box), it waits. A pump runs, in arrival order and each to
// its end, exactly the events that arrived before the pump began; those that
// arrive during it wait for a later pump or for the end of the running event.
// Nested pumps take from the same queue, so events always start in the order
// they arrived. A pump nested too deep to take input (panel/PumpNesting.h)
// runs only the ticks among them: input keeps its order and waits.

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace vantrel::web {

class EventQueue {
public:
    using Event = std::function<void()>;
    enum class Kind { Input, Tick };

    // An event has arrived: it waits behind those that came before it.
    void Post(Event event, Kind kind = Kind::Input)
    {
        (kind == Kind::Tick ? ticks_ : inputs_).push_back({next_++, std::move(event)});
    }

    // Runs the waiting events one after another until none is left. The top
    // level of the page calls this after posting an input; it does nothing
    // while an event is already running (the running event's pumps and the
    // end of it take care of what waits).
    void RunAll()
    {
        if (depth_ > 0)
            return;
        while (Waiting() > 0)
            Run(Oldest());
    }

    // The pump: runs the events that arrived before this call, in order.
    void RunWaiting()
    {
        const std::uint64_t limit = next_;
        while (Waiting() > 0 && Oldest().front().seq < limit)
            Run(Oldest());
    }

    // A pump that takes no input: runs the ticks that arrived before this
    // call, in order, past the input that waits.
    void RunWaitingTicks()
    {
        const std::uint64_t limit = next_;
        while (!ticks_.empty() && ticks_.front().seq < limit)
            Run(ticks_);
    }

    bool Running() const { return depth_ > 0; }
    std::size_t Waiting() const { return inputs_.size() + ticks_.size(); }
    std::size_t WaitingInput() const { return inputs_.size(); }

private:
    struct Entry {
        std::uint64_t seq;
        Event event;
    };
    using Line = std::deque<Entry>;

    // The line whose front arrived first (one of them is not empty).
    Line& Oldest()
    {
        if (ticks_.empty())
            return inputs_;
        if (inputs_.empty())
            return ticks_;
        return ticks_.front().seq < inputs_.front().seq ? ticks_ : inputs_;
    }

    // Takes the front of `line` and runs it.
    void Run(Line& line)
    {
        Entry entry = std::move(line.front());
        line.pop_front();
        ++depth_;
        try {
            entry.event();
        } catch (...) {
            --depth_;
            throw;
        }
        --depth_;
    }

    Line inputs_;
    Line ticks_;
    std::uint64_t next_ = 0;
    int depth_ = 0;
};

}  // namespace vantrel::web
