#pragma once

#include <vector>

#include "platform/render/mesh.h"

namespace sudsway::content {

/// Where the runway floats.
enum class Place { Seaside, Desert, Rooftops, Park };

/// The land lies this far under the runway.
inline constexpr float kLandDepth = 6;
inline constexpr float kSceneryLength = 44;
inline constexpr int kSceneryStretches = 5;
/// The depth at which the fog hides the land whole, short of the last stretch's far end.
inline constexpr float kSceneryFogEnd = kSceneryLength * (kSceneryStretches - 1) - 10;

/// Beyond these distances from the eye, a plot's or a cloud's middle, it is drawn in its plainer version.
inline constexpr float kPlotFarDistance = 55;
inline constexpr float kCloudFarDistance = 70;

/// One of kSceneryStretches different stretches of land and sky on both sides of the runway, from z 0 on.
struct SceneryStretchModels {
    /// What stands on the land, in one piece for each plot on each side, so that the pieces beside or behind the
    /// camera are not drawn.
    std::vector<MeshPtr> plots;
    /// The same plots, one for one, in their plainer version.
    std::vector<MeshPtr> farPlots;
    /// Drawn after the plots, so that it is not shaded where something already hides it.
    MeshPtr ground;
    /// One by one, apart from the plots: high in the sky, a cloud in the fog still stands out against the blue.
    std::vector<MeshPtr> clouds;
    std::vector<MeshPtr> farClouds;
};

const SceneryStretchModels& SceneryStretch(Place place, int index);

}  // namespace sudsway::content
