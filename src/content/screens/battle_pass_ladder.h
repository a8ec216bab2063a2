#pragma once

#include "events/battle_pass/battle_pass_controller.h"
#include "events/battle_pass/battle_pass_tier_container.h"
#include "platform/ui/rect_transform.h"

namespace sudsway::content {

/// From the ladder's middle to the middle of a column of cards: the free pass on the left, the others on the right.
inline constexpr float kPassColumnOffset = 250;

/// The scrolling list of the three passes' cards, with the progress column between them. It gives the controller its
/// views, of which the free one leads the others.
void AddPassLadder(Node& parent, const Placement& placement, events::BattlePassController& controller);

}  // namespace sudsway::content
