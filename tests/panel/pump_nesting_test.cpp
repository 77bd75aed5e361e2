// How deep pumps nest and still take input (panel/PumpNesting.h), the rule
// both editions' pumps follow: every pump counts, the first kMaxDepth of them
// one inside the other take input, a deeper one does not, and the depth comes
// back as each pump ends, by return or by exception.

#include "panel/PumpNesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vantrel {
namespace {

constexpr int kMax = PumpNesting::kMaxDepth;

// Pumps `levels` deep, one inside the other; returns what each one, from the
// outermost in, was told and saw.
struct Seen {
    bool takesInput;
    int depth;
    int nestingDepth;
};
std::vector<Seen> Nest(PumpNesting& nesting, int levels)
{
    std::vector<Seen> seen;
    std::function<void(int)> pump = [&](int left) {
        if (left == 0)
            return;
        const PumpNesting::Scope scope(nesting);
        seen.push_back({scope.TakesInput(), scope.Depth(), nesting.Depth()});
        pump(left - 1);
    };
    pump(levels);
    return seen;
}

TEST(PumpNestingTest, TheFirstPumpsTakeInputAndDeeperOnesDoNot)
{
    ASSERT_GE(kMax, 2) << "a player's own clicks nest a level or two";
    const struct {
        int levels;
        int takingInput;  // how many of them, from the outermost in
    } cases[] = {
        {1, 1}, {2, 2}, {kMax - 1, kMax - 1}, {kMax, kMax}, {kMax + 1, kMax}, {kMax + 2, kMax}, {5000, kMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        PumpNesting nesting;
        const std::vector<Seen> seen = Nest(nesting, c.levels);
        ASSERT_EQ(static_cast<int>(seen.size()), c.levels);
        for (int i = 0; i < c.levels; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(seen[static_cast<std::size_t>(i)].takesInput, i < c.takingInput);
            EXPECT_EQ(seen[static_cast<std::size_t>(i)].depth, i + 1);
            EXPECT_EQ(seen[static_cast<std::size_t>(i)].nestingDepth, i + 1);
        }
        EXPECT_EQ(nesting.Depth(), 0) << "every pump gave its level back";
    }
}

TEST(PumpNestingTest, PumpsOneAfterAnotherStayShallow)
{
    PumpNesting nesting;
    for (int i = 0; i < 3 * kMax; ++i) {
        const PumpNesting::Scope scope(nesting);
        ASSERT_TRUE(scope.TakesInput()) << i;
        ASSERT_EQ(scope.Depth(), 1);
    }
}

TEST(PumpNestingTest, APumpLeftByAnExceptionGivesItsLevelBack)
{
    PumpNesting nesting;
    const PumpNesting::Scope outer(nesting);
    for (int i = 0; i < 2 * kMax; ++i) {
        try {
            const PumpNesting::Scope inner(nesting);
            throw std::runtime_error("an event failed inside the pump");
        } catch (const std::runtime_error&) {
        }
    }
    EXPECT_EQ(nesting.Depth(), 1);
    const PumpNesting::Scope next(nesting);
    EXPECT_EQ(next.Depth(), 2);
    EXPECT_TRUE(next.TakesInput());
}

TEST(PumpNestingTest, EachEditionCountsItsOwnPumps)
{
    PumpNesting deep, other;
    std::vector<std::unique_ptr<PumpNesting::Scope>> held;
    for (int i = 0; i <= kMax; ++i)
        held.push_back(std::make_unique<PumpNesting::Scope>(deep));
    ASSERT_FALSE(held.back()->TakesInput());
    const PumpNesting::Scope scope(other);
    EXPECT_TRUE(scope.TakesInput());
    EXPECT_EQ(other.Depth(), 1);
}

}  // namespace
}  // namespace vantrel
