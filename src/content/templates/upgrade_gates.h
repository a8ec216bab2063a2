#pragma once

#include "platform/scene/node.h"

namespace sudsway::content {

/// A row of the three upgrade gates across the runway.
void BuildUpgradeGateRow(Node& node);

}  // namespace sudsway::content
