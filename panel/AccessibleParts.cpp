/*
 * Describes the panel to assistive technology as parts numbered 0 to 20, answering each question
 * from the part's index and the PanelState passed in; nothing about the panel is stored here.
 * ElementOf and PartOf convert between parts and the elements a click lands on, and Pressable,
 * NameOf and StatesOf build on ElementOf. PartAt combines BoxOf with PresentCount, while TouchedBy
 * turns change bits into the list of parts to announce.
 */
#include "panel/AccessibleParts.h"

#include "design/Captions.h"
#include "panel/AccessibleNames.h"
#include "panel/PanelChange.h"
#include "panel/PanelState.h"

#include <array>

namespace vantrel::panel_parts {

Role RoleOf(int part)
{
    if (IsKey(part))
        return Role::TwoStateButton;
    switch (part) {
    case kNextLevel:
        return Role::Button;
    case kAboutIcon:
        return Role::IconButton;
    case kBanner:
        return Role::Banner;
    default:
        return Role::StaticText;
    }
}

bool Pressable(int part)
{
    return ElementOf(part).kind != PanelElement::None;
}

PanelElement ElementOf(int part)
{
    if (IsKey(part))
        return {PanelElement::Key, KeyOf(part)};
    if (part == kNextLevel)
        return {PanelElement::Cover, 0};
    if (part == kAboutIcon)
        return {PanelElement::Icon, 0};
    return {};
}

// Undoes ElementOf for the pressable parts: key 7 is part 9, and part 9 gives key 7 back.
int PartOf(const PanelElement& element)
{
    switch (element.kind) {
    case PanelElement::Key:
        return KeyIndex(element.key);
    case PanelElement::Cover:
        return kNextLevel;
    case PanelElement::Icon:
        return kAboutIcon;
    case PanelElement::None:
        break;
    }
    return -1;
}

std::string NameOf(int part, const PanelState& state)
{
    switch (part) {
    case kLevel:
        return LevelAccessibleName(state.LevelText());
    case kCountdown:
        return state.CountdownText();
    case kLockStatus:
        return std::string(state.StatusText());
    case kBanner:
        return std::string(PanelState::BannerText());
    default:  // the keys, NEXT LEVEL and the About icon
        return AccessibleName(ElementOf(part));
    }
}

std::string DescriptionOf(int part)
{
    return part == kCountdown ? std::string(design::kCountdownDescription) : std::string();
}

States StatesOf(int part, const PanelState& state, const PanelElement& focused)
{
    States s;
    if (IsKey(part)) {
        s.checkable = true;
        s.checked = state.LightVisible(KeyOf(part));
    }
    if (part == kNextLevel)
        s.unavailable = !state.NextLevelArmed();
    if (part == kBanner)
        s.present = state.BannerVisible();
    if (Pressable(part)) {
        s.focusable = true;
        s.focused = focused.kind != PanelElement::None && ElementOf(part) == focused;
    }
    return s;
}

panel::Box BoxOf(int part, const PanelState& state)
{
    if (IsKey(part))
        return panel::KeyBox(KeyOf(part));
    switch (part) {
    case kLevel:
        return state.LevelBox();
    case kCountdown:
        return panel::kCountdown;
    case kLockStatus:
        return panel::kLockStatus;
    case kNextLevel:
        return panel::kNextLevelCover;
    case kAboutIcon:
        return panel::kAboutIcon;
    case kBanner:
        return panel::kBanner;
    default:
        return {};
    }
}

int PresentCount(const PanelState& state)
{
    // The banner has the last index, 20, so taking one off the count hides it alone and leaves
    // parts 0 to 19 numbered as before.
    return state.BannerVisible() ? kCount : kCount - 1;
}

int PartAt(int x, int y, const PanelState& state)
{
    // Front to back, as the panel draws them.
    static constexpr std::array<int, kCount> kFrontToBack = [] {
        // The three groups must add up to kCount, 3 + 15 + 3 = 21: a write past the end would not
        // compile, and a shorter list would leave zeros, which stand for the level.
        std::array<int, kCount> order{};
        std::size_t n = 0;
        for (int part : {kCountdown, kNextLevel, kBanner})
            order[n++] = part;
        for (int k = 1; k <= 15; ++k)
            order[n++] = KeyIndex(k);
        for (int part : {kAboutIcon, kLockStatus, kLevel})
            order[n++] = part;
        return order;
    }();
    for (int part : kFrontToBack) {
        const panel::Box b = BoxOf(part, state);
        // A hidden banner keeps its box but fails the count test (20 < 20), so the pointer reaches
        // what lies under it.
        if (part < PresentCount(state) && x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h)
            return part;
    }
    return -1;
}

std::vector<Touched> TouchedBy(int changes)
{
    std::vector<Touched> touched;
    if (changes & kLightsChanged) {
        // Bits 8 to 22 name single keys. For 513, kLightsChanged with LightChanged(2), part 4 is
        // the one key listed; for 63 keyBits stays 0 and all 15 keys are.
        int keyBits = 0;
        for (int k = 1; k <= 15; ++k)
            keyBits |= changes & LightChanged(k);
        for (int k = 1; k <= 15; ++k)
            if (keyBits == 0 || (changes & LightChanged(k)))
                touched.push_back({KeyIndex(k), News::Checked});
    }
    struct Kind {
        int change;
        int part;
        News news;
    };
    // Each bit is tested on its own, and the table's order is the order told: 34 yields the
    // level's name, then NEXT LEVEL's availability. kFocusChanged has no row, so it adds nothing.
    static constexpr std::array<Kind, 5> kKinds{{
        {kLevelChanged, kLevel, News::Name},
        {kCountdownChanged, kCountdown, News::Name},
        {kLockChanged, kLockStatus, News::Name},
        {kArmedChanged, kNextLevel, News::Available},
        {kBannerChanged, kBanner, News::Presence},
    }};
    for (const Kind& kind : kKinds)
        if (changes & kind.change)
            touched.push_back({kind.part, kind.news});
    return touched;
}

}  // namespace vantrel::panel_parts
