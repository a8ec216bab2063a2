#pragma once

#include "events/wheel/wheel_manager.h"

namespace sudsway::content {

struct WheelParts {
    events::WonderWheelManager& manager;
    Node& buttonHolder;
    Text& money;
};

/// The wheel's panel, introduction and menu button, without a host.
WheelParts AddWheelScreens(Node& scene, Node& buttonParent);

/// The same, hosted by the game.
void AddWheel(Node& scene, Node& buttonParent);

}  // namespace sudsway::content
