#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"

namespace sudsway::content {

/// The look of a stretch of runway from z 0 to 1, which scaling the node makes longer, with `sideMesh` for its kerbs.
/// Returns the floor.
MeshRenderer& BuildRunwayLook(Node& stretch, const Material& tiles, const MeshPtr& sideMesh);

/// A level's PlatformMesh.
void BuildPlatform(Node& node);

/// The sky, the light and the endless land of the level that is being played.
void AddScenery(Node& scene);

}  // namespace sudsway::content
