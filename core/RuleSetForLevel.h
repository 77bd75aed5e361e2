#pragma once

#include "core/RuleStep.h"

namespace vantrel {

// The rule set that serves a level, or nullptr for a level outside 1..25.
const RuleSet* RuleSetForLevel(int level);

}  // namespace vantrel
