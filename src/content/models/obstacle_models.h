#pragma once

#include "platform/render/mesh.h"

namespace sudsway::content {

// Things in the way. Each stands on the runway at its origin and faces -z.

const MeshPtr& Barrier();
const MeshPtr& Bonfire();
const MeshPtr& IceBlocks();
/// Its glass is the closed GlassCaseInside, which also holds its water.
const MeshPtr& GlassCaseBase();
const MeshPtr& GlassCaseInside();
const MeshPtr& FanHousing();
const MeshPtr& FanBlades();
/// Centred, with a radius of 1.
const MeshPtr& BeachBall();
/// 8 long, from z 0.
const MeshPtr& LowWall();
const MeshPtr& VacuumCleaner();
const MeshPtr& OilDrum();
/// Plainer versions, for beyond kFarObstacleDistance.
const MeshPtr& FarVacuumCleaner();
const MeshPtr& FarOilDrum();
inline constexpr float kFarObstacleDistance = 30;
/// A pipe's end that points along z.
const MeshPtr& OilSpout();
/// Flat, about 4 across and 9 long.
const MeshPtr& OilSlick();
/// Square, 8 across, with a hazard border.
const MeshPtr& ElectricPlate();

}  // namespace sudsway::content
