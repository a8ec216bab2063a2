#pragma once

#include "meta/level_complete/animated_multiplier.h"

namespace sudsway::content {

/// The arc of multipliers with its arrow, and the amount under it. It is 860 wide and 420 high, around `position`.
meta::AnimatedMultiplier& AddMultiplierGauge(Node& parent, Vec2 position);

}  // namespace sudsway::content
