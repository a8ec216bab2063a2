#pragma once

#include "meta/hud/ui.h"
#include "meta/profile/profile_views.h"

namespace sudsway::content {

meta::ProfileImage AddProfileImage(Node& parent, const Placement& placement);

/// The player's picture and name on the HUD, which open the profile's dialog.
void AddProfileBar(meta::UI& ui);

}  // namespace sudsway::content
