// The web edition's order of events (web/EventQueue.h): input runs at once
// when nothing runs, waits while something does, and a pump runs exactly
// what arrived before it, in arrival order; a pump that takes no input runs
// the ticks alone and leaves the input waiting in its order.

#include "web/EventQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::web {
namespace {

TEST(EventQueueTest, InputRunsAtOnceWhenNothingRuns)
{
    EventQueue queue;
    std::vector<std::string> ran;
    queue.Post([&] { ran.push_back("a"); });
    queue.RunAll();
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    EXPECT_EQ(queue.Waiting(), 0u);
}

TEST(EventQueueTest, InputThatArrivesDuringAnEventWaitsForItsEnd)
{
    EventQueue queue;
    std::vector<std::string> ran;
    queue.Post([&] {
        ran.push_back("a start");
        queue.Post([&] { ran.push_back("b"); });
        queue.RunAll();  // the page's top level while "a" runs: does nothing
        ran.push_back("a end");
    });
    queue.RunAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"a start", "a end", "b"}));
}

TEST(EventQueueTest, APumpRunsWhatArrivedBeforeItEachToItsEnd)
{
    EventQueue queue;
    std::vector<std::string> ran;
    queue.Post([&] {
        ran.push_back("a start");
        queue.Post([&] {
            ran.push_back("b start");
            queue.Post([&] { ran.push_back("c"); });  // arrives during b: not for this pump
            ran.push_back("b end");
        });
        queue.RunWaiting();
        ran.push_back("a end");
    });
    queue.RunAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"a start", "b start", "b end", "a end", "c"}));
}

TEST(EventQueueTest, NestedPumpsTakeFromTheFrontSoEventsStartInArrivalOrder)
{
    EventQueue queue;
    std::vector<std::string> started;
    // a pumps; b and c wait there; b pumps itself, d arrives during b's
    // pump's turn: d must not start before c.
    queue.Post([&] {
        started.push_back("a");
        queue.Post([&] {
            started.push_back("b");
            queue.RunWaiting();  // takes c: it arrived before this pump
            queue.Post([&] { started.push_back("d"); });
            queue.RunWaiting();  // takes d
        });
        queue.Post([&] { started.push_back("c"); });
        queue.RunWaiting();
    });
    queue.RunAll();
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(EventQueueTest, AnEmptyPumpDoesNothing)
{
    EventQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        queue.RunWaiting();
        queue.RunWaiting();
    });
    queue.RunAll();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(queue.Running());
}

TEST(EventQueueTest, APumpWithoutInputRunsTheTicksPastTheWaitingInput)
{
    using Kind = EventQueue::Kind;
    EventQueue queue;
    std::vector<std::string> ran;
    const auto note = [&](const char* what) { return [&ran, what] { ran.push_back(what); }; };
    queue.Post([&] {
        ran.push_back("a start");
        queue.Post(note("click 1"));
        queue.Post(note("tick 1"), Kind::Tick);
        queue.Post(note("key"));
        queue.Post(note("tick 2"), Kind::Tick);
        queue.Post(note("click 2"));
        queue.RunWaitingTicks();
        EXPECT_EQ(queue.WaitingInput(), 3u);
        queue.Post(note("tick 3"), Kind::Tick);  // arrives after the pump: not for it
        queue.RunWaitingTicks();                 // the next one takes it
        queue.Post(note("tick 4"), Kind::Tick);
        ran.push_back("a end");
    });
    queue.RunAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"a start", "tick 1", "tick 2", "tick 3", "a end", "click 1", "key",
                                             "click 2", "tick 4"}));
    EXPECT_EQ(queue.Waiting(), 0u);
}

TEST(EventQueueTest, InputADeepPumpLeftRunsInTheShallowerPumpInArrivalOrder)
{
    using Kind = EventQueue::Kind;
    EventQueue queue;
    std::vector<std::string> ran;
    // a pumps; b, c and a tick wait there. b's own pump is too deep for
    // input: it runs the tick and leaves c, which a's pump runs after b.
    queue.Post([&] {
        ran.push_back("a");
        queue.Post([&] {
            ran.push_back("b start");
            queue.RunWaitingTicks();
            ran.push_back("b end");
        });
        queue.Post([&] { ran.push_back("c"); });
        queue.Post([&] { ran.push_back("tick"); }, Kind::Tick);
        queue.RunWaiting();
        ran.push_back("a end");
    });
    queue.RunAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b start", "tick", "b end", "c", "a end"}));
}

TEST(EventQueueTest, EveryPumpTakesTicksAndInputInOneArrivalOrder)
{
    using Kind = EventQueue::Kind;
    EventQueue queue;
    std::vector<std::string> ran;
    const auto note = [&](const char* what) { return [&ran, what] { ran.push_back(what); }; };
    queue.Post([&] {
        queue.Post(note("tick 1"), Kind::Tick);
        queue.Post(note("click 1"));
        queue.Post(note("tick 2"), Kind::Tick);
        queue.Post(note("tick 3"), Kind::Tick);
        queue.Post(note("click 2"));
        queue.RunWaiting();
    });
    queue.RunAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"tick 1", "click 1", "tick 2", "tick 3", "click 2"}));
}

TEST(EventQueueTest, AnEventThatThrowsLeavesTheQueueUsable)
{
    EventQueue queue;
    int runs = 0;
    queue.Post([] { throw 1; });
    queue.Post([&] { ++runs; });
    EXPECT_THROW(queue.RunAll(), int);
    EXPECT_FALSE(queue.Running());
    queue.RunAll();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace vantrel::web
