#pragma once

#include "platform/render/mesh.h"

namespace sudsway::content {

// Things that pass water on. Each stands on the runway at its origin, and takes water from -z.

/// White and closed, with its knot at the origin.
const MeshPtr& BalloonSkin();
const MeshPtr& BalloonStand();
const MeshPtr& WaterCannon();
/// The cannon with fewer sides on its round parts, for beyond `kFarRelayDistance`, and for its shadow.
const MeshPtr& FarWaterCannon();
inline constexpr float kFarRelayDistance = 30;
const MeshPtr& Funnel();
/// A rose at the origin, on a gantry that reaches the floor `kShowerHeight` below.
const MeshPtr& ShowerHead();
inline constexpr float kShowerHeight = 3.6f;
const MeshPtr& SplitterHub();
const MeshPtr& SplitterArm();
const MeshPtr& MillStand();
/// Centred on its axle, which runs along z.
const MeshPtr& MillWheel();
/// With plain paddles, for beyond `kFarRelayDistance`.
const MeshPtr& FarMillWheel();
/// One unit long along z, and the closed shape of the water in it.
const MeshPtr& Gutter();
const MeshPtr& GutterWater();
/// White, for a material to colour.
const MeshPtr& PortalRing();
inline constexpr float kPortalRadius = 1.3f;

}  // namespace sudsway::content
