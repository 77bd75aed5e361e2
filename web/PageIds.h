#pragma once

// The numbers that cross between the page's script and the module, named
// once. WebMain.cpp's entry points take and answer them; tools/PageFacts.cpp
// writes this table into the page's script as `vantrelIds`, which the script
// uses by name only.

#include "core/HostView.h"
#include "core/LatchBoard.h"
#include "design/PanelLayout.h"
#include "panel/AccessibleParts.h"
#include "panel/PanelChange.h"
#include "panel/TickSource.h"

#include <array>
#include <string_view>

namespace vantrel::web {

// The panel's parts as the page names them: the keys row by row (part k is
// key k), then the others. The page lays a button over each of the first
// ones (keys, NEXT LEVEL, the About icon). Each stands for one of the panel's
// accessible parts (panel/AccessibleParts.h), but the whole panel.
enum PagePart : int {
    kFirstKeyPart = 1,
    kLastKeyPart = LatchBoard::kLatchCount,
    kNextLevelPart,
    kAboutIconPart,
    kClientPart,  // the whole panel
    kCountdownPart,
    kBannerPart,
    kLockStatusPart,
    kLevelPart,
};

// The panel's accessible part a page part stands for; -1 for the whole
// panel or an unknown number.
constexpr int PanelPartOf(int part)
{
    namespace p = panel_parts;
    if (part >= kFirstKeyPart && part <= kLastKeyPart)
        return p::KeyIndex(part - kFirstKeyPart + 1);
    switch (part) {
    case kNextLevelPart:
        return p::kNextLevel;
    case kAboutIconPart:
        return p::kAboutIcon;
    case kCountdownPart:
        return p::kCountdown;
    case kBannerPart:
        return p::kBanner;
    case kLockStatusPart:
        return p::kLockStatus;
    case kLevelPart:
        return p::kLevel;
    default:
        return -1;
    }
}

// The texts the page lays out itself: the title, the About box's.
enum PageText : int {
    kTitleText,
    kVersionText,
    kAboutCaptionText,
    kLeadInText,
    kMakerText,
    kEditionText,
    kContactText,
    kRightsText,
    kNoticeText,
    kMoreText,
    kWebSiteText,
    kWebSiteTargetText,
    kGamesSiteText,
    kGamesSiteTargetText,
    kMailText,
    kMailTargetText,
    kOkText,
};

// Which side of a part's box: its place and size in panel pixels.
enum PageSide : int { kSideX, kSideY, kSideWidth, kSideHeight };

// What the panel shows as text, for assistive technology.
enum PageShown : int { kShownLevel, kShownCountdown, kShownLockStatus, kShownBanner };

// Yes-or-no facts besides a key's light (asked by the key's part).
enum PageFlag : int { kFlagNextLevelArmed = kNextLevelPart, kFlagTimerRunning = kAboutIconPart };

struct PageId {
    std::string_view group;
    std::string_view name;
    int value;
};

inline constexpr auto kPageIds = std::to_array<PageId>({
    {"part", "firstKey", kFirstKeyPart},
    {"part", "lastKey", kLastKeyPart},
    {"part", "nextLevel", kNextLevelPart},
    {"part", "aboutIcon", kAboutIconPart},
    {"part", "client", kClientPart},
    {"part", "countdown", kCountdownPart},
    {"part", "banner", kBannerPart},
    {"part", "lockStatus", kLockStatusPart},
    {"part", "level", kLevelPart},
    {"side", "x", kSideX},
    {"side", "y", kSideY},
    {"side", "width", kSideWidth},
    {"side", "height", kSideHeight},
    {"grid", "rows", panel::kKeyRows},
    {"grid", "perRow", panel::kKeysPerRow},
    {"text", "title", kTitleText},
    {"text", "version", kVersionText},
    {"text", "aboutCaption", kAboutCaptionText},
    {"text", "leadIn", kLeadInText},
    {"text", "maker", kMakerText},
    {"text", "edition", kEditionText},
    {"text", "contact", kContactText},
    {"text", "rights", kRightsText},
    {"text", "notice", kNoticeText},
    {"text", "more", kMoreText},
    {"text", "webSite", kWebSiteText},
    {"text", "webSiteTarget", kWebSiteTargetText},
    {"text", "gamesSite", kGamesSiteText},
    {"text", "gamesSiteTarget", kGamesSiteTargetText},
    {"text", "mail", kMailText},
    {"text", "mailTarget", kMailTargetText},
    {"text", "ok", kOkText},
    {"shown", "level", kShownLevel},
    {"shown", "countdown", kShownCountdown},
    {"shown", "lockStatus", kShownLockStatus},
    {"shown", "banner", kShownBanner},
    {"flag", "nextLevelArmed", kFlagNextLevelArmed},
    {"flag", "timerRunning", kFlagTimerRunning},
    {"change", "lights", kLightsChanged},
    {"change", "level", kLevelChanged},
    {"change", "countdown", kCountdownChanged},
    {"change", "lockStatus", kLockChanged},
    {"change", "banner", kBannerChanged},
    {"change", "nextLevelArmed", kArmedChanged},
    {"change", "everything", kEverythingChanged},
    {"timer", "intervalMs", TickSource::kIntervalMs},
    {"icon", "exclamation", static_cast<int>(MessageIcon::Exclamation)},
    {"icon", "information", static_cast<int>(MessageIcon::Information)},
});

// Each group's ids stand together, so that the page gets each group as one object.
constexpr bool GroupsStandTogether()
{
    for (std::size_t j = 1; j < kPageIds.size(); ++j)
        if (kPageIds[j].group != kPageIds[j - 1].group)
            for (std::size_t i = 0; i < j; ++i)
                if (kPageIds[i].group == kPageIds[j].group)
                    return false;
    return true;
}
static_assert(GroupsStandTogether());

}  // namespace vantrel::web
