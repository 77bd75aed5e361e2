// The About window's rules without a window: boxes from twips at a scale,
// labels fitted to their text, the centred place, the reading order, the
// version line, the element under a point and a link's failure messages.

#include "panel/AboutRules.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vantrel::about {
namespace {

int IndexOf(std::string_view name)
{
    for (std::size_t i = 0; i < kElements.size(); ++i)
        if (name == kElements[i].name)
            return static_cast<int>(i);
    ADD_FAILURE() << "no element " << name;
    return 0;
}
const Element& Named(std::string_view name)
{
    return kElements[static_cast<std::size_t>(IndexOf(name))];
}

std::string Text(const Box& b)
{
    return std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.w) + "x" + std::to_string(b.h);
}

TEST(AboutRules, BoxesComeFromTwipsAtTheScale)
{
    const struct {
        const char* name;
        int scale;
        const char* box;
    } cases[] = {
        {"cmdOK", 1, "240,314 88x24"},
        {"cmdOK", 2, "480,628 176x48"},
        {"Label1(1)", 1, "62,125 268x115"},
        // Lines: one pixel wide with both ends; a negative end rounds toward zero.
        {"lneShad(0)", 1, "-1,306 371x1"},
        {"lneShad(1)", 1, "50,-17 1x324"},
        {"lneShad(1)", 2, "100,-34 2x648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(DesignBox(Named(c.name), c.scale)), c.box) << c.name << " x" << c.scale;
    EXPECT_EQ(Text(ClientBox()), "0,0 335x343");
    EXPECT_EQ(Text(ClientBox(3)), "0,0 1005x1029");
}

TEST(AboutRules, AFittedLabelKeepsItsLeftEdgeOrItsCentre)
{
    // lblApp keeps its left edge; the maker's name (1740 + 2385/2 twips:
    // centre 195.5 px) keeps its centre.
    EXPECT_EQ(Text(FittedBox(Named("lblApp"), {70, 13})), "62,8 70x13");
    EXPECT_EQ(Text(FittedBox(Named("Label1(5)"), {141, 18})), "125,50 141x18");
    EXPECT_EQ(Text(FittedBox(Named("Label1(5)"), {140, 18})), "126,50 140x18");
    EXPECT_EQ(Text(FittedBox(Named("Label1(5)"), {282, 36}, 2)), "250,100 282x36");
}

TEST(AboutRules, TheWindowIsCentredOnTheScreen)
{
    // 1024 x 768 pixels; the outer window 341 x 368 with its frame.
    const PlaceTwips p = CentredPlace(15360, 11520, 341, 368);
    EXPECT_FLOAT_EQ(p.left, (15360 - 341 * 15) / 2.0f);
    EXPECT_FLOAT_EQ(p.top, (11520 - 368 * 15) / 2.0f);
    // An odd difference keeps its half twip.
    EXPECT_FLOAT_EQ(CentredPlace(1001, 1000, 0, 0).left, 500.5f);
}

TEST(AboutRules, ReadsTopToBottomAndLeftToRightWithoutDecorations)
{
    std::vector<std::string> names;
    for (int i : ReadingOrder())
        names.emplace_back(kElements[static_cast<std::size_t>(i)].name);
    // The web site above the games site, as laid out.
    const std::vector<std::string> want{"lblApp",    "Label1(2)", "Label1(5)", "Label1(4)", "Label1(0)", "lblWeb(1)",
                                        "Label1(6)", "Label1(1)", "lblWeb(2)", "lblWeb(0)", "Label1(7)", "cmdOK"};
    EXPECT_EQ(names, want);
}

TEST(AboutRules, TheVersionLineCarriesTheBuildNumber)
{
    EXPECT_EQ(VersionLine("Vantrel", 1, 0), "Vantrel 1.0");
    EXPECT_EQ(WithBuildNumber("Vantrel 1.0", 0), "Vantrel 1.0");
    EXPECT_EQ(WithBuildNumber("Vantrel 1.0", 7), "Vantrel 1.0 (Build 007)");
    EXPECT_EQ(WithBuildNumber("Vantrel 2.13", 1234), "Vantrel 2.13 (Build 1234)");
}

TEST(AboutRules, TheElementUnderAPointIsTheFrontOne)
{
    const auto design = [](int i) { return DesignBox(kElements[static_cast<std::size_t>(i)]); };
    const struct {
        int x, y;
        const char* name;  // nullptr: the background
    } cases[] = {
        {250, 320, "cmdOK"},      // on the band behind it too
        {120, 250, "lblWeb(2)"},  // inside the notice's box, in front of it
        {70, 150, "Label1(1)"},   // the notice itself
        {20, 20, "img1"},         // on the left band, which lets the pointer through
        {20, 200, nullptr},       // the band alone: the background
        {334, 342, nullptr},
    };
    for (const auto& c : cases) {
        const int at = ElementAt(c.x, c.y, design);
        EXPECT_EQ(at < 0 ? std::string("background") : std::string(kElements[static_cast<std::size_t>(at)].name),
                  c.name ? c.name : "background")
            << c.x << "," << c.y;
    }
}

TEST(AboutRules, AFailedLinkSaysWhy)
{
    EXPECT_FALSE(LinkFailureMessage({false, 0, "", 33}).has_value());
    EXPECT_FALSE(LinkFailureMessage({false, 0, "", 42}).has_value());
    EXPECT_EQ(LinkFailureMessage({false, 0, "", 32}), "Unable to open document (32)");
    EXPECT_EQ(LinkFailureMessage({false, 0, "", 2}), "Unable to open document (2)");
    EXPECT_EQ(LinkFailureMessage({true, 53, "Path not found", 0}), "Path not found (53)");
    EXPECT_TRUE(OpenFailed(0));
    EXPECT_FALSE(OpenFailed(33));
}

}  // namespace
}  // namespace vantrel::about
