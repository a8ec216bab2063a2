#pragma once

#include "platform/scene/node.h"
#include "runner/hose/water_trail.h"

namespace sudsway::level {

/// Passes a load of water to every target within 5 units of `center`, spread over `seconds`. The transfers are
/// sequences of `relay`, and one whose target goes away just ends.
void TransferAround(Component& relay, const runner::WaterTrail& trail, Vec3 center, float load, float seconds);

/// The nearest colliders within a ball, at most ten, that carry a water target on their own node or above it.
std::vector<Ref<Collider>> TargetsAround(Vec3 center, float radius, LayerMask layers);

}  // namespace sudsway::level
