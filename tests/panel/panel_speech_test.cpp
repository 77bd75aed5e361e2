// What the player hears of each event through the controller: the board
// after a press and after every deal, the unlock instead of the board, a new
// level first, nothing for the countdown, the About icon or a box's time,
// and a nested event heard before the one around it goes on.

#include "design/PanelLayout.h"
#include "panel/PanelController.h"
#include "panel/PanelSpeech.h"
#include "tests/core/CoreFakes.h"
#include "tests/core/SessionState.h"
#include "tests/support/ManualTickSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing::ScriptedRandom;

TEST(LitText, NamesTheLitKeysInAscendingOrder)
{
    const struct {
        std::vector<int> lit;
        std::string said;
    } cases[] = {
        {{}, "Lit: none"},
        {{15}, "Lit: 15"},
        {{13, 1, 8}, "Lit: 1, 8, 13"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "Lit: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15"},
    };
    for (const auto& c : cases) {
        LitLights lights{};
        for (int k : c.lit)
            lights[static_cast<std::size_t>(k - 1)] = true;
        EXPECT_EQ(LitText(lights), c.said);
    }
}

// Says what it is asked to, and logs sounds and boxes between the sayings.
class SpeakingFrontEnd : public PanelFrontEnd {
public:
    void Repaint(const std::vector<panel::Box>& /*boxes*/, int /*changes*/) override {}
    void ShowHandPointer(bool /*hand*/) override {}
    void OpenAbout() override { log.emplace_back("(about)"); }
    void ShowMessage(const std::string& /*text*/, MessageIcon /*icon*/, const std::string& /*title*/) override
    {
        log.emplace_back("(message)");
    }
    void PlaySound(SoundCue /*cue*/) override {}
    void Beep() override {}
    void Say(const std::string& text) override { log.push_back(text); }
    void PumpEvents() override
    {
        if (std::function<void()> run = std::exchange(inPump, nullptr))
            run();
    }

    std::vector<std::string> log;
    std::function<void()> inPump;  // runs inside the next pump
};

using Input = std::function<void(PanelController&, SpeakingFrontEnd&)>;

Input Press(int k)
{
    return [k](PanelController& c, SpeakingFrontEnd&) { c.Activate({PanelElement::Key, k}); };
}
Input Click(const panel::Box& b, int clicks = 1)
{
    return [b, clicks](PanelController& c, SpeakingFrontEnd&) {
        c.PointerDown(b.x + 2.0, b.y + 2.0, clicks);
        c.PointerUp(b.x + 2.0, b.y + 2.0);
    };
}
Input Key(KeyCommand k)
{
    return [k](PanelController& c, SpeakingFrontEnd&) { c.Key(k); };
}
Input Ticks(int n)
{
    return [n](PanelController& c, SpeakingFrontEnd&) {
        for (int i = 0; i < n; ++i)
            c.Tick();
    };
}
// A press of `inner` that arrives while `outer`'s press waits in its pump.
Input PressDuring(int outer, int inner)
{
    return [outer, inner](PanelController& c, SpeakingFrontEnd& f) {
        f.inPump = [&c, inner] { c.Activate({PanelElement::Key, inner}); };
        c.Activate({PanelElement::Key, outer});
    };
}
Input AtLevel(int level)
{
    return [level](PanelController& c, SpeakingFrontEnd&) { SessionState::Level(c.Session()) = std::int16_t(level); };
}
Input Close()
{
    return [](PanelController& c, SpeakingFrontEnd&) { c.Close(); };
}

struct SpeechCase {
    const char* name;
    std::vector<Input> inputs;
    std::vector<std::string> heard;
};

class PanelSpeaking : public ::testing::TestWithParam<SpeechCase> {};

// Loaded at level 1 with latches 5 and 12 lit. Keys 5, 8, 12 and 15 toggle
// their own latch alone there; every later deal lights latch 1.
TEST_P(PanelSpeaking, SaysEachEventOnceWhenItEnds)
{
    SpeakingFrontEnd frontEnd;
    testing::ManualTickSource ticks;
    ScriptedRandom random;
    PanelController controller(frontEnd, random, ticks, [](const std::string& t) { return 8 * int(t.size()); });
    random.PushDeal({5, 12});
    controller.Load();
    EXPECT_EQ(frontEnd.log, (std::vector<std::string>{"Security level: 1. Lit: 5, 12"}));
    for (int i = 0; i < 3; ++i)
        random.PushDeal({1});
    frontEnd.log.clear();
    for (const Input& input : GetParam().inputs)
        input(controller, frontEnd);
    EXPECT_EQ(frontEnd.log, GetParam().heard);
}

const panel::Box kKey5 = panel::KeyBox(5);

INSTANTIATE_TEST_SUITE_P(
    Events, PanelSpeaking,
    ::testing::Values(SpeechCase{"Press", {Press(5)}, {"Lit: 12"}},
                      SpeechCase{"PressThatLights", {Press(8)}, {"Lit: 5, 8, 12"}},
                      SpeechCase{"Click", {Click(kKey5)}, {"Lit: 12"}},
                      SpeechCase{"DoubleClicksSecondPress", {Click(kKey5), Click(kKey5, 2)}, {"Lit: 12"}},
                      SpeechCase{"Unlock", {Press(5), Press(12)}, {"Lit: 12", "Unlocked. ACCESS AUTORIZED"}},
                      // The lock shows "Unlocked" until the next deal; a press then is heard as the board.
                      SpeechCase{"PressAfterTheUnlock",
                                 {Press(5), Press(12), Press(15)},
                                 {"Lit: 12", "Unlocked. ACCESS AUTORIZED", "Lit: 15"}},
                      SpeechCase{"NextLevel",
                                 {Press(5), Press(12), Click(panel::kNextLevelCover)},
                                 {"Lit: 12", "Unlocked. ACCESS AUTORIZED", "Security level: 2. Lit: 1"}},
                      SpeechCase{"CoveredNextLevel", {Click(panel::kNextLevelCover)}, {}},
                      SpeechCase{"LevelKeys",
                                 {Key(KeyCommand::LevelUp), Key(KeyCommand::LevelDown)},
                                 {"Security level: 2. Lit: 1", "Security level: 1. Lit: 1"}},
                      // The countdown is never said; the deal after its time out is, at the same level.
                      SpeechCase{"Countdown", {Press(5), Ticks(199)}, {"Lit: 12"}},
                      SpeechCase{"TimeOut", {Press(5), Ticks(200)}, {"Lit: 12", "Lit: 1"}},
                      SpeechCase{
                          "About", {Click(panel::kAboutIcon), Key(KeyCommand::OpenAbout)}, {"(about)", "(about)"}},
                      // At the level keys' cap the level stays: its box, then the deal alone.
                      SpeechCase{"LevelCap",
                                 {AtLevel(15), Key(KeyCommand::LevelUp), Key(KeyCommand::LevelUp)},
                                 {"(message)", "Security level: 15. Lit: 1", "(message)", "Lit: 1"}},
                      SpeechCase{"Nested", {PressDuring(8, 15)}, {"Lit: 5, 8, 12, 15", "Lit: 5, 8, 12, 15"}},
                      SpeechCase{"Closed", {Close(), Press(5)}, {}}),
    [](const ::testing::TestParamInfo<SpeechCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
