#pragma once

#include "platform/scene/node.h"

namespace sudsway::content {

/// It belongs in the middle of the runway; its drum stands beside the right kerb.
void BuildOilThrower(Node& node);
/// 8 by 8 at scale 1.
void BuildElectricFloor(Node& node);
/// 1 by 1 at scale 1.
void BuildSpeedZone(Node& node);

}  // namespace sudsway::content
