/*
 * Runs the rule row of a pressed key on the board, step by step; conditional steps choose between
 * two writes and random steps draw a latch.
 */
#include "core/RuleStep.h"

#include "core/RandomSource.h"

namespace vantrel {

std::uint8_t DrawnLatch(float r)
{
    const float scaled = 15.0f * r;
    // A draw of 0.5 scales to 7.5, which truncates to 7 and gives latch 8.
    const auto n = static_cast<std::uint8_t>(static_cast<unsigned>(scaled) + 1u);
    return n > 15 ? std::uint8_t{15} : n;
}

namespace {

void ApplySet(SetStep s, LatchBoard& board)
{
    if (s.kind == StepKind::SetLit)
        board.SetLit(s.latch);
    else
        board.SetDark(s.latch);
}

}  // namespace

void ApplyRuleRow(const RuleSet& set, std::uint8_t key, LatchBoard& board, RandomSource& random)
{
    // This also guards the row index, since key 0 would make key - 1u wrap.
    if (key < 1 || key > LatchBoard::kLatchCount)
        return;
    for (const RuleStep& step : set.rows[key - 1u]) {
        switch (step.kind) {
        case StepKind::Toggle:
            board.Toggle(step.latch);
            break;
        case StepKind::SetDark:
            board.SetDark(step.latch);
            break;
        case StepKind::SetLit:
            board.SetLit(step.latch);
            break;
        case StepKind::IfLit:
            // Tests the latch as earlier steps of this row left it, so step order matters.
            ApplySet(board.IsLit(step.latch) ? step.whenLit : step.whenDark, board);
            break;
        case StepKind::RandomToggle:
            board.Toggle(DrawnLatch(random.Next()));
            break;
        }
    }
}

}  // namespace vantrel
