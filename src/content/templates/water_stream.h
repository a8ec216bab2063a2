#pragma once

#include "runner/hose/hose_water.h"

namespace sudsway::content {

/// A hose's stream along the node's z axis: jet, droplets, splashes and sound.
runner::HoseWater& BuildWaterStream(Node& stream);

}  // namespace sudsway::content
