#pragma once

#include "meta/rewards/reward_dialog.h"

namespace sudsway::content {

/// A tile with a reward's icon over its amount or title.
meta::GenericRewardContainer& BuildRewardCell(Node& root);

/// Up to six rewards. Both its buttons claim them.
meta::RewardDialog& BuildRewardDialog(Node& root);

}  // namespace sudsway::content
