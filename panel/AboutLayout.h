#pragma once

// The About window's design: every element with its place, size, font and
// colour, in twips (15 to a pixel). Rows run from front to back: where two
// elements overlap, the earlier row lies in front.

#include "design/Units.h"
#include "panel/AboutTexts.h"

#include <cstdint>
#include <array>
#include <string_view>

namespace vantrel::about {

using design::kTwipsPerPixel;
inline constexpr int kClientWidthTwips = 5025;   // 335 px
inline constexpr int kClientHeightTwips = 5145;  // 343 px
inline constexpr int kDesignLeftTwips = 3600;    // replaced by the centred place at load
inline constexpr int kDesignTopTwips = 1845;

enum class Kind : std::uint8_t {
    Button,
    Label,  // text; pointer moves over it take the underlines off the links
    Link,   // text that opens its target when clicked
    Image,
    Line,  // one pixel wide, from (left, top) to (right, bottom)
    Band,  // filled rectangle without border
};

// The design's Windows fonts at their pixel sizes: `family` is the stand-in
// where they are missing (Tahoma and Verdana -> DejaVu Sans, Arial and MS Sans
// Serif -> Liberation Sans), `windowsFamily` the design's own face, which a
// Windows edition uses.
struct Face {
    const char* family;
    int pixelSize;
    bool bold;
    const char* windowsFamily = nullptr;
};
inline constexpr Face kTahoma{"DejaVu Sans", 11, false, "Tahoma"};  // the window's own font
inline constexpr Face kTahomaBold{"DejaVu Sans", 11, true, "Tahoma"};
inline constexpr Face kVerdanaBold{"DejaVu Sans", 11, true, "Verdana"};
inline constexpr Face kVerdanaLargeBold{"DejaVu Sans", 15, true, "Verdana"};
inline constexpr Face kArial{"Liberation Sans", 11, false, "Arial"};
inline constexpr Face kArialBold{"Liberation Sans", 11, true, "Arial"};
inline constexpr Face kSansSerifBold{"Liberation Sans", 11, true, "MS Sans Serif"};

// Fixed colours, and the desktop's system colours taken from the palette.
enum class Ink : std::uint8_t { None, Black, White, Blue, WindowText, ButtonFace, ButtonShadow, ButtonHighlight };

enum class Fit : std::uint8_t { Fixed, ToText, ToTextCentred };

struct Element {
    const char* name;  // design name, also the widget's object name
    Kind kind;
    int x1, y1, x2, y2;  // left, top, width, height; a line's two end points
    Face face;
    Ink ink;
    Fit fit;
    const char* text;
    const char* target;  // links only
    int linkIndex;       // links only: i of lblWeb(i)
};

inline constexpr Face kNoFace{nullptr, 0, false};

// clang-format off
inline constexpr std::array<Element, 19> kElements{{
    {"cmdOK",       Kind::Button, 3600, 4710, 1320, 360,  kSansSerifBold,   Ink::None,  Fit::Fixed, text::kOk, nullptr, -1},
    {"Label1(7)",   Kind::Label,  930, 4275, 4230, 255,   kArial,           Ink::Black, Fit::Fixed, text::kMore, nullptr, -1},
    {"Label1(6)",   Kind::Label,  930, 1575, 2400, 195,   kTahoma,          Ink::Black, Fit::ToText, text::kRights, nullptr, -1},
    {"Label1(5)",   Kind::Label,  1740, 750, 2385, 270,   kVerdanaLargeBold, Ink::Black, Fit::ToTextCentred, text::kMaker, nullptr, -1},
    {"lblWeb(2)",   Kind::Link,   1605, 3690, 2490, 195,  kVerdanaBold,     Ink::Blue,  Fit::ToText, text::kWebSite, text::kWebSiteTarget, 2},
    {"Label1(1)",   Kind::Label,  930, 1875, 4020, 1725,  kArial,           Ink::Black, Fit::Fixed, text::kNotice, nullptr, -1},
    {"Label1(0)",   Kind::Label,  930, 1335, 645, 195,    kTahoma,          Ink::Black, Fit::ToText, text::kContact, nullptr, -1},
    {"Label1(4)",   Kind::Label,  2175, 1020, 1440, 195,  kTahoma,          Ink::Black, Fit::ToTextCentred, text::kEdition, nullptr, -1},
    {"Label1(3)",   Kind::Label,  1755, 765, 2385, 270,   kVerdanaLargeBold, Ink::White, Fit::ToTextCentred, text::kMaker, nullptr, -1},
    {"Label1(2)",   Kind::Label,  930, 465, 2145, 195,    kTahoma,          Ink::Black, Fit::ToText, text::kLeadIn, nullptr, -1},
    {"lblWeb(1)",   Kind::Link,   1650, 1335, 2670, 195,  kTahomaBold,      Ink::Blue,  Fit::ToText, text::kMail, text::kMailTarget, 1},
    {"lblWeb(0)",   Kind::Link,   1605, 3975, 2655, 195,  kVerdanaBold,     Ink::Blue,  Fit::ToText, text::kGamesSite, text::kGamesSiteTarget, 0},
    {"img1",        Kind::Image,  135, 180, 480, 480,     kNoFace,          Ink::None,  Fit::Fixed, nullptr, nullptr, -1},
    {"lblApp",      Kind::Label,  930, 120, 2475, 210,    kArialBold,       Ink::WindowText, Fit::ToText, text::kAppPlaceholder, nullptr, -1},
    {"lneShad(0)",  Kind::Line,   -15, 4590, 5535, 4590,  kNoFace,          Ink::ButtonShadow, Fit::Fixed, nullptr, nullptr, -1},
    {"lneHigh(0)",  Kind::Line,   -15, 4605, 5535, 4605,  kNoFace,          Ink::ButtonHighlight, Fit::Fixed, nullptr, nullptr, -1},
    {"shpAbout(0)", Kind::Band,   15, 4575, 5550, 645,    kNoFace,          Ink::ButtonFace, Fit::Fixed, nullptr, nullptr, -1},
    {"lneShad(1)",  Kind::Line,   750, 4590, 750, -255,   kNoFace,          Ink::ButtonShadow, Fit::Fixed, nullptr, nullptr, -1},
    {"shpAbout(1)", Kind::Band,   -60, -45, 825, 4665,    kNoFace,          Ink::ButtonFace, Fit::Fixed, nullptr, nullptr, -1},
}};
// clang-format on

inline constexpr int kLinkCount = 3;

// What a screen reader skips: the white copy of the maker's name behind the
// black one (the name is read once), the icon and the bands and lines, which
// only draw.
constexpr bool Decorative(const Element& e)
{
    return e.kind == Kind::Image || e.kind == Kind::Line || e.kind == Kind::Band
           || std::string_view(e.name) == "Label1(3)";
}

}  // namespace vantrel::about
