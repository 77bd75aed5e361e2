#pragma once

#include "core/LatchBoard.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace vantrel {

class RandomSource;

// One step of a rule row, in the notation of the rule tables:
//   T(n) toggle, D(n) set dark, L(n) set lit,
//   If(x, S1, S2) runs S1 when latch x is lit and S2 otherwise (S1, S2 are D or L),
//   R draws a latch from the random source and toggles it.
enum class StepKind : std::uint8_t { Toggle, SetDark, SetLit, IfLit, RandomToggle };

struct SetStep {
    StepKind kind = StepKind::SetDark;  // SetDark or SetLit
    std::uint8_t latch = 0;
};

struct RuleStep {
    StepKind kind = StepKind::Toggle;
    std::uint8_t latch = 0;  // the latch written, or the latch tested by IfLit
    SetStep whenLit{};       // IfLit only
    SetStep whenDark{};      // IfLit only
};

namespace rule_notation {

consteval std::uint8_t CheckedLatch(int n)
{
    if (n < 1 || n > LatchBoard::kLatchCount)
        throw std::out_of_range("latch numbers are 1 to 15");
    return static_cast<std::uint8_t>(n);
}

consteval RuleStep T(int n)
{
    return {StepKind::Toggle, CheckedLatch(n)};
}
consteval RuleStep D(int n)
{
    return {StepKind::SetDark, CheckedLatch(n)};
}
consteval RuleStep L(int n)
{
    return {StepKind::SetLit, CheckedLatch(n)};
}
inline constexpr RuleStep R{StepKind::RandomToggle, 0};

consteval SetStep AsSetStep(RuleStep s)
{
    if (s.kind != StepKind::SetDark && s.kind != StepKind::SetLit)
        throw std::logic_error("both branches of a conditional are D or L steps");
    return {s.kind, s.latch};
}

consteval RuleStep If(int litLatch, RuleStep thenStep, RuleStep elseStep)
{
    return {StepKind::IfLit, CheckedLatch(litLatch), AsSetStep(thenStep), AsSetStep(elseStep)};
}

}  // namespace rule_notation

// The steps for one key, in the order they run.
struct RuleRow {
    static constexpr std::size_t kMaxSteps = 11;

    std::array<RuleStep, kMaxSteps> steps{};
    std::uint8_t count = 0;

    constexpr RuleRow() = default;
    constexpr RuleRow(std::initializer_list<RuleStep> list)
    {
        if (list.size() == 0 || list.size() > kMaxSteps)
            throw std::length_error("a rule row has 1 to 11 steps");
        for (const RuleStep& s : list)
            steps[count++] = s;
    }

    constexpr const RuleStep* begin() const { return steps.data(); }
    constexpr const RuleStep* end() const { return steps.data() + count; }
};

// One row for each key 1 to 15 (index key - 1).
struct RuleSet {
    const char* name;
    std::array<RuleRow, LatchBoard::kLatchCount> rows;
};

// The latch an R step toggles for a draw r: integer part of 15 * r, plus 1,
// held to 15 (so even an out-of-range r of 1 stays on the board).
std::uint8_t DrawnLatch(float r);

// Applies row `key` (1..15) of `set` to the board; any other key changes
// nothing and draws nothing. Each R step takes one number when it runs.
void ApplyRuleRow(const RuleSet& set, std::uint8_t key, LatchBoard& board, RandomSource& random);

}  // namespace vantrel
