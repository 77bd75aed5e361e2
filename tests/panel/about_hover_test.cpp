// What pointer moves and clicks over the About window's elements do to the
// links' underlines: the rules alone, over the window's design table.

#include "panel/AboutHover.h"
#include "panel/AboutLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace vantrel::about {

void PrintTo(MoveRole role, std::ostream* os)
{
    static const char* const names[] = {"Link", "Neutral", "ClearsLinks"};
    *os << names[static_cast<int>(role)];
}

namespace {

const Element& Named(std::string_view name)
{
    for (const Element& e : kElements)
        if (name == e.name)
            return e;
    ADD_FAILURE() << "no element " << name;
    return kElements.front();
}

struct RoleCase {
    const char* name;
    MoveRole role;
    bool passesThrough;
};

// Every element of the window: links underline, the program's name, the
// icon and OK leave the underlines alone, every other label and the bands
// and lines (through to the background) take them off.
const RoleCase kRoles[] = {
    {"cmdOK", MoveRole::Neutral, false},          {"Label1(7)", MoveRole::ClearsLinks, false},
    {"Label1(6)", MoveRole::ClearsLinks, false},  {"Label1(5)", MoveRole::ClearsLinks, false},
    {"lblWeb(2)", MoveRole::Link, false},         {"Label1(1)", MoveRole::ClearsLinks, false},
    {"Label1(0)", MoveRole::ClearsLinks, false},  {"Label1(4)", MoveRole::ClearsLinks, false},
    {"Label1(3)", MoveRole::ClearsLinks, false},  {"Label1(2)", MoveRole::ClearsLinks, false},
    {"lblWeb(1)", MoveRole::Link, false},         {"lblWeb(0)", MoveRole::Link, false},
    {"img1", MoveRole::Neutral, false},           {"lblApp", MoveRole::Neutral, false},
    {"lneShad(0)", MoveRole::ClearsLinks, true},  {"lneHigh(0)", MoveRole::ClearsLinks, true},
    {"shpAbout(0)", MoveRole::ClearsLinks, true}, {"lneShad(1)", MoveRole::ClearsLinks, true},
    {"shpAbout(1)", MoveRole::ClearsLinks, true},
};

class AboutElementRole : public ::testing::TestWithParam<RoleCase> {};

INSTANTIATE_TEST_SUITE_P(Elements, AboutElementRole, ::testing::ValuesIn(kRoles),
                         [](const ::testing::TestParamInfo<RoleCase>& info) {
                             std::string name;
                             for (const char c : std::string_view(info.param.name))
                                 if (c != '(' && c != ')')
                                     name += c;
                             return name;
                         });

TEST_P(AboutElementRole, MoveOverItDoesWhatItsKindDoes)
{
    const RoleCase& c = GetParam();
    const Element& e = Named(c.name);
    EXPECT_EQ(MoveRoleOf(e), c.role);
    EXPECT_EQ(PassesPointerThrough(e), c.passesThrough);
}

// A new element of the design needs its row above.
TEST(AboutElementRoles, EveryElementHasARow)
{
    for (const Element& e : kElements) {
        bool found = false;
        for (const RoleCase& c : kRoles)
            found = found || std::string_view(c.name) == e.name;
        EXPECT_TRUE(found) << e.name;
    }
}

// The underlines after a move onto a named element (or the background).
Underlines MoveOnto(Underlines underlines, std::string_view onto)
{
    if (onto == "background")
        return AfterMove(underlines, MoveRole::ClearsLinks, -1);
    const Element& e = Named(onto);
    return AfterMove(underlines, MoveRoleOf(e), e.linkIndex);
}

TEST(AboutUnderlines, EachLinkThePointerReachesIsUnderlined)
{
    // Straight from link to link: each one reached is underlined, the others
    // keep their state; a plain label then takes every underline off.
    const struct {
        const char* onto;
        Underlines want;
    } steps[] = {
        {"background", {false, false, false}}, {"lblWeb(2)", {false, false, true}},
        {"lblWeb(0)", {true, false, true}},    {"lblWeb(1)", {true, true, true}},
        {"lblWeb(1)", {true, true, true}},     {"Label1(7)", {false, false, false}},
    };
    Underlines underlines{};
    for (const auto& step : steps) {
        underlines = MoveOnto(underlines, step.onto);
        EXPECT_EQ(underlines, step.want) << "after the move onto " << step.onto;
    }
}

struct LeaveCase {
    int link;
    const char* onto;
    bool staysUnderlined;
};

void PrintTo(const LeaveCase& c, std::ostream* os)
{
    *os << "lblWeb(" << c.link << ") onto " << c.onto;
}

class AboutLeaveLink : public ::testing::TestWithParam<LeaveCase> {};

// One jump off an underlined link: no move is reported in between.
INSTANTIATE_TEST_SUITE_P(Targets, AboutLeaveLink,
                         ::testing::Values(LeaveCase{0, "lblApp", true}, LeaveCase{1, "img1", true},
                                           LeaveCase{2, "cmdOK", true}, LeaveCase{1, "lblApp", true},
                                           LeaveCase{0, "background", false}, LeaveCase{1, "Label1(0)", false},
                                           LeaveCase{2, "Label1(1)", false}, LeaveCase{0, "Label1(5)", false},
                                           LeaveCase{1, "Label1(6)", false}, LeaveCase{2, "Label1(7)", false},
                                           LeaveCase{0, "Label1(3)", false}, LeaveCase{1, "Label1(2)", false},
                                           LeaveCase{2, "Label1(4)", false}, LeaveCase{0, "shpAbout(1)", false},
                                           LeaveCase{1, "shpAbout(0)", false}, LeaveCase{2, "lneShad(1)", false},
                                           LeaveCase{0, "lneHigh(0)", false}));

TEST_P(AboutLeaveLink, FastMoveOffALink)
{
    const LeaveCase& c = GetParam();
    const Underlines underlined = MoveOnto(Underlines{}, "lblWeb(" + std::to_string(c.link) + ")");
    ASSERT_TRUE(underlined[static_cast<std::size_t>(c.link)]);
    const Underlines after = MoveOnto(underlined, c.onto);
    EXPECT_EQ(after[static_cast<std::size_t>(c.link)], c.staysUnderlined);
}

TEST(AboutLinkClick, OnlyPressAndReleaseInsideTheSameLink)
{
    const struct {
        int pressed, released;
        bool inside, want;
    } cases[] = {
        {0, 0, true, true},   {2, 2, true, true},   {1, 1, false, false},  {0, 1, true, false},
        {-1, 1, true, false}, {2, 0, false, false}, {-1, -1, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkClicked(c.pressed, c.released, c.inside), c.want)
            << "pressed " << c.pressed << ", released over " << c.released << (c.inside ? " inside" : " outside");
}

}  // namespace
}  // namespace vantrel::about
