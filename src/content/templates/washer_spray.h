#pragma once

#include "platform/scene/node.h"

namespace sudsway::runner {
class PressureWasher;
}

namespace sudsway::content {

/// How many times the washer's width its fan of water, and the stripe that it cleans, are wide.
inline constexpr float kStripePerWidth = 3;

/// The fan of water from `nozzle`, which points down its own y axis, and all that flies about at `landing`.
void AddWasherSpray(runner::PressureWasher& washer, Node& nozzle, Node& landing);

}  // namespace sudsway::content
