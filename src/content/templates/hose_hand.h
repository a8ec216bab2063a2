#pragma once

#include "runner/hose/player_hose_controller.h"

namespace sudsway::content {

inline constexpr float kHandHeight = 1.2f;

enum class HandSide { Left, Right };

/// A fist with the player's hose and its stream. `raycastOrigin` gives the height at which the stream finds targets.
runner::PlayerHoseController& BuildHoseHand(Node& hand, Node& raycastOrigin, HandSide side = HandSide::Right);

}  // namespace sudsway::content
