#pragma once

#include "platform/scene/node.h"

namespace sudsway::content {

/// A bundle of bills drawn on `node`, plainer where it stands far off.
void AddBillBundle(Node& node);
/// A muddy stack of bills to wash.
void BuildMoneyStack(Node& node);
/// A bill to run through.
void BuildBill(Node& node);

}  // namespace sudsway::content
