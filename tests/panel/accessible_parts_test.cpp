// The panel's parts as assistive technology sees them, before any toolkit:
// each part's role, name, element and box, its states as the panel changes,
// the part under a point, and which parts a set of change bits touches,
// down to the key lights a press changed in the controller.

#include "design/PanelLayout.h"
#include "panel/AccessibleParts.h"
#include "panel/PanelChange.h"
#include "panel/PanelController.h"
#include "panel/PanelState.h"
#include "tests/core/CoreFakes.h"
#include "tests/core/SessionState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

using namespace panel_parts;  // NOLINT(google-build-using-namespace): the parts, by name

int EightPerCharacter(const std::string& text)
{
    return 8 * static_cast<int>(text.size());
}

std::string BoxText(const panel::Box& b)
{
    return std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.w) + "x" + std::to_string(b.h);
}

struct PartCase {
    int part;
    Role role;
    PanelElement element;
    std::string name;
    panel::Box box;
};

// A freshly made state (level "01", "03:20", locked), as the window starts.
TEST(AccessibleParts, EachPartHasItsRoleElementNameAndBox)
{
    const PanelState state(EightPerCharacter);
    const PartCase cases[] = {
        {kLevel, Role::StaticText, {}, "Security level: 01", {panel::kLevel.x, panel::kLevel.y, 16, panel::kLevel.h}},
        {kCountdown, Role::StaticText, {}, "03:20", panel::kCountdown},
        {kLockStatus, Role::StaticText, {}, "Locked", panel::kLockStatus},
        {KeyIndex(1), Role::TwoStateButton, {PanelElement::Key, 1}, "Key 1", panel::KeyBox(1)},
        {KeyIndex(7), Role::TwoStateButton, {PanelElement::Key, 7}, "Key 7", panel::KeyBox(7)},
        {KeyIndex(15), Role::TwoStateButton, {PanelElement::Key, 15}, "Key 15", panel::KeyBox(15)},
        {kNextLevel, Role::Button, {PanelElement::Cover, 0}, "NEXT LEVEL", panel::kNextLevelCover},
        {kAboutIcon, Role::IconButton, {PanelElement::Icon, 0}, "About Vantrel", panel::kAboutIcon},
        {kBanner, Role::Banner, {}, "ACCESS AUTORIZED", panel::kBanner},
    };
    for (const PartCase& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.part));
        EXPECT_EQ(RoleOf(c.part), c.role);
        EXPECT_EQ(ElementOf(c.part), c.element);
        EXPECT_EQ(Pressable(c.part), c.element.kind != PanelElement::None);
        EXPECT_EQ(NameOf(c.part, state), c.name);
        EXPECT_EQ(BoxText(BoxOf(c.part, state)), BoxText(c.box));
    }
    EXPECT_EQ(DescriptionOf(kCountdown), "Time left");
    EXPECT_EQ(DescriptionOf(kLevel), "");
    EXPECT_EQ(DescriptionOf(KeyIndex(3)), "");
}

// Every part but the texts is an element and back; the keys run 3..17 in order.
TEST(AccessibleParts, PartsAndElementsMapBothWays)
{
    int pressable = 0;
    for (int part = 0; part < kCount; ++part) {
        const PanelElement e = ElementOf(part);
        if (e.kind == PanelElement::None)
            continue;
        ++pressable;
        EXPECT_EQ(PartOf(e), part) << "part " << part;
    }
    EXPECT_EQ(pressable, 17);
    EXPECT_EQ(PartOf({}), -1);
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(PartOf({PanelElement::Key, k}), 2 + k);
}

TEST(AccessibleParts, StatesFollowWhatThePanelShows)
{
    PanelState state(EightPerCharacter);
    state.SetLatches(LatchBoard::FromRows("#..../...../....#"));
    state.SetLevel("3");
    const PanelElement none;
    EXPECT_TRUE(StatesOf(KeyIndex(1), state, none).checked);
    EXPECT_FALSE(StatesOf(KeyIndex(2), state, none).checked);
    EXPECT_TRUE(StatesOf(KeyIndex(15), state, none).checked);
    EXPECT_TRUE(StatesOf(KeyIndex(2), state, none).checkable);
    EXPECT_FALSE(StatesOf(kNextLevel, state, none).checkable);
    EXPECT_TRUE(StatesOf(kNextLevel, state, none).unavailable);
    EXPECT_FALSE(StatesOf(kBanner, state, none).present);
    EXPECT_EQ(PresentCount(state), kCount - 1);
    EXPECT_EQ(NameOf(kLevel, state), "Security level: 3");
    EXPECT_EQ(BoxOf(kLevel, state).w, 8);

    state.SetNextLevelArmed(true);
    state.SetBannerVisible(true);
    state.SetLocked(false);
    EXPECT_FALSE(StatesOf(kNextLevel, state, none).unavailable);
    EXPECT_TRUE(StatesOf(kBanner, state, none).present);
    EXPECT_EQ(PresentCount(state), kCount);
    EXPECT_EQ(NameOf(kLockStatus, state), "Unlocked");

    // Only the element with the focus is focused; texts never take it.
    const PanelElement key7{PanelElement::Key, 7};
    for (int part = 0; part < kCount; ++part) {
        const States s = StatesOf(part, state, key7);
        EXPECT_EQ(s.focused, part == KeyIndex(7)) << "part " << part;
        EXPECT_EQ(s.focusable, Pressable(part)) << "part " << part;
    }
    EXPECT_TRUE(StatesOf(kAboutIcon, state, {PanelElement::Icon, 0}).focused);
}

// The topmost present part under a point, in the panel's drawing order.
TEST(AccessibleParts, PartAtAPointIsTheTopmostPresentOne)
{
    PanelState state(EightPerCharacter);
    const auto middle = [](const panel::Box& b) { return std::pair(b.x + b.w / 2, b.y + b.h / 2); };
    const struct {
        panel::Box box;
        int part;
    } cases[] = {
        {panel::KeyBox(1), KeyIndex(1)},
        {panel::KeyBox(12), KeyIndex(12)},
        {panel::kCountdown, kCountdown},
        {panel::kLockStatus, kLockStatus},
        {panel::kAboutIcon, kAboutIcon},
        {panel::kNextLevelCover, kNextLevel},
        {{panel::kLevel.x, panel::kLevel.y, 16, panel::kLevel.h}, kLevel},
    };
    for (const auto& c : cases) {
        const auto [x, y] = middle(c.box);
        EXPECT_EQ(PartAt(x, y, state), c.part) << "at " << x << "," << y;
    }
    // The box's far edges are outside it.
    const panel::Box key1 = panel::KeyBox(1);
    EXPECT_EQ(PartAt(key1.x, key1.y, state), KeyIndex(1));
    EXPECT_NE(PartAt(key1.x + key1.w, key1.y + key1.h, state), KeyIndex(1));
    EXPECT_EQ(PartAt(-1, -1, state), -1);
    // The banner is there only while it shows.
    const auto [bx, by] = middle(panel::kBanner);
    EXPECT_NE(PartAt(bx, by, state), kBanner);
    state.SetBannerVisible(true);
    EXPECT_EQ(PartAt(bx, by, state), kBanner);
    // The level's box fits its text: past "01" is not the level.
    EXPECT_NE(PartAt(panel::kLevel.x + 17, panel::kLevel.y + 2, state), kLevel);
}

TEST(AccessibleParts, ChangeBitsTouchTheirParts)
{
    const struct {
        const char* what;
        int changes;
        std::vector<Touched> touched;
    } cases[] = {
        {"two lights",
         kLightsChanged | LightChanged(5) | LightChanged(12),
         {{KeyIndex(5), News::Checked}, {KeyIndex(12), News::Checked}}},
        {"the countdown alone", kCountdownChanged, {{kCountdown, News::Name}}},
        {"the level", kLevelChanged, {{kLevel, News::Name}}},
        {"the lock", kLockChanged, {{kLockStatus, News::Name}}},
        {"arming", kArmedChanged, {{kNextLevel, News::Available}}},
        {"the banner", kBannerChanged, {{kBanner, News::Presence}}},
        {"the focus alone touches no part's own state", kFocusChanged, {}},
        {"an unlock, in the order told",
         kLightsChanged | LightChanged(1) | kLockChanged | kBannerChanged | kArmedChanged,
         {{KeyIndex(1), News::Checked},
          {kLockStatus, News::Name},
          {kNextLevel, News::Available},
          {kBanner, News::Presence}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TouchedBy(c.changes), c.touched) << c.what;

    // Everything: every key, then the texts, NEXT LEVEL and the banner.
    const std::vector<Touched> all = TouchedBy(kEverythingChanged);
    ASSERT_EQ(all.size(), 15U + 5U);
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(all[static_cast<std::size_t>(k - 1)], (Touched{KeyIndex(k), News::Checked}));
    EXPECT_EQ(all.back(), (Touched{kBanner, News::Presence}));
}

// The controller reports the lights that changed, key by key.
class ChangeRecorder : public PanelFrontEnd {
public:
    void Repaint(const std::vector<panel::Box>& /*boxes*/, int changes) override { seen.push_back(changes); }
    void ShowHandPointer(bool /*hand*/) override {}
    void OpenAbout() override {}
    void ShowMessage(const std::string&, MessageIcon, const std::string&) override {}
    void PlaySound(SoundCue /*cue*/) override {}
    void Beep() override {}
    void Say(const std::string& /*text*/) override {}
    void PumpEvents() override {}
    std::vector<int> seen;
};

class NoTicks : public TickSource {
public:
    void Start() override {}
    void Stop() override {}
    bool Active() const override { return false; }
    void OnTick(std::function<void()> /*tick*/) override {}
};

TEST(AccessibleParts, APressTouchesTheKeysWhoseLightChanged)
{
    ChangeRecorder frontEnd;
    NoTicks ticks;
    testing::ScriptedRandom random;
    PanelController controller(frontEnd, random, ticks, EightPerCharacter);
    random.PushDeal({5, 12});
    controller.Load();
    SessionState::Level(controller.Session()) = 2;  // a press toggles the pressed latch alone
    frontEnd.seen.clear();
    controller.Activate({PanelElement::Key, 5});
    std::vector<Touched> keys;
    for (int changes : frontEnd.seen)
        if (changes & kLightsChanged)
            for (const Touched& t : TouchedBy(changes))
                keys.push_back(t);
    EXPECT_EQ(keys, (std::vector<Touched>{{KeyIndex(5), News::Checked}}));
}

}  // namespace
}  // namespace vantrel
