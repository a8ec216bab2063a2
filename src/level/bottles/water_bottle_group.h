#pragma once

#include "level/behaviours/turning_group.h"
#include "level/format/bottle_records.h"

namespace sudsway::level {

using WaterBottleGroup = TurningGroup<WaterBottleGroupData, WaterBottleData, &WaterBottleGroupValues::bottles>;

}  // namespace sudsway::level
