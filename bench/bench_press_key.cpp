// One PressKey at each rule set, with a view that does nothing.
#include "core/GameSession.h"
#include "core/RuleSetForLevel.h"
#include "tests/core/SessionState.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vantrel;

// Times one key press through a whole GameSession for each rule set. The do-nothing view keeps
// display, sound and message work out of the timings, which leaves the rule steps, the latch check
// and the session's own bookkeeping.
class NullView final : public HostView {
public:
    void ShowLatches(const LatchBoard&) override {}
    void ShowLevel(const std::string&) override {}
    void ShowCountdown(const std::string&) override {}
    void ShowLockState(bool) override {}
    void ShowAccessBanner(bool) override {}
    void ShowNextLevelArmed(bool) override {}
    void SetCountdownTimer(bool) override {}
    void PlayCue(SoundCue) override {}
    void Beep() override {}
    void ShowMessage(const std::string&, MessageIcon, const std::string&) override {}
    void PumpEvents() override {}
};

void BM_PressKey(benchmark::State& state)
{
    NullView view;
    RandomSource random;
    random.Seed(12345);
    GameSession session(view, random);
    session.Start();
    // Start sets the level to 1, so the level under test must be written after it.
    SessionState::Level(session) = static_cast<std::int16_t>(state.range(0));
    // Keep a lit latch the keys cannot all clear, so presses never unlock.
    int key = 1;
    for (auto _ : state) {
        if (session.Board().AllDark())
            SessionState::Board(session).SetLit(15);
        session.PressKey(key);
        // Key 15 wraps to 1, since 15 % 15 + 1 = 1.
        key = key % 15 + 1;
        benchmark::DoNotOptimize(session);
    }
    state.SetLabel(RuleSetForLevel(static_cast<int>(state.range(0)))->name);
}

// Each argument is the first level of a band in RuleSetForLevel, so the lookup for the label is
// not null.
BENCHMARK(BM_PressKey)->Arg(1)->Arg(3)->Arg(6)->Arg(9)->Arg(13)->Arg(16)->Arg(20)->Arg(23);

}  // namespace

BENCHMARK_MAIN();
