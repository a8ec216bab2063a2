#pragma once

#include <functional>

#include "content/models/hand_models.h"
#include "meta/progressive/hand_skin_controller.h"
#include "platform/scene/node.h"

namespace sudsway::content {

/// Gives `rig` every skin of the game. `addLook` makes the object that shows one.
meta::HandSkinController& AddSkins(Node& rig, const std::function<Node&(int skin)>& addLook);

/// Shows a part of a hand on `rig`, in the skin that the player wears and in whichever look is on, on the layer of the
/// character's gloves.
void DressHand(Node& rig, HandPart part);

}  // namespace sudsway::content
