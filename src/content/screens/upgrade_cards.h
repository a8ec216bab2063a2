#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// The row of upgrade cards above the banner. A card's buttons are named "Buy Power", "Video Power" and so on.
void AddUpgradeCards(Node& menu);

}  // namespace sudsway::content
