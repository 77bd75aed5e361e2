#pragma once

// The texts the program writes itself. The main window draws its texts from
// glyph masks made at build time, so the set of characters each of its faces
// must hold is fixed here too, next to the texts it comes from.

#include <string_view>

namespace vantrel::design {

// The program's name: window captions, message titles, the About window.
inline constexpr std::string_view kTitle = "Vantrel";
// What the program is, in one line: menus, package metadata, the web page.
inline constexpr std::string_view kSummary = "Open a digital safe by putting out all fifteen latch lights";

// The lock display and the banner over the opened safe.
inline constexpr std::string_view kLockedCaption = "Locked";
inline constexpr std::string_view kUnlockedCaption = "Unlocked";
inline constexpr std::string_view kBannerCaption = "ACCESS AUTORIZED";

// The names assistive technology reads for the panel's parts, which the
// panel shows only as pictures: the level ("Security level: 7"), the keys
// ("Key 1" .. "Key 15"), NEXT LEVEL and the About icon; the countdown's
// digits are described by what they count.
inline constexpr std::string_view kLevelNamePrefix = "Security level: ";
inline constexpr std::string_view kKeyNamePrefix = "Key ";
inline constexpr std::string_view kNextLevelName = "NEXT LEVEL";
inline constexpr std::string_view kAboutIconName = "About Vantrel";
inline constexpr std::string_view kCountdownDescription = "Time left";
static_assert(kAboutIconName.ends_with(kTitle));

// What the player hears of the board after a press or a deal: "Lit: 1, 8, 13".
inline constexpr std::string_view kLitPrefix = "Lit: ";
inline constexpr std::string_view kLitSeparator = ", ";
inline constexpr std::string_view kLitNone = "none";
// Between the texts of one event, said as one utterance: "Unlocked. ACCESS AUTORIZED".
inline constexpr std::string_view kSaidSeparator = ". ";

// Characters of each glyph face: the countdown ("3:20", "00:07"), the level
// number (1..25) and the captions above.
inline constexpr std::string_view kCountdownCharacters = "0123456789:";
inline constexpr std::string_view kLevelCharacters = "0123456789";
inline constexpr std::string_view kCaptionTexts[] = {kLockedCaption, kUnlockedCaption, kBannerCaption};

}  // namespace vantrel::design
