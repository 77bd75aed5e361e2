// Plays the whole game headless, through the public events only, from Start
// to the congratulation after level 25, choosing keys from a solver.

#include "core/GameSession.h"
#include "core/RuleSetForLevel.h"
#include "core/RuleTables.h"
#include "tests/core/Solver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>

namespace vantrel {
namespace {

// Keeps just what the play loop steers by and checks at the end. PumpEvents is empty, so no event
// runs nested inside another here.
class PlayerView : public HostView {
public:
    void ShowLatches(const LatchBoard&) override {}
    void ShowLevel(const std::string& t) override { level = t; }
    void ShowCountdown(const std::string&) override {}
    void ShowLockState(bool l) override { locked = l; }
    void ShowAccessBanner(bool) override {}
    void ShowNextLevelArmed(bool a) override { armed = a; }
    void SetCountdownTimer(bool) override {}
    void PlayCue(SoundCue) override {}
    void Beep() override {}
    void ShowMessage(const std::string& text, MessageIcon, const std::string&) override { messages.push_back(text); }
    void PumpEvents() override {}

    std::string level;
    bool locked = true;
    bool armed = false;
    std::vector<std::string> messages;
};

TEST(Playthrough, EveryLevelToTheCongratulation)
{
    // Levels of one band share a rule set, so a solver is built at the first level that needs it
    // and reused for the rest of the band.
    std::map<const RuleSet*, std::unique_ptr<testing::Solver>> solvers;
    PlayerView view;
    RandomSource random([] { return std::uint64_t{20261213}; });
    GameSession session(view, random);

    session.Start();
    ASSERT_EQ(view.level, "1");
    int presses = 0, timeOuts = 0;
    for (int expectedLevel = 1; expectedLevel <= 25; ++expectedLevel) {
        ASSERT_EQ(view.level, std::to_string(expectedLevel));
        const RuleSet* set = RuleSetForLevel(session.NiveL_AtuaL());
        ASSERT_NE(set, nullptr);
        auto& solver = solvers[set];
        if (!solver)
            solver = std::make_unique<testing::Solver>(*set);

        // A press a second: the countdown runs out after 200 presses.
        while (view.locked) {
            // The count runs over the whole game, not per level; it turns a board that cannot be
            // finished into a failure instead of an endless loop.
            ASSERT_LT(presses, 20000) << "stuck at level " << expectedLevel;
            session.PressKey(solver->BestKey(session.Board()));
            ++presses;
            if (view.locked && session.CRoNo_AtiVo()) {
                session.Tick();
                // An ordinary tick leaves fewer than 200 seconds, so reading 200 right after one
                // means the time ran out and was reset. The comparison adds 1 or 0.
                timeOuts += session.TeMPo_ResTanTe() == 200;
            }
        }
        ASSERT_TRUE(view.armed);
        // Level 25 gets no NextLevel call: its unlock has already sent the congratulation and
        // moved the session back to level 20.
        if (expectedLevel < 25) {
            // The view must be locked again after this call, or the next pass would skip its key
            // loop.
            session.NextLevel();
            EXPECT_FALSE(view.armed);
        }
    }
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], GameSession::kCongratulation);
    // Session and display differ on purpose here: 20 inside, 25 on screen. The next call steps
    // from 20 to 21 and shows that.
    EXPECT_EQ(session.NiveL_AtuaL(), 20);
    EXPECT_EQ(view.level, "25") << "the level display waits for the next deal";
    session.NextLevel();
    EXPECT_EQ(view.level, "21");
    std::printf("played 25 levels in %d presses, %d time outs\n", presses, timeOuts);
}

// The least expected presses from a dealt board, per rule set.
TEST(Playthrough, ExpectedPressesPerRuleSet)
{
    // The figures the README publishes, to their last printed digit.
    const struct {
        const RuleSet* set;
        double expected;
    } cases[] = {
        {&rule_tables::NiVeL01, 4.15}, {&rule_tables::NiVeL02, 4.90},  {&rule_tables::NiVeL03, 4.88},
        {&rule_tables::NiVeL04, 4.47}, {&rule_tables::NiVeL05, 6.58},  {&rule_tables::NiVeL06, 6.19},
        {&rule_tables::NiVeL07, 5.07}, {&rule_tables::NiVeL08, 89.54},
    };
    for (const auto& c : cases) {
        const testing::Solver solver(*c.set);
        const auto stats = solver.OverDeals();
        std::printf("%s: %.2f presses expected from a dealt board, %.1f%% of deals solvable\n", c.set->name,
                    stats.meanPresses, 100 * stats.solvableShare);
        // Half of the last printed digit: 4.15 accepts means from 4.145 to 4.155.
        EXPECT_NEAR(stats.meanPresses, c.expected, 0.005) << c.set->name;
        EXPECT_GT(stats.solvableShare, 0.99) << c.set->name;
    }
}

}  // namespace
}  // namespace vantrel
