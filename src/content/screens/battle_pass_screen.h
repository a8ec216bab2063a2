#pragma once

#include "content/screens/menu.h"
#include "events/battle_pass/progress_popup.h"

namespace sudsway::meta {
class UI;
}

namespace sudsway::content {

/// The battle pass's popup, and its button at the top of the menu's left column.
events::ProgressPopup& AddBattlePass(Node& scene, const MenuParts& menu, meta::UI& ui);

}  // namespace sudsway::content
