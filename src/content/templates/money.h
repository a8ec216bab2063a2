#pragma once

#include "platform/scene/node.h"

namespace sudsway::content {

/// A muddy stack of bills to wash.
void BuildMoneyStack(Node& node);
/// A bill to run through.
void BuildBill(Node& node);

}  // namespace sudsway::content
