#pragma once

// How deep event pumps nest and still take the player's input, for both
// editions. A waiting click runs nested inside the pump that finds it and
// pumps again itself, so a pile of queued input would nest without end and
// exhaust the stack (the desktop's own, the page's Asyncify stack). A pump
// deeper than kMaxDepth still repaints, gives the window system its turn and
// runs timer ticks, but leaves input (clicks, keys, a box's close) waiting,
// in arrival order, for a shallower pump or the top level.
//
// A modal box's own loop is no pump: it takes its close at any depth.

namespace vantrel {

class PumpNesting {
public:
    // A player's own clicks nest a level or two; 16 is far beyond what a
    // hand reaches, and far below what either stack holds.
    static constexpr int kMaxDepth = 16;

    // One pump, for as long as it runs.
    class Scope {
    public:
        explicit Scope(PumpNesting& nesting)
            : nesting_(nesting),
              depth_(++nesting.depth_)
        {
        }
        ~Scope() { --nesting_.depth_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        // Whether this pump may run the input that waits.
        bool TakesInput() const { return depth_ <= kMaxDepth; }
        // 1 for a pump that no other pump runs inside.
        int Depth() const { return depth_; }

    private:
        PumpNesting& nesting_;
        int depth_;
    };

    // The pumps running now, one inside the other.
    int Depth() const { return depth_; }

private:
    int depth_ = 0;
};

}  // namespace vantrel
