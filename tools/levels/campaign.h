#pragma once

#include <vector>

#include "levels/level_plan.h"

namespace sudsway::plans {

using Plans = std::vector<void (*)(LevelPlan&)>;

/// The plans of the levels, in the order they are played.
Plans Campaign();

// Its chapters.
Plans FirstSteps();
Plans Variations();
Plans Mastery();

}  // namespace sudsway::plans
