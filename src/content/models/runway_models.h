#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace sudsway::content {

inline constexpr float kRunwayWidth = 8;

// A stretch of runway from z 0 to 1, made to be scaled to any length. Its floor is at y 0.
const MeshPtr& RunwayFloor();
/// The kerbs, the slab under the floor, and the channel on the left.
const MeshPtr& RunwaySides();
/// The same without their square ends, for stretches laid end to end, where each end lies against the next.
const MeshPtr& OpenRunwaySides();
const MeshPtr& ChannelWater();

Material RunwayTiles();
/// The warmer tiles beyond the finish line.
Material EndingTiles();

/// An arch over a chequered line.
const MeshPtr& FinishArch();
/// Bunting on poles along both kerbs, `length` long. A `plain` one keeps the outline that it has far off.
MeshPtr MakeBunting(float length, bool plain = false);
/// Cones and tyres along both kerbs, `length` long.
MeshPtr MakeYardProps(float length);

}  // namespace sudsway::content
