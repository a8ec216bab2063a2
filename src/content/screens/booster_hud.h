#pragma once

#include "meta/hud/ui.h"

namespace sudsway::content {

/// The boosters' buttons on the right, their timed cards on the left, and the offer of a second washer.
void AddBoosterHud(Node& duringRun, meta::UI& ui);

}  // namespace sudsway::content
