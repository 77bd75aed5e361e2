/*
 * Checks the rule tables from three sides: what a key press does to a board, which table serves
 * which level, and what shape the rows have. The board tests feed ApplyRuleRow a board and a
 * scripted list of random numbers, then compare the resulting board and often how many numbers
 * were taken. That count matters because a row with a wrong number of draws could still end on the
 * right board. The last test ties the session's own operations to the same tables by running both
 * on equal boards with equal scripts.
 */
#include "core/GameSession.h"
#include "core/RuleSetForLevel.h"
#include "tests/core/CoreFakes.h"
#include "tests/core/ServedRuleSets.h"
#include "tests/core/SessionState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing::ScriptedRandom;

// Boards are written as three rows of five latches, '#' lit, '.' dark.
struct RowCase {
    const char* what;
    int level;
    int key;
    const char* before;
    // Numbers handed out in order to the row's random steps; left empty where the press must draw
    // nothing.
    std::vector<float> draws;
    const char* after;
    int drawsTaken;
};

// Most cases come down to one conditional step, tried with the latch it reads lit or dark. With a
// draw, r picks a slice of the board: at level 21, key 2 with r 0.5 gives 0.5 * 15 = 7.5, which is
// latch 8, so 8 is lit beside 2, 9 and 12. At level 23, r 0.25 gives 3.75, latch 4, and the key's
// own toggle is undone.
const RowCase kRowCases[] = {
    {"L1 key 13, 10 lit: 10 ends dark, 8 kept", 1, 13, "...../..#.#/.....", {}, "...../..##./..#..", 0},
    {"L1 key 13, 10 and 8 dark: only 13 and 9 change", 2, 13, "...../...../.....", {}, "...../...#./..#..", 0},
    {"L1 key 13, 10 dark: 8 set dark", 1, 13, "...../..#../.....", {}, "...../...#./..#..", 0},
    {"L4 key 4, 12 lit: 14 stays lit, 12 kept", 4, 4, "...../...../.#.#.", {}, "...#./...../.#.#.", 0},
    {"L4 key 4, 12 lit: 14 set lit", 4, 4, "...../...../.#...", {}, "...#./...../.#.#.", 0},
    {"L5 key 4, 12 dark: 12 set lit, 14 kept", 5, 4, "...../...../...#.", {}, "...#./...../.#.#.", 0},
    {"L3 key 10, 15 dark: 12 set lit, 5 kept", 3, 10, "....#/...../.....", {}, "....#/..#.#/.#...", 0},
    {"L3 key 12, 10 dark: 1 set dark", 3, 12, "#..../...../.....", {}, "...../...../.#...", 0},
    {"L6 key 12, 15 lit: 15 set dark, 9 kept", 6, 12, "...../...#./....#", {}, "....#/...#./.#...", 0},
    {"L7 key 12, 15 dark: 9 set lit", 7, 12, "...../...../.....", {}, "....#/...#./.#...", 0},
    {"L9 key 4, 8 and 12 dark: 1 and 12 set lit", 9, 4, "...../...../.....", {}, "#..#./#..#./.#...", 0},
    {"L12 key 4, 8 and 12 lit: 13 and 14 set lit", 12, 4, "...../..#../.#...", {}, "...#./#.##./.###.", 0},
    {"L10 key 2, 13 lit: 13 set dark, 10 kept", 10, 2, "...../....#/..#..", {}, ".#..#/.#..#/.....", 0},
    {"L13 key 12, 10 lit: 14 set dark, 10 stays", 13, 12, "...../....#/...#.", {}, "....#/....#/.#...", 0},
    {"L15 key 12, 10 dark: 10 set lit, 14 kept", 15, 12, "...../...../...#.", {}, "....#/....#/.#.#.", 0},
    {"L16 key 3, 5 dark, 6 lit: 6 ends lit", 16, 3, "...../#..../.....", {}, "..#../#..../.....", 0},
    {"L19 key 3, 5 and 6 lit: 6 toggled dark, 5 set dark", 19, 3, "....#/#..../.....", {}, "..#../...../.....", 0},
    {"L20 key 7 draws nothing", 20, 7, "...../...../.....", {}, "#..../.#.../#...#", 0},
    {"L21 key 2, r 0.5 toggles 8", 21, 2, "...../...../.....", {0.5f}, ".#.../..##./.#...", 1},
    {"L22 key 15, 4 dark, r 0.9: 4 set lit, then 14", 22, 15, "...../...../.....", {0.9f}, "..##./...../...##", 1},
    {"L23 key 4, r 0.25 toggles 4 back", 23, 4, "...../...../.....", {0.25f}, "...../...../....#", 1},
    {"L24 key 12, r 0 twice toggles 1 twice", 24, 12, "...../...../.....", {0.0f, 0.0f}, "...../...../.#...", 2},
    {"L25 key 13, r 0, 3 5 11 lit", 25, 13, "..#.#/...../#....", {0.0f}, "...#./.##.#/..#.#", 1},
    {"L23 key 4, r just below 1 is latch 15", 23, 4, "...../...../.....", {0.99999994f}, "...#./...../.....", 1},
    {"L23 key 4, r of 1 is held to latch 15", 23, 4, "...../...../.....", {1.0f}, "...#./...../.....", 1},
    {"L25 key 0 changes and draws nothing", 25, 0, "#..../...../.....", {}, "#..../...../.....", 0},
    {"L25 key 16 changes and draws nothing", 25, 16, "#..../...../.....", {}, "#..../...../.....", 0},
};

TEST(RuleRows, EachCaseEndsOnItsBoardAndTakesItsDraws)
{
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.what);
        const RuleSet* set = RuleSetForLevel(c.level);
        ASSERT_NE(set, nullptr);
        ScriptedRandom random(c.draws);
        LatchBoard board = LatchBoard::FromRows(c.before);
        ApplyRuleRow(*set, static_cast<std::uint8_t>(c.key), board, random);
        EXPECT_EQ(board.ToRows(), c.after);
        // Catches a press that takes too few numbers, which the board alone might not show.
        EXPECT_EQ(random.taken, c.drawsTaken);
    }
}

TEST(RuleRows, DrawnLatchCoversTheBoardAndNeverLeavesIt)
{
    // The latch is the whole part of r * 15, plus 1: 0.9 gives 13.5 and so latch 14. 0.99999994f
    // is the largest float below 1 and still falls in the last slice. 1.0f would give 16, off the
    // board, and is held to 15.
    const struct {
        float r;
        int latch;
    } cases[] = {{0.0f, 1}, {0.25f, 4}, {0.5f, 8}, {0.9f, 14}, {0.99999994f, 15}, {1.0f, 15}};
    for (const auto& c : cases)
        EXPECT_EQ(DrawnLatch(c.r), c.latch) << c.r;

    // Equal chances: 15 equal slices of [0, 1).
    for (int n = 1; n <= 15; ++n) {
        // Takes the middle of each slice, away from the borders where float rounding could tip the
        // result: n = 8 gives 7.5 / 15 = 0.5, latch 8.
        EXPECT_EQ(DrawnLatch((static_cast<float>(n) - 0.5f) / 15.0f), n);
    }
}

TEST(RuleSetDispatch, LevelsMapToTheirBands)
{
    // Both ends of each band are listed, so a border moved by one level fails here. Levels 0 and
    // 26 are the nearest ones outside the game and must give a null pointer.
    const struct {
        int level;
        const char* set;  // nullptr: no rule set
    } cases[] = {
        {-1, nullptr},   {0, nullptr},    {1, "NiVeL01"},  {2, "NiVeL01"},  {3, "NiVeL02"},
        {5, "NiVeL02"},  {6, "NiVeL03"},  {8, "NiVeL03"},  {9, "NiVeL04"},  {12, "NiVeL04"},
        {13, "NiVeL05"}, {15, "NiVeL05"}, {16, "NiVeL06"}, {19, "NiVeL06"}, {20, "NiVeL07"},
        {22, "NiVeL07"}, {23, "NiVeL08"}, {25, "NiVeL08"}, {26, nullptr},   {100, nullptr},
    };
    for (const auto& c : cases) {
        const RuleSet* set = RuleSetForLevel(c.level);
        if (c.set == nullptr)
            EXPECT_EQ(set, nullptr) << c.level;
        else
            EXPECT_STREQ(set ? set->name : "none", c.set) << c.level;
    }
}

using testing::ServedRuleSet;
using testing::ServedRuleSets;

TEST(RuleTables, RowsKeepTheirShape)
{
    ASSERT_EQ(ServedRuleSets().size(), 8u);
    for (const RuleSet* set : ServedRuleSets()) {
        const std::string name = set->name;
        for (int k = 1; k <= 15; ++k) {
            SCOPED_TRACE(name + " key " + std::to_string(k));
            const RuleRow& row = set->rows[static_cast<std::size_t>(k - 1)];
            // Fatal on purpose: the checks below read steps[0], which means nothing in an empty
            // row.
            ASSERT_GE(row.count, 1);
            EXPECT_EQ(row.steps[0].kind, StepKind::Toggle);
            EXPECT_EQ(row.steps[0].latch, k);
            // Stays true once a random step has gone by, so a row of Toggle, RandomToggle, Toggle
            // fails at its third step. Rows with random steps must keep them all at the end.
            bool seenRandom = false;
            for (const RuleStep& s : row) {
                if (s.kind == StepKind::RandomToggle)
                    seenRandom = true;
                else
                    EXPECT_FALSE(seenRandom) << "a random step comes before a fixed one";
            }
            EXPECT_TRUE(!seenRandom || name == "NiVeL07" || name == "NiVeL08");
            // One row is exempt from the limit of five steps; its exact length is checked after
            // the loop, where rows[12] is key 13.
            const bool longest = name == "NiVeL08" && k == 13;
            if (!longest) {
                EXPECT_LE(row.count, 5);
            }
        }
    }
    EXPECT_EQ(ServedRuleSet("NiVeL08")->rows[12].count, 11);
}

TEST(RuleTables, RandomRowsTakeOneNumberPerRandomStep)
{
    // Numbers a press takes, keys 1 to 15.
    const struct {
        const RuleSet* set;
        // Indexed by key minus 1, so the first entry belongs to key 1.
        int draws[15];
    } cases[] = {
        {ServedRuleSet("NiVeL07"), {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1}},
        {ServedRuleSet("NiVeL08"), {2, 1, 2, 1, 1, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1}},
    };
    for (const auto& c : cases) {
        for (int k = 1; k <= 15; ++k) {
            // No row here is expected to draw more than two numbers. The third lets a row with one
            // draw too many show up as a wrong count.
            ScriptedRandom random({0.1f, 0.6f, 0.3f});
            LatchBoard board;
            ApplyRuleRow(*c.set, static_cast<std::uint8_t>(k), board, random);
            EXPECT_EQ(random.taken, c.draws[k - 1]) << c.set->name << " key " << k;
        }
    }
    // These two sets have no random steps, so an empty script is enough.
    for (const RuleSet* set : {ServedRuleSet("NiVeL01"), ServedRuleSet("NiVeL06")})
        for (int k = 1; k <= 15; ++k) {
            ScriptedRandom none;
            LatchBoard board;
            ApplyRuleRow(*set, static_cast<std::uint8_t>(k), board, none);  // throws on a draw
        }
}

TEST(RuleTables, TogglingRowsUndoThemselves)
{
    ScriptedRandom none;
    for (const RuleSet* set : ServedRuleSets()) {
        for (int k = 1; k <= 15; ++k) {
            const RuleRow& row = set->rows[static_cast<std::size_t>(k - 1)];
            // Only plain toggles cancel out on a second press. A step that sets a latch forgets
            // its old state, and a random step may pick another latch, so rows with either are
            // skipped.
            bool togglesOnly = true;
            for (const RuleStep& s : row)
                togglesOnly = togglesOnly && s.kind == StepKind::Toggle;
            if (!togglesOnly)
                continue;
            // All dark, all 15 lit, and two mixed boards.
            for (unsigned bits : {0u, 0x7FFFu, 0x1234u, 0x5A5Au}) {
                LatchBoard board = LatchBoard::FromBits(bits);
                ApplyRuleRow(*set, static_cast<std::uint8_t>(k), board, none);
                // Without this, a press that did nothing would pass the undo check below.
                EXPECT_NE(board.Bits(), bits);
                ApplyRuleRow(*set, static_cast<std::uint8_t>(k), board, none);
                EXPECT_EQ(board.Bits(), bits) << set->name << " key " << k;
            }
        }
    }
}

// The session's NiVeL01..NiVeL08 each apply their own table: pressing a key
// at a level of the band and calling the operation give the same board.
TEST(RuleTables, SessionOperationsApplyTheirOwnTable)
{
    using Op = void (GameSession::*)(std::uint8_t);
    const struct {
        Op op;
        // Any level of the band will do; it serves to look up the expected table and is not given
        // to the session.
        int level;
    } cases[] = {
        {&GameSession::NiVeL01, 1},  {&GameSession::NiVeL02, 4},  {&GameSession::NiVeL03, 7},
        {&GameSession::NiVeL04, 10}, {&GameSession::NiVeL05, 14}, {&GameSession::NiVeL06, 17},
        {&GameSession::NiVeL07, 21}, {&GameSession::NiVeL08, 24},
    };
    for (const auto& c : cases) {
        for (int k = 1; k <= 15; ++k) {
            testing::RecordingView view;
            ScriptedRandom random({0.3f, 0.7f, 0.3f, 0.7f});
            // The session is not started, so no deal uses up scripted numbers or replaces the
            // board set on the next line.
            GameSession viaOp(view, random);
            SessionState::Board(viaOp) = LatchBoard::FromRows("#.#.#/.#.#./#.#.#");
            (viaOp.*c.op)(static_cast<std::uint8_t>(k));

            // A second source with the same script, since the first has already moved on: both
            // sides must draw equal numbers for the boards to be comparable.
            ScriptedRandom random2({0.3f, 0.7f, 0.3f, 0.7f});
            LatchBoard expected = LatchBoard::FromRows("#.#.#/.#.#./#.#.#");
            ApplyRuleRow(*RuleSetForLevel(c.level), static_cast<std::uint8_t>(k), expected, random2);
            EXPECT_EQ(viaOp.Board().ToRows(), expected.ToRows()) << "level " << c.level << " key " << k;
        }
    }
}

}  // namespace
}  // namespace vantrel
