#pragma once

#include "platform/render/mesh.h"

namespace sudsway::content {

/// A white heap of mud, 2.4 across and 1.5 high, for a material to colour.
const MeshPtr& MudHeap();
/// The same heap with fewer sides, for where it stands far off.
const MeshPtr& PlainMudHeap();
/// A white slop of mud over a stack of bills, 1 high.
const MeshPtr& MudSlop();
/// The slop with fewer sides, for beyond kFarSlopDistance: only there is its coarser rim under a pixel.
const MeshPtr& FarMudSlop();
inline constexpr float kFarSlopDistance = 60;

// A chest that faces -z, with coins in it. The lid's origin is its hinge.
const MeshPtr& ChestBase();
const MeshPtr& ChestLid();
/// The same chest with square edges and fewer sides, for where it stands far off.
const MeshPtr& PlainChestBase();
const MeshPtr& PlainChestLid();
inline const Vec3 kChestHinge{0, 0.68f, 0.45f};

const MeshPtr& Coin();
/// A banded bundle, flat in x and y.
const MeshPtr& BillBundle();
/// The same bundle with cut edges, for beyond kFarBillDistance.
const MeshPtr& FarBillBundle();
/// Where a bundle's rounding strays from the cut edges by under a pixel.
inline constexpr float kFarBillDistance = 14;
/// A pole with a pennant board, for the best distance.
const MeshPtr& MarkerSign();

}  // namespace sudsway::content
