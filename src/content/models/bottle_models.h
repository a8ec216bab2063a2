#pragma once

#include "platform/render/mesh.h"

namespace sudsway::content {

inline constexpr float kBottleRadius = 0.7f;
/// Where the water of a full bottle stands.
inline constexpr float kBottleWaterHeight = 1.66f;
inline constexpr float kBottleMouthHeight = 2.15f;

const MeshPtr& BottleGlass();
/// The room for the water.
const MeshPtr& BottleInside();
/// The foot, the collar and the handle.
const MeshPtr& BottleTrim();
const MeshPtr& BottleCap();
/// Plainer glass and trim, for beyond kFarBottleDistance.
const MeshPtr& FarBottleGlass();
const MeshPtr& FarBottleTrim();
inline constexpr float kFarBottleDistance = 30;
/// Lies on the front of the glass, about the bottle's axis.
const MeshPtr& BottleCrack();

/// A coat for MudTexture, in a puddle.
const MeshPtr& BottleMud();
const MeshPtr& BottleEmbers();
const MeshPtr& BottleIce();
const MeshPtr& BottleSnow();
const MeshPtr& BottleSuds();
/// The stake behind the bottle that its ropes are tied to.
const MeshPtr& BottleStake();

}  // namespace sudsway::content
