#pragma once

#include "core/popups/popup.h"
#include "meta/hud/ui.h"

namespace sudsway::content {

/// The leaderboard's popup, which is returned, and its button at the head of the menu's right column.
core::Popup& AddLeaderboard(Node& scene, Node& rightColumn, meta::UI& ui);

}  // namespace sudsway::content
