#pragma once

#include "platform/render/mesh.h"

namespace sudsway::content {

// A washing station, about the middle of the runway.

/// The heights of the bottom of the tank and of the channel. The water in each is modelled from there up.
inline constexpr float kTankBottom = 0.9f, kChannelBottom = -0.2f;

/// The tank's foot and lid, the pump across from it, the pipes, and the pad under the washer.
const MeshPtr& StationFrame();
/// The frame with fewer sides on its round parts, for beyond kFarStationDistance, and for its shadow.
const MeshPtr& FarStationFrame();
inline constexpr float kFarStationDistance = 30;
const MeshPtr& TankGlass();
const MeshPtr& TankWater();
const MeshPtr& TankCurrent();
/// The water in the channel, one unit long about its middle.
const MeshPtr& RoadWater();
const MeshPtr& RoadCurrent();

}  // namespace sudsway::content
