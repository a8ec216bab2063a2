#pragma once

#include "platform/scene/node.h"

namespace sudsway::content {

// Each is built round its record.
void BuildWaterBottle(Node& node);
void BuildWaterBottleGroup(Node& node);

}  // namespace sudsway::content
