#pragma once

#include "runner/player/player_controller.h"

namespace sudsway::content {

/// The character at the start of the runway, and the cameras that film it.
runner::PlayerController& AddPlayer(Node& scene);

}  // namespace sudsway::content
