#pragma once

#include <limits>
#include <vector>

#include "platform/physics/collider.h"
#include "runner/player/player_controller.h"

namespace sudsway::level {

/// How often a waiting object looks at the player.
inline constexpr float kNearnessInterval = 0.1f;
/// How long an object takes to grow or shrink.
inline constexpr float kPopSeconds = 0.36f;

/// How far down the runway from the player an object is.
inline float DistanceAhead(const Node& object) {
    const runner::PlayerController* player = runner::PlayerController::instance.get();
    return player ? object.position().z - player->node().position().z : std::numeric_limits<float>::infinity();
}

inline void SetCollidersEnabled(const std::vector<Ref<Collider>>& colliders, bool enabled) {
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(enabled);
    }
}

}  // namespace sudsway::level
