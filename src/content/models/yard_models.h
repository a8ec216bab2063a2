#pragma once

#include "platform/render/mesh.h"

namespace sudsway::content {

/// A parking bay, with its lane and the garage that its car comes back through.
const MeshPtr& ParkingBay();
/// The ground, the street in front and the park behind, along `length` of x from 0.
MeshPtr MakeYardStretch(float length, int seed);

}  // namespace sudsway::content
