#pragma once

#include <vector>

#include "levels/level_plan.h"

namespace sudsway::plans {

/// The plans of the levels, in the order they are played.
std::vector<void (*)(LevelPlan&)> Campaign();

}  // namespace sudsway::plans
