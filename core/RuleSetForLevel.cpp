/*
 * Maps a level to its rule set by scanning a fixed table of inclusive level bands.
 */
#include "core/RuleSetForLevel.h"

#include "core/RuleTables.h"

#include <array>

namespace vantrel {

namespace {

struct LevelBand {
    int first;
    int last;
    const RuleSet* set;
};

// The bands must not overlap or leave gaps: PressKey changes no latch at a level without a set.
constexpr std::array<LevelBand, 8> kBands{{
    {1, 2, &rule_tables::NiVeL01},
    {3, 5, &rule_tables::NiVeL02},
    {6, 8, &rule_tables::NiVeL03},
    {9, 12, &rule_tables::NiVeL04},
    {13, 15, &rule_tables::NiVeL05},
    {16, 19, &rule_tables::NiVeL06},
    {20, 22, &rule_tables::NiVeL07},
    {23, 25, &rule_tables::NiVeL08},
}};

}  // namespace

const RuleSet* RuleSetForLevel(int level)
{
    for (const LevelBand& band : kBands)
        if (level >= band.first && level <= band.last)
            return band.set;
    return nullptr;
}

}  // namespace vantrel
