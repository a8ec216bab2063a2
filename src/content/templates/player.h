#pragma once

#include "runner/player/player_controller.h"

namespace sudsway::content {

/// The character at the start of the runway, and the cameras that film it.
runner::PlayerController& AddPlayer(Node& scene);

// Its pieces, for a scene with cameras of its own.
runner::PlayerController& AddCharacter(Node& scene);
/// The camera that draws, streams included, from wherever the virtual cameras are.
Node& AddMainCamera(Node& scene);
/// Films the character as suits `state`. It is disabled at first.
VirtualCamera& AddFollowCamera(Node& scene, Node& character, runner::PlayerState state);

}  // namespace sudsway::content
