// The rule tables the game serves against the independent text copy: every row of
// every rule set, step for step, and which rule set serves which level.

#include "core/RuleSetForLevel.h"
#include "tests/core/RuleTablesAsWritten.h"
#include "tests/core/ServedRuleSets.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {
namespace {

using testing::kWrittenRuleSets;

// Reads one latch number (1..15) from the front of `text`.
std::optional<std::uint8_t> TakeLatch(std::string_view& text)
{
    // Stops after two digits, so std::stoi never sees a number too large for it; a third digit
    // stays in `text` for the caller to reject.
    std::size_t digits = 0;
    while (digits < text.size() && digits < 2 && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits == 0)
        return std::nullopt;
    const int n = std::stoi(std::string(text.substr(0, digits)));
    text.remove_prefix(digits);
    // The digits are already gone from `text` here, which does not matter because callers drop the
    // whole step on an empty result.
    if (n < 1 || n > 15)
        return std::nullopt;
    return static_cast<std::uint8_t>(n);
}

// Removes `word` from the front of `text`, or leaves `text` untouched when it starts otherwise, so
// ParseStep can go on to try a simple step on the same text.
bool TakeWord(std::string_view& text, std::string_view word)
{
    if (text.substr(0, word.size()) != word)
        return false;
    text.remove_prefix(word.size());
    return true;
}

// "T13", "D10", "L2" (or only D and L when `setOnly`), from the front.
std::optional<RuleStep> TakeSimple(std::string_view& text, bool setOnly)
{
    if (text.empty())
        return std::nullopt;
    const char c = text.front();
    // Letters other than T and D fall into SetLit for the moment; the next check turns away all
    // but L before `kind` is used.
    const StepKind kind = c == 'T' ? StepKind::Toggle : c == 'D' ? StepKind::SetDark : StepKind::SetLit;
    if ((c != 'T' && c != 'D' && c != 'L') || (setOnly && c == 'T'))
        return std::nullopt;
    text.remove_prefix(1);
    const auto latch = TakeLatch(text);
    if (!latch)
        return std::nullopt;
    return RuleStep{kind, *latch};
}

// One step in the written notation: "T13", "D10", "L2", "R" or
// "if Lit(10) then D10 else D8". Empty when the text is none of them.
std::optional<RuleStep> ParseStep(const std::string& whole)
{
    std::string_view text(whole);
    // R must be the entire text: "R1" goes on to TakeSimple, which rejects that letter. The latch
    // 0 lies outside 1..15, and Describe leaves it out.
    if (text == "R")
        return RuleStep{StepKind::RandomToggle, 0};
    if (!TakeWord(text, "if Lit(")) {
        auto step = TakeSimple(text, false);
        // Leftover text makes the step unreadable: "T3x" yields latch 3 but leaves "x", so the
        // result is empty.
        return step && text.empty() ? step : std::nullopt;
    }
    const auto tested = TakeLatch(text);
    if (!tested || !TakeWord(text, ") then "))
        return std::nullopt;
    const auto whenLit = TakeSimple(text, true);
    if (!whenLit || !TakeWord(text, " else "))
        return std::nullopt;
    const auto whenDark = TakeSimple(text, true);
    if (!whenDark || !text.empty())
        return std::nullopt;
    return RuleStep{StepKind::IfLit, *tested, SetStep{whenLit->kind, whenLit->latch},
                    SetStep{whenDark->kind, whenDark->latch}};
}

// Cuts a row at its commas and drops leading spaces, so "T1, D2" gives "T1" and "D2". An empty row
// gives no steps. Trailing spaces stay and make ParseStep reject the step.
std::vector<std::string> SplitSteps(const std::string& row)
{
    std::vector<std::string> steps;
    std::stringstream in(row);
    std::string step;
    while (std::getline(in, step, ',')) {
        const auto first = step.find_first_not_of(' ');
        steps.push_back(first == std::string::npos ? "" : step.substr(first));
    }
    return steps;
}

// Writes a step back in the notation ParseStep reads, so a mismatch prints legibly on both sides.
// A branch that is neither D nor L shows "?", which no parsed step can produce.
std::string Describe(const RuleStep& s)
{
    const auto set = [](const SetStep& t) {
        return std::string(t.kind == StepKind::SetDark  ? "D"
                           : t.kind == StepKind::SetLit ? "L"
                                                        : "?")
               + std::to_string(t.latch);
    };
    switch (s.kind) {
    case StepKind::Toggle:
        return "T" + std::to_string(s.latch);
    case StepKind::SetDark:
        return "D" + std::to_string(s.latch);
    case StepKind::SetLit:
        return "L" + std::to_string(s.latch);
    case StepKind::RandomToggle:
        return "R";
    case StepKind::IfLit:
        return "if Lit(" + std::to_string(s.latch) + ") then " + set(s.whenLit) + " else " + set(s.whenDark);
    }
    return "?";
}

TEST(RuleTablesAsWritten, EveryRowMatchesStepForStep)
{
    ASSERT_EQ(std::size(kWrittenRuleSets), 8u);
    for (const auto& written : kWrittenRuleSets) {
        const RuleSet* table = testing::ServedRuleSet(written.name);
        ASSERT_NE(table, nullptr) << written.name;
        for (int key = 1; key <= 15; ++key) {
            SCOPED_TRACE(std::string(written.name) + " key " + std::to_string(key));
            const std::vector<std::string> texts = SplitSteps(written.rows[static_cast<std::size_t>(key - 1)]);
            const RuleRow& row = table->rows[static_cast<std::size_t>(key - 1)];
            // Has to be an ASSERT: the loop below indexes row.steps by the written count, so
            // unequal counts must end the test first.
            ASSERT_EQ(row.count, texts.size());
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const auto want = ParseStep(texts[i]);
                ASSERT_TRUE(want.has_value()) << "cannot read the written step \"" << texts[i] << "\"";
                EXPECT_EQ(Describe(row.steps[i]), Describe(*want)) << "step " << i + 1;
            }
        }
    }
}

TEST(RuleTablesAsWritten, TheParserReadsEveryKindAndRejectsNonsense)
{
    EXPECT_EQ(Describe(*ParseStep("T13")), "T13");
    EXPECT_EQ(Describe(*ParseStep("D4")), "D4");
    EXPECT_EQ(Describe(*ParseStep("L12")), "L12");
    EXPECT_EQ(Describe(*ParseStep("R")), "R");
    EXPECT_EQ(Describe(*ParseStep("if Lit(10) then D10 else L8")), "if Lit(10) then D10 else L8");
    // The texts fail at different points: "T16" and "T0" on the latch range, "T3x" on leftover
    // text, "then T10" on setOnly, and the one without " else " on TakeWord.
    for (const char* bad :
         {"", "X3", "T", "T16", "T0", "T3x", "if Lit(10) then T10 else D8", "if Lit(10) then D10", "R1"})
        EXPECT_FALSE(ParseStep(bad).has_value()) << bad;
}

TEST(RuleTablesAsWritten, LevelsAreServedByTheirRuleSets)
{
    // The bands include both ends and join without gaps, 1..2, 3..5 and so on up to 25, so each
    // level from 1 to 25 is tested once.
    const struct {
        int first, last;
        const char* name;
    } bands[] = {{1, 2, "NiVeL01"},   {3, 5, "NiVeL02"},   {6, 8, "NiVeL03"},   {9, 12, "NiVeL04"},
                 {13, 15, "NiVeL05"}, {16, 19, "NiVeL06"}, {20, 22, "NiVeL07"}, {23, 25, "NiVeL08"}};
    for (const auto& band : bands)
        for (int level = band.first; level <= band.last; ++level) {
            const RuleSet* set = RuleSetForLevel(level);
            ASSERT_NE(set, nullptr) << level;
            EXPECT_STREQ(set->name, band.name) << "level " << level;
        }
    for (int level : {-1, 0, 26, 100})
        EXPECT_EQ(RuleSetForLevel(level), nullptr) << level;
}

}  // namespace
}  // namespace vantrel
