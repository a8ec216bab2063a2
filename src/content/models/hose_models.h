#pragma once

#include "platform/render/mesh.h"

namespace sudsway::content {

inline constexpr int kHoseModelCount = 8;

/// The nozzle of a hose tier. It points along z, and its grip is at the origin.
struct HoseModel {
    MeshPtr nozzle;
    /// Along z: where the water leaves, and where the body joins.
    float mouth = 0;
    float tail = 0;
    Color bodyColor;
};

/// The last model for a tier beyond them.
const HoseModel& HoseModelOf(int tier);
/// The nozzle with a loop of its body, for pictures.
MeshPtr CoiledHose(int tier);

}  // namespace sudsway::content
