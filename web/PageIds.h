#pragma once

// The numbers that cross between the page's script and the module, named
// once. WebMain.cpp's entry points take and answer them; tools/PageFacts.cpp
// writes this table into the page's script as `vantrelIds`, which the script
// uses by name only.

#include "core/HostView.h"
#include "design/PanelLayout.h"
#include "panel/AccessibleParts.h"
#include "panel/PanelChange.h"
#include "panel/TickSource.h"

#include <array>
#include <string_view>

namespace vantrel::web {

// The panel's parts as the page names them: the panel's accessible parts by
// their own indexes (panel/AccessibleParts.h), and after them the whole
// panel. The page lays a button over the keys, NEXT LEVEL and the About icon.
inline constexpr int kClientPart = panel_parts::kCount;

// The panel's accessible part a page part is; -1 for the whole panel or an
// unknown number.
constexpr int PanelPartOf(int part)
{
    return part >= 0 && part < panel_parts::kCount ? part : -1;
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
// A key's part is asked for its light, so the flags take parts that have none.
enum PageFlag : int { kFlagNextLevelArmed = panel_parts::kNextLevel, kFlagTimerRunning = panel_parts::kAboutIcon };

struct PageId {
    std::string_view group;
    std::string_view name;
    int value;
};

inline constexpr auto kPageIds = std::to_array<PageId>({
    {"part", "firstKey", panel_parts::kFirstKey},
    {"part", "lastKey", panel_parts::kLastKey},
    {"part", "nextLevel", panel_parts::kNextLevel},
    {"part", "aboutIcon", panel_parts::kAboutIcon},
    {"part", "client", kClientPart},
    {"part", "countdown", panel_parts::kCountdown},
    {"part", "banner", panel_parts::kBanner},
    {"part", "lockStatus", panel_parts::kLockStatus},
    {"part", "level", panel_parts::kLevel},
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
