// The panel controller between the player and the game: the press, double
// click, tap, activation, key and pointer rules and the modal and closed
// states, each a table of input sequences and what the front end is asked to
// do. Both editions drive their game through this one class.

#include "design/PanelLayout.h"
#include "panel/PanelChange.h"
#include "panel/PanelController.h"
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

// What the controller asked of its front end, one line each (repaints only
// when the countdown changed).
class RecordingFrontEnd : public PanelFrontEnd {
public:
    void Repaint(const std::vector<panel::Box>& /*boxes*/, int changes) override
    {
        if (changes & kCountdownChanged)
            log.emplace_back("countdown");
    }
    void ShowHandPointer(bool hand) override { log.emplace_back(hand ? "hand" : "arrow"); }
    void OpenAbout() override { log.emplace_back("about"); }
    void ShowMessage(const std::string& /*text*/, MessageIcon /*icon*/, const std::string& /*title*/) override
    {
        log.emplace_back("message");
    }
    void PlaySound(SoundCue cue) override
    {
        static const char* const names[] = {"click", "unlocked", "time out", "next level"};
        log.emplace_back(names[static_cast<int>(cue)]);
    }
    void Beep() override { log.emplace_back("beep"); }
    void Say(const std::string& /*text*/) override {}
    void PumpEvents() override {}

    std::vector<std::string> log;
};

using Input = std::function<void(PanelController&)>;

// Inputs on the middle of a box, or at a point of it.
Input Down(const panel::Box& b, int clicks = 1)
{
    return [b, clicks](PanelController& c) { c.PointerDown(b.x + b.w / 2.0, b.y + b.h / 2.0, clicks); };
}
Input Up(const panel::Box& b)
{
    return [b](PanelController& c) { c.PointerUp(b.x + b.w / 2.0, b.y + b.h / 2.0); };
}
Input Move(const panel::Box& b)
{
    return [b](PanelController& c) { c.PointerMove(b.x + b.w / 2.0, b.y + b.h / 2.0); };
}
Input Tap(const panel::Box& b, double ms)
{
    return [b, ms](PanelController& c) { c.Tap(b.x + 3.0, b.y + 3.0, ms); };
}
Input Activate(PanelElement e)
{
    return [e](PanelController& c) { c.Activate(e); };
}
Input Key(KeyCommand k)
{
    return [k](PanelController& c) { c.Key(k); };
}
Input Modal(bool modal)
{
    return [modal](PanelController& c) { c.SetModal(modal); };
}
Input Tick()
{
    return [](PanelController& c) { c.Tick(); };
}
Input Close()
{
    return [](PanelController& c) { c.Close(); };
}

const panel::Box kKey5 = panel::KeyBox(5);
const panel::Box kKey6 = panel::KeyBox(6);
const panel::Box kKey12 = panel::KeyBox(12);
constexpr panel::Box kGap{panel::KeyBox(1).x + 25, panel::KeyBox(1).y, 4, 4};  // between keys 1 and 2
constexpr PanelElement kKey5Element{PanelElement::Key, 5};
constexpr PanelElement kCoverElement{PanelElement::Cover, 0};
constexpr PanelElement kIconElement{PanelElement::Icon, 0};

struct InputCase {
    const char* name;
    std::vector<Input> inputs;
    std::vector<std::string> asked;
};

class PanelInput : public ::testing::TestWithParam<InputCase> {};

// Level 2, latches 5 and 12 lit: a press toggles the pressed latch alone, so
// pressing 5 and 12 unlocks.
TEST_P(PanelInput, AsksTheFrontEndForWhatTheRuleSays)
{
    RecordingFrontEnd frontEnd;
    testing::ManualTickSource ticks;
    ScriptedRandom random;
    const auto levelWidth = [](const std::string& text) { return static_cast<int>(text.size()) * 8; };
    PanelController controller(frontEnd, random, ticks, levelWidth);
    random.PushDeal({5, 12});
    controller.Load();
    SessionState::Level(controller.Session()) = 2;
    random.PushDeal({1});  // for NEXT LEVEL and the level keys
    random.PushDeal({1});
    frontEnd.log.clear();
    for (const Input& input : GetParam().inputs)
        input(controller);
    EXPECT_EQ(frontEnd.log, GetParam().asked);
}

// Closing stops the countdown, and says "first close" once: an edition saves
// its window's place on that, however often its toolkit reports the close.
TEST(PanelClose, StopsTheCountdownAndIsFirstOnlyOnce)
{
    RecordingFrontEnd frontEnd;
    testing::ManualTickSource ticks;
    ScriptedRandom random;
    PanelController controller(frontEnd, random, ticks, [](const std::string&) { return 8; });
    random.PushDeal({5, 12});
    controller.Load();
    controller.Activate(kKey5Element);
    ASSERT_TRUE(ticks.Active());
    EXPECT_TRUE(controller.Close());
    EXPECT_FALSE(ticks.Active());
    EXPECT_FALSE(controller.Close());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PanelInput,
    ::testing::Values(
        // A click is a press and a release on the same element.
        InputCase{"Click", {Down(kKey5), Up(kKey5)}, {"click"}},
        InputCase{"ReleasedOnAnotherKey", {Down(kKey5), Up(kKey6)}, {}},
        InputCase{"ReleasedOffTheKeys", {Down(kKey5), Up(kGap)}, {}}, InputCase{"ReleaseAlone", {Up(kKey5)}, {}},
        InputCase{"OneReleasePerPress", {Down(kKey5), Up(kKey5), Up(kKey5)}, {"click"}},
        // The second press of a double click starts none; a third is a press again.
        InputCase{"DoubleClick", {Down(kKey5), Up(kKey5), Down(kKey5, 2), Up(kKey5)}, {"click"}},
        InputCase{"TripleClick",
                  {Down(kKey5), Up(kKey5), Down(kKey5, 2), Up(kKey5), Down(kKey5, 3), Up(kKey5)},
                  {"click", "click"}},
        InputCase{"Unlock", {Down(kKey5), Up(kKey5), Down(kKey12), Up(kKey12)}, {"click", "click", "unlocked"}},
        InputCase{"CoverUnarmed", {Down(panel::kNextLevelCover), Up(panel::kNextLevelCover)}, {}},
        InputCase{"CoverArmed",
                  {Activate(kKey5Element), Activate({PanelElement::Key, 12}), Down(panel::kNextLevelCover),
                   Up(panel::kNextLevelCover)},
                  {"click", "click", "unlocked", "next level"}},
        InputCase{"Icon", {Down(panel::kAboutIcon), Up(panel::kAboutIcon)}, {"about"}},
        // A tap is a click, but a second tap on the same element within 500 ms is none.
        InputCase{"Tap", {Tap(kKey5, 1000)}, {"click"}},
        InputCase{"DoubleTap", {Tap(kKey5, 1000), Tap(kKey5, 1499)}, {"click"}},
        InputCase{"TapsTooFarApart", {Tap(kKey5, 1000), Tap(kKey5, 1500)}, {"click", "click"}},
        InputCase{"ThirdTap", {Tap(kKey5, 1000), Tap(kKey5, 1100), Tap(kKey5, 1200)}, {"click", "click"}},
        InputCase{"TapsOnTwoKeys", {Tap(kKey5, 1000), Tap(kKey6, 1100)}, {"click", "click"}},
        InputCase{"TapOnTheIcon", {Tap(panel::kAboutIcon, 1000)}, {"about"}},
        // Assistive technology and the keyboard's focus press an element.
        InputCase{"Activate", {Activate(kKey5Element), Activate(kIconElement)}, {"click", "about"}},
        InputCase{"ActivateNothing", {Activate({}), Activate(kCoverElement)}, {}},
        // Key commands.
        InputCase{
            "Keys",
            {Key(KeyCommand::OpenAbout), Key(KeyCommand::LevelUp), Key(KeyCommand::LevelDown), Key(KeyCommand::None)},
            {"about", "beep", "beep"}},
        // The hand over keys, the icon and the armed cover; the arrow elsewhere.
        InputCase{"Pointer",
                  {Move(kKey5), Move(kGap), Move(panel::kAboutIcon), Move(panel::kNextLevelCover)},
                  {"hand", "arrow", "hand", "arrow"}},
        InputCase{"PointerOverTheArmedCover",
                  {Activate(kKey5Element), Activate({PanelElement::Key, 12}), Move(panel::kNextLevelCover)},
                  {"click", "click", "unlocked", "hand"}},
        // A modal box up: no input reaches the panel, and a click begun under it is none.
        InputCase{"Modal",
                  {Modal(true), Down(kKey5), Up(kKey5), Tap(kKey5, 1000), Activate(kKey5Element),
                   Key(KeyCommand::OpenAbout), Move(kKey5), Modal(false), Up(kKey5), Activate(kKey5Element)},
                  {"click"}},
        InputCase{"ModalBetweenPressAndRelease", {Down(kKey5), Modal(true), Up(kKey5), Modal(false)}, {}},
        // A tap under a box still counts as the first of a double tap.
        InputCase{"TapUnderAModal", {Modal(true), Tap(kKey5, 1000), Modal(false), Tap(kKey5, 1100)}, {}},
        // The countdown ticks while its timer runs, which the first press starts.
        InputCase{"TickBeforeTheFirstPress", {Tick()}, {}},
        InputCase{"TickAfterIt", {Activate(kKey5Element), Tick()}, {"click", "countdown"}},
        // Closed: the countdown stops, and what still runs makes no sound.
        InputCase{"Closed", {Activate(kKey5Element), Close(), Tick(), Activate({PanelElement::Key, 12})}, {"click"}}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
