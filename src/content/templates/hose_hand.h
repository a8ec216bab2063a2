#pragma once

#include "runner/hose/player_hose_controller.h"

namespace sudsway::content {

/// A fist with the player's hose and its stream. `raycastOrigin` gives the height at which the stream finds targets.
runner::PlayerHoseController& BuildHoseHand(Node& hand, Node& raycastOrigin);

}  // namespace sudsway::content
