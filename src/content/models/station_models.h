#pragma once

#include "platform/render/mesh.h"

namespace sudsway::content {

// A washing station, about the middle of the runway.

/// The tank's foot and lid, the pump across from it, the pipes, and the pad under the washer.
const MeshPtr& StationFrame();
/// The inside of the tank.
const MeshPtr& TankInside();
const MeshPtr& TankGlass();
/// The water in the channel, one unit long about its middle.
const MeshPtr& RoadWater();

}  // namespace sudsway::content
