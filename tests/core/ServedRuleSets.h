#pragma once

// The rule sets as the game serves them for levels 1 to 25, each once, in
// level order. The table tests read the tables this way, so they check what
// the game plays (and need no rebuild of their own when a table changes).

#include "core/RuleSetForLevel.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace vantrel::testing {

inline std::vector<const RuleSet*> ServedRuleSets()
{
    std::vector<const RuleSet*> sets;
    for (int level = 1; level <= 25; ++level) {
        const RuleSet* set = RuleSetForLevel(level);
        if (set && std::find(sets.begin(), sets.end(), set) == sets.end())
            sets.push_back(set);
    }
    return sets;
}

// The served set of that name, or nullptr.
inline const RuleSet* ServedRuleSet(std::string_view name)
{
    for (const RuleSet* set : ServedRuleSets())
        if (name == set->name)
            return set;
    return nullptr;
}

}  // namespace vantrel::testing
