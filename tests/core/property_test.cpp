// Long random runs of events, with events nested inside pumps, keep the
// game's invariants at the end of every event, nested ones included.

#include "core/GameSession.h"
#include "core/RuleSetForLevel.h"
#include "core/RuleTables.h"
#include "tests/core/SessionState.h"
#include "tests/core/Solver.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>

namespace vantrel {
namespace {

// Remembers what the screen shows now, and runs nested events when pumped.
class MirrorView : public HostView {
public:
    void ShowLatches(const LatchBoard& b) override { shownBoard = b; }
    void ShowLevel(const std::string& t) override { shownLevel = t; }
    void ShowCountdown(const std::string& t) override { shownCountdown = t; }
    void ShowLockState(bool l) override { locked = l; }
    void ShowAccessBanner(bool v) override { banner = v; }
    void ShowNextLevelArmed(bool a) override { armed = a; }
    void SetCountdownTimer(bool r) override { timer = r; }
    void PlayCue(SoundCue) override {}
    void Beep() override {}
    void ShowMessage(const std::string&, MessageIcon, const std::string&) override { ++messages; }
    void PumpEvents() override
    {
        if (onPump)
            onPump();
    }

    LatchBoard shownBoard;
    std::string shownLevel, shownCountdown;
    bool locked = true, banner = false, armed = false, timer = false;
    int messages = 0;
    std::function<void()> onPump;
};

class PropertyTest : public ::testing::TestWithParam<unsigned> {
protected:
    PropertyTest()
        : rng(GetParam())
    {
        for (const RuleSet* set : {&rule_tables::NiVeL01, &rule_tables::NiVeL02, &rule_tables::NiVeL03,
                                   &rule_tables::NiVeL04, &rule_tables::NiVeL05, &rule_tables::NiVeL06})
            solvers.emplace(set, std::make_unique<testing::Solver>(*set));
    }

    void CheckInvariants(bool nested)
    {
        const int level = session.NiveL_AtuaL();
        ASSERT_GE(level, 1);
        ASSERT_LE(level, 25);
        // Zero only while the time-out tick that pumps is still running.
        ASSERT_GE(session.TeMPo_ResTanTe(), nested ? 0 : 1);
        ASSERT_LE(session.TeMPo_ResTanTe(), 200);
        ASSERT_EQ(view.locked, !view.banner) << "lock display and banner change together";
        if (!view.locked) {
            ASSERT_TRUE(session.PRoXiMo_ArMaDo()) << "Unlocked always comes with NEXT LEVEL armed";
        }
        ASSERT_EQ(view.timer, session.CRoNo_AtiVo());
        ASSERT_EQ(view.armed, session.PRoXiMo_ArMaDo());
        ASSERT_EQ(view.shownBoard, session.Board());
    }

    // A key a player might press: often the best one, sometimes any.
    int ChooseKey()
    {
        const RuleSet* set = RuleSetForLevel(session.NiveL_AtuaL());
        auto it = solvers.find(set);
        if (it != solvers.end() && std::uniform_int_distribution<int>(0, 3)(rng) != 0)
            return it->second->BestKey(session.Board());
        return std::uniform_int_distribution<int>(1, 15)(rng);
    }

    void RunEvent(bool nested)
    {
        ++events;
        switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
        case 0:
        case 1:
        case 2:
        case 3:
            session.PressKey(ChooseKey());
            break;
        case 4:
        case 5:
            if (session.CRoNo_AtiVo())
                session.Tick();
            break;
        case 6:
        case 7:
            session.NextLevel();
            break;
        case 8:
            session.LevelUp();
            break;
        case 9:
            session.LevelDown();
            break;
        }
        CheckInvariants(nested);
    }

    std::mt19937 rng;
    std::map<const RuleSet*, std::unique_ptr<testing::Solver>> solvers;
    MirrorView view;
    RandomSource random{[this] { return static_cast<std::uint64_t>(GetParam()) * 7919u; }};
    GameSession session{view, random};
    int events = 0;
    int depth = 0;
};

TEST_P(PropertyTest, InvariantsHoldThroughNestedEvents)
{
    // Now and then one or two events wait in the queue when a pump runs.
    view.onPump = [this] {
        if (depth >= 4 || std::uniform_int_distribution<int>(0, 4)(rng) != 0)
            return;
        ++depth;
        const int waiting = std::uniform_int_distribution<int>(1, 2)(rng);
        for (int i = 0; i < waiting && !HasFatalFailure(); ++i)
            RunEvent(true);
        --depth;
    };

    session.Start();
    CheckInvariants(false);
    EXPECT_EQ(view.shownLevel, "1");
    EXPECT_EQ(view.shownCountdown, "3:20");

    int unlocks = 0;
    for (int i = 0; i < 4000 && !HasFatalFailure(); ++i) {
        // Sometimes a player skips far ahead through NEXT LEVEL; take a
        // shortcut there by setting the level between events.
        if (i % 500 == 0)
            SessionState::Level(session) = static_cast<std::int16_t>(std::uniform_int_distribution<int>(1, 25)(rng));
        RunEvent(false);
        unlocks += !view.locked;
    }
    EXPECT_GT(unlocks, 0) << "the run never unlocked: it explored too little";
    EXPECT_GT(events, 4000) << "no event ever ran nested";
}

INSTANTIATE_TEST_SUITE_P(Seeds, PropertyTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
}  // namespace vantrel
