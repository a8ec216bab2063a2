#pragma once

#include "content/screens/menu.h"
#include "core/popups/popup_manager.h"

namespace sudsway::content {

/// The popup queue with its offers. Features with a popup of their own hand it to the manager.
core::PopupManager& AddPopupQueue(Node& scene, const MenuParts& menu);

}  // namespace sudsway::content
