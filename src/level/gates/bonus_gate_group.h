#pragma once

#include "level/behaviours/turning_group.h"
#include "level/format/gate_records.h"

namespace sudsway::level {

using BonusGateGroup = TurningGroup<BonusGateGroupData, BonusGateData, &BonusGateGroupValues::gates>;

}  // namespace sudsway::level
