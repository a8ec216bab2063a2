#pragma once

#include "platform/render/mesh.h"

namespace sudsway::content {

/// Where the runway floats.
enum class Place { Seaside, Desert, Rooftops, Park };

/// The land lies this far under the runway.
inline constexpr float kLandDepth = 6;
inline constexpr float kSceneryLength = 44;
inline constexpr int kSceneryStretches = 5;

/// One of kSceneryStretches different stretches of land and sky on both sides of the runway, from z 0 on.
const MeshPtr& SceneryStretch(Place place, int index);

}  // namespace sudsway::content
