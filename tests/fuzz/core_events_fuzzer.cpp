// libFuzzer target for the puzzle core: the input is a stream of events
// (key presses, ticks, NEXT LEVEL, level keys), of what happens inside each
// pump and message box (events that nest there, host services that fail)
// and of every random number the game draws. After every event, nested ones
// included, the game's invariants must hold; a violation aborts.

#include "core/GameSession.h"
#include "core/HostView.h"
#include "core/RandomSource.h"
#include "tests/core/SessionState.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vantrel {
namespace {

constexpr int kMaxDepth = 16;  // as deep as the desktop's pump nests input

[[noreturn]] void Violated(const char* what, const GameSession& s, int depth)
{
    std::fprintf(stderr, "invariant violated: %s (level %d, seconds %d, running %d, armed %d, depth %d)\n", what,
                 s.NiveL_AtuaL(), s.TeMPo_ResTanTe(), s.CRoNo_AtiVo(), s.PRoXiMo_ArMaDo(), depth);
    std::abort();
}

// Every draw of the game comes from the input.
class InputRandom : public RandomSource {
public:
    explicit InputRandom(FuzzedDataProvider& input)
        : input_(input)
    {
    }
    void SeedFromClock() override {}
    float Next() override
    {
        constexpr std::uint32_t kSteps = 1u << 24;  // the floats of [0, 1) a 24-bit source gives
        return static_cast<float>(input_.ConsumeIntegralInRange<std::uint32_t>(0, kSteps - 1))
               / static_cast<float>(kSteps);
    }

private:
    FuzzedDataProvider& input_;
};

class FuzzView : public HostView {
public:
    FuzzView(FuzzedDataProvider& input)
        : input_(input)
    {
    }

    void ShowLatches(const LatchBoard& b) override { board = b; }
    void ShowLevel(const std::string&) override {}
    void ShowCountdown(const std::string& t) override { countdown = t; }
    void ShowLockState(bool l) override { locked = l; }
    void ShowAccessBanner(bool v) override { banner = v; }
    void ShowNextLevelArmed(bool a) override { armed = a; }
    void SetCountdownTimer(bool r) override { timer = r; }
    void PlayCue(SoundCue) override { MaybeFail(); }
    void Beep() override { MaybeFail(); }
    // Modal: while the box is up only the countdown's ticks get through.
    void ShowMessage(const std::string&, MessageIcon, const std::string&) override { HostCall(true); }
    void PumpEvents() override { HostCall(false); }

    void RunEvent(bool topLevel)
    {
        switch (input_.ConsumeIntegralInRange<int>(0, topLevel ? 6 : 5)) {
        case 0:
        case 1:
            session->PressKey(input_.ConsumeIntegralInRange<int>(1, 15));
            break;
        case 2:
            // The timer ticks only while it runs.
            if (timer)
                session->Tick();
            break;
        case 3:
            session->NextLevel();
            break;
        case 4:
            session->LevelUp();
            break;
        case 5:
            session->LevelDown();
            break;
        case 6:
            // Between events: a shortcut to any level a player can reach.
            SessionState::Level(*session) = input_.ConsumeIntegralInRange<std::int16_t>(1, 25);
            break;
        }
        Check(topLevel);
    }

    void Check(bool topLevel) const
    {
        const GameSession& s = *session;
        if (s.NiveL_AtuaL() < 1 || s.NiveL_AtuaL() > 25)
            Violated("level outside 1..25", s, depth);
        // 0 only while the time out that reached it waits in its pump.
        if (s.TeMPo_ResTanTe() < (topLevel ? 1 : 0) || s.TeMPo_ResTanTe() > 200)
            Violated("seconds outside 0..200", s, depth);
        if (locked == banner)
            Violated("lock display and banner disagree", s, depth);
        if (!locked && !s.PRoXiMo_ArMaDo())
            Violated("Unlocked without NEXT LEVEL armed", s, depth);
        if (armed != s.PRoXiMo_ArMaDo())
            Violated("NEXT LEVEL shown differs from armed", s, depth);
        if (timer != s.CRoNo_AtiVo())
            Violated("timer differs from the countdown flag", s, depth);
        if (!(board == s.Board()))
            Violated("latches shown differ from the board", s, depth);
        const std::string want = s.TeMPo_ResTanTe() == 200 ? "3:20" : GameSession::CountdownText(s.TeMPo_ResTanTe());
        if (countdown != want)
            Violated("countdown shown differs from the seconds", s, depth);
    }

    GameSession* session = nullptr;
    int depth = 0;

private:
    void MaybeFail()
    {
        if (input_.ConsumeIntegral<std::uint8_t>() & 1)
            throw std::runtime_error("host service failed");
    }

    // A pump or a modal box: perhaps fails at once, perhaps runs waiting
    // events nested (ticks only, for a box), perhaps fails after them.
    void HostCall(bool modal)
    {
        const auto control = input_.ConsumeIntegral<std::uint8_t>();
        if (control & 1)
            throw std::runtime_error("host service failed");
        const int waiting = depth < kMaxDepth ? (control >> 1) & 3 : 0;
        ++depth;
        for (int i = 0; i < waiting && input_.remaining_bytes() > 0; ++i) {
            if (!modal)
                RunEvent(false);
            else if (timer) {
                session->Tick();
                Check(false);
            }
        }
        --depth;
        if (control & 8)
            throw std::runtime_error("host service failed");
    }

    FuzzedDataProvider& input_;
    LatchBoard board;
    std::string countdown;
    bool locked = true, banner = false, armed = false, timer = false;
};

}  // namespace
}  // namespace vantrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    vantrel::FuzzView view(input);
    vantrel::InputRandom random(input);
    vantrel::GameSession session(view, random);
    view.session = &session;
    session.Start();
    view.Check(true);
    while (input.remaining_bytes() > 0)
        view.RunEvent(true);
    return 0;
}
