#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// The places of the menu that features add their buttons to. All go when the level starts.
struct MenuParts {
    Node& root;
    /// These line up their children from the top down.
    Node& leftColumn;
    Node& rightColumn;
};

/// What a player sees before a level: the settings, the upgrade cards and the invitation to drag.
MenuParts AddMenu(Node& scene);

}  // namespace sudsway::content
