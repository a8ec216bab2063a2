#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// The scene in which a level is played: the runway, the player, the menu and the HUD.
void BuildLevelScene(Node& scene);

}  // namespace sudsway::content
