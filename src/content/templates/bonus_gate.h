#pragma once

#include "platform/scene/node.h"

namespace sudsway::content {

// Each is built round its record.
void BuildBonusGate(Node& node);
void BuildBonusGateGroup(Node& node);

}  // namespace sudsway::content
