#pragma once

#include "platform/scene/node.h"
#include "platform/ui/sprite.h"

namespace sudsway::runner {
class PressureWasherMain;
}

namespace sudsway::content {

/// The holder of the washers, with its gloves. Its origin is on the floor under the character.
runner::PressureWasherMain& BuildWasherHand(Node& holder);
/// A working washer, for the holder.
void BuildWasher(Node& node, int tier, int requiredPowerLevel);
/// The bare model, seen from the side.
void BuildWasherOnDisplay(Node& node, int tier);
Sprite WasherPortrait(int tier);

}  // namespace sudsway::content
